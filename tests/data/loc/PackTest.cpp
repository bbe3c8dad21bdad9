/*
 * Builds small zip archives in memory and checks how a language pack is loaded, refused and
 * applied. zipOf() lays out the entries and tableOf() makes the table of translations, with
 * context, English and translated text in its columns. A pack needs that table and a version file;
 * it then translates script, XML and CSV data in place, matching a text by its context and a key
 * made from its English letters and digits.
 */
#include "data/loc/Pack.h"

#include "app/Digest.h"
#include "app/Xml.h"
#include "data/formats/CsvTable.h"
#include "data/formats/TabParser.h"
#include "support/app/FailsWith.h"

namespace kestrova {
namespace {

using testing::ElementsAre;
using testing::Key;
using Bytes = std::vector<std::uint8_t>;

struct ZipEntry {
    std::string name;
    std::string content;
    /// Only says so: the content is not really deflated.
    bool compressed = false;
};

// Writes the lowest byte first and drops whatever does not fit in the given size.
std::string littleEndian(std::size_t value, int size) {
    std::string bytes;
    for (; size > 0; --size, value >>= 8) bytes += static_cast<char>(value);
    return bytes;
}

/// Written by hand, so that it can hold what no packer would write.
Bytes zipOf(const std::vector<ZipEntry>& entries) {
    const auto le = littleEndian;
    std::string body, index;
    for (const auto& [name, content, compressed] : entries) {
        // These 26 bytes are the same in an entry's local header and in its record in the central
        // directory, so they are built once.
        const std::string header = le(20, 2) + le(0, 2) + le(compressed ? 8 : 0, 2) + le(0, 4) +
                                   le(Digest::crc32(content), 4) + le(content.size(), 4) + le(content.size(), 4) +
                                   le(name.size(), 2) + le(0, 2);
        // Must run before body grows: body.size() is at this point the offset of the entry's own
        // local header.
        index += "PK\1\2" + le(20, 2) + header + le(0, 10) + le(body.size(), 4) + name;
        body += "PK\3\4" + header + name + content;
    }
    // The end record gives the entry count twice, then the size of the index and its offset, which
    // is the length of the body.
    const std::string zip = body + index + "PK\5\6" + le(0, 4) + le(entries.size(), 2) + le(entries.size(), 2) +
                            le(index.size(), 4) + le(body.size(), 4) + le(0, 2);
    return {zip.begin(), zip.end()};
}

const ZipEntry kVersion{"data/LocVersion.txt", "7"};

ZipEntry tableOf(const std::string& rows) {
    return {"data/Loc.csv", "context,en,de\n" + rows};
}

TEST(Pack, FilesItsEntriesUnderAssetPaths) {
    // A leading slash or dot is stripped from the names, and the table itself is not listed among
    // the files.
    const Pack pack(zipOf({tableOf(""), kVersion, {"/./A.txt", "a"}, {"./B.txt", ""}}));
    EXPECT_THAT(pack.files(), ElementsAre(Key("assets/A.txt"), Key("assets/B.txt"), Key("assets/data/LocVersion.txt")));
    EXPECT_EQ(pack.files().at("assets/A.txt"), "a");
    EXPECT_EQ(pack.curLocVersion(), 7);
}

TEST(Pack, IsRefusedWholeForAnyFault) {
    Bytes damaged = zipOf({{"A", "content"}, tableOf(""), kVersion});
    // The local header takes 30 bytes and the name A one more, so the content starts at 31 and
    // this flips a bit in its third byte. The stored CRC then no longer matches.
    damaged[33] ^= 1;
    const std::pair<Bytes, const char*> cases[] = {
        {zipOf({tableOf(""), kVersion, {"A.txt", "a", true}}), "compressed entries"},
        {zipOf({{"A.txt", "a"}}), "Loc.csv not found."},
        {zipOf({tableOf("")}), "Unknown language pack version."},
        {zipOf({tableOf("intro,Hello,\n"), kVersion}), "intro,Hello"},
        {damaged, "damaged entry: A"},
        {Bytes(100, 'x'), "not a zip archive"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { Pack{fault.first}; }, failsWith(fault.second));
        // The constructor throws, whereas load() reports the same fault by returning nothing.
        EXPECT_FALSE(Pack::load(fault.first));
    }
    EXPECT_FALSE(Pack::load({}));
}

TEST(Pack, KeysIgnoreEverythingButLettersAndDigits) {
    // 0xCBF43926 is the standard check value of CRC-32 for these nine digits. Keys are signed,
    // hence the cast.
    EXPECT_EQ(Pack::makeEnKey("123456789"), static_cast<std::int32_t>(0xCBF43926));
    // Tags, written line breaks, entities and letters outside ASCII are dropped, but a lone < or &
    // does not swallow the text after it. Case matters, and so does a leading @.
    EXPECT_EQ(Pack::makeEnKey("<b>Go</b>,\\n on&amp; ü!"), Pack::makeEnKey("Goon"));
    EXPECT_EQ(Pack::makeEnKey("a < b & c"), Pack::makeEnKey("abc"));
    EXPECT_NE(Pack::makeEnKey("go"), Pack::makeEnKey("Go"));
    EXPECT_NE(Pack::makeEnKey("@go"), Pack::makeEnKey("go"));
}

TEST(Pack, TranslatesInPlaceByContext) {
    const Pack pack(
        zipOf({kVersion, tableOf("night:E,Boots,Neue Stiefel\nnote:T,At six,Um sechs\n"
                                 "intro,Snow,Schnee\\nfällt\nbulletin:1A,Open,Offen\nbulletin:1B,?,Nie\n")}));
    TabParser nights("E\n\t> Boots | -5\nF\n\t> Boots | -5");
    pack.localizeTab(nights, "assets/data/Nights.txt");
    // The translation is split into words again and fills only the place of the text; the bar and
    // the number stay. The same words under F have another context and are left alone.
    EXPECT_THAT(nights.root.nodes[0].nodes[0].params, ElementsAre(">", "Neue", "Stiefel", "|", "-5"));
    EXPECT_THAT(nights.root.nodes[1].nodes[0].params, ElementsAre(">", "Boots", "|", "-5"));

    TabParser travelers("T\n\t= NyctarNote/Message \"At six.\"");
    pack.localizeTab(travelers, "assets/data/Travelers.txt");
    EXPECT_EQ(travelers.root.nodes[0].nodes[0].param(2), "Um sechs");

    Xml intro = Xml::parseRoot("<intro><page text='Snow.'/></intro>");
    pack.localizeXml(intro, "assets/data/Intro.xml");
    EXPECT_EQ(intro.child("page").att("text"), "Schnee\nfällt");

    CsvTable days("ID,1\nBULLETIN0,Open\nBULLETIN1,");
    pack.localizeCsv(days, "assets/data/Days.csv");
    EXPECT_EQ(days.getCell("1", "BULLETIN0"), "Offen");
    // An empty cell stays empty, although "?" in the table has no letters or digits either.
    EXPECT_EQ(days.getCell("1", "BULLETIN1"), "");

    EXPECT_EQ(pack.localizeFromAnyContext("Boots"), "Neue Stiefel");
    EXPECT_EQ(pack.localizeFromAnyContext("Hat"), "Hat");
}

}  // namespace
}  // namespace kestrova
