/*
 * Checks a compact text form for values, records and enums, and the map functions that store
 * chosen fields of a record. The two specialisations give the codec the names and fields of the
 * sample types. A string that recurs is written as R and its index in order of first appearance,
 * so the exact text depends on the order of writing.
 */
#include "app/ObjectText.h"

#include <gmock/gmock.h>

#include "app/MapFields.h"
#include "app/ObjectCodec.h"
#include "support/app/Expect.h"

namespace kestrova {
namespace {

enum class Side { LEFT, RIGHT };

// version starts at 7 to show whether a read keeps or replaces what was there.
struct Sample {
    int version = 7;
    double weight = 0;
    std::optional<std::string> note;
    Side side = Side::LEFT;
    std::vector<std::string> tags;
};

}  // namespace

// The names carry no numbers, so each has to stand at the position of its enumerator.
template <>
struct ObjectText::Enum<Side> {
    static constexpr std::string_view name = "Side";
    static constexpr std::string_view cases[] = {"LEFT", "RIGHT"};
};

template <>
struct ObjectText::Record<Sample> {
    // One list serves reading and writing: field gets each name with the member itself, by a
    // reference that is const when the record is.
    static constexpr std::string_view name = "Sample";
    static void fields(auto& record, auto&& field) {
        field("version", record.version);
        field("weight", record.weight);
        field("note", record.note);
        field("side", record.side);
        field("tags", record.tags);
    }
};

namespace {

using ObjectText::parse;
using ObjectText::print;
using ObjectText::read;

TEST(ObjectText, EveryKindOfValueRoundTrips) {
    for (const char* text :
         {"ai1u3y1:xnh", "ltfzkmpd0.5d1E-05i-2147483648d2147483648h", "ay8:a%20b%25R0h", "bh", "by1:kahh", "q:-4t:5fh",
          "Mi1i2h", "oy1:azg", "wy1:Ey1:A:1t", "jy1:E:2:0", "v1500", "s3:YWI", "aAy1:CBR0h"}) {
        EXPECT_EQ(print(parse(text)), text);
    }
    EXPECT_EQ(parse("s3:YWI").text, "ab");
    EXPECT_EQ(parse("i12xyz").asInt(), 12);
    // r1 is the list, counted from the outer array at 0. print() writes the shared list out again,
    // but still refers to strings by index.
    EXPECT_EQ(print(parse("aly1:xhr1y1:yR1h")), "aly1:xhlR0hy1:yR1h");
}

TEST(ObjectText, RecordsAreWrittenLastFieldFirst) {
    const std::string text = ObjectText::write(Sample{1, 2.0, std::nullopt, Side::RIGHT, {"side"}}).value();
    // Sample, tags and side are strings 0 to 2, so the field name side comes out as R2. The weight
    // 2.0 is whole and becomes i2.
    EXPECT_EQ(text, "cy6:Sampley4:tagsay4:sidehR2wy4:Sidey5:RIGHT:0y4:noteny6:weighti2y7:versioni1g");
    EXPECT_EQ(ObjectText::write(read<Sample>(text + '\0')), text);
    // A field absent from the text is read as 0, not as the 7 of Sample's initialiser.
    EXPECT_EQ(read<Sample>("cy6:Sampleg").version, 0);
}

TEST(ObjectText, RejectsDamagedAndHostileText) {
    std::string doubling = "aah";
    // Each array holds the one before it twice, so about 200 characters would unfold into 2^27
    // copies of the innermost array.
    for (int i = 1; i < 28; ++i) doubling += fmt::format("ar{0}r{0}h", i);

    const std::pair<std::string, const char*> cases[] = {
        {"", "Invalid char "},
        {"a?", "Invalid char ? at position 1"},
        {"y9:abc", "Invalid string length"},
        {"y-1:", "Invalid string length"},
        {"R0", "Invalid string reference"},
        {"ar0h", "Invalid reference"},
        {"oi1i2g", "Invalid object key"},
        {"oy1:az", "Invalid object"},
        {"q:1tx", "Invalid IntMap format"},
        {"s9:A", "Invalid bytes length"},
        {"wy1:Ey1:A0", "Invalid enum format"},
        {"i99999999999", "Invalid integer"},
        {"au2000000000h", "too large"},
        {doubling, "too large"},
        {std::string(100'000, 'a'), "too deeply"},
        {"cy5:Otherg", "Class not found Other"},
        {"cy6:Sampley1:xzg", "Field not found x"},
        {"cy6:Sampley7:versiontg", "Wrong object type."},
        {"cy6:Sampley7:versiond0.5g", "Not an integer"},
        {"cy6:Sampley4:sidewy1:Ey4:LEFT:0g", "Enum not found E"},
        {"cy6:Sampley4:sidejy4:Side:2:0g", "Unknown enum index Side@2"},
    };
    for (const auto& bad : cases) EXPECT_FAILURE(read<Sample>(bad.first), bad.second) << bad.second;

    const std::string whole = ObjectText::write(Sample{1, 0.5, "n", Side::LEFT, {"a"}}).value();
    // The closing g comes last, so no shorter piece is complete.
    for (size_t length = 0; length < whole.size(); ++length) EXPECT_THROW(parse(whole.substr(0, length)), Failure);
}

TEST(MapFields, MovesChosenFieldsThroughAMap) {
    const Sample sample{3, 0.5, std::nullopt, Side::RIGHT, {"a", "b"}};
    StringMap map;
    MapUtil::serialize(map, sample, "my", true, {"weight", "note", "tags"});
    EXPECT_EQ(map, (StringMap{{"myWeight", "0.5"}, {"myTags", "a;b"}}));
    MapUtil::encode(map, sample, "x", {"side"});

    Sample loaded;
    // The map has no myVersion, and the text under x has no version either, so the 7 stays.
    MapUtil::unserialize(map, loaded, "my", true, {"version", "weight", "tags"});
    MapUtil::decode(map, loaded, "x", {"side", "version"});
    EXPECT_EQ(ObjectText::write(loaded), ObjectText::write(Sample{7, 0.5, std::nullopt, Side::RIGHT, {"a", "b"}}));
    EXPECT_FAILURE(MapUtil::serialize(map, sample, "", false, {"side"}), "Can't serialize field type: ");
}

}  // namespace
}  // namespace kestrova
