/*
 * Checks the set of facts that maps paths such as "A/b" to values: path splitting, typed reading
 * and writing, merging, and the trip through XML. Values are kept as text, so most cases here are
 * about what a number or list looks like once written and how it reads back.
 */
#include "data/facts/FactSet.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "app/Xml.h"
#include "data/facts/FactAdaptors.h"
#include "support/app/FailsWith.h"

namespace kestrova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Fact, PathsSplitAtTheirFirstSlash) {
    EXPECT_EQ(Fact::getPaperId("Game/Stat/NumStamps"), "Game");
    EXPECT_EQ(Fact::getFactId("Game/Stat/NumStamps"), "Stat/NumStamps");
    EXPECT_EQ(Fact::getPaperId("Passport"), "Passport");
    EXPECT_EQ(Fact::getFactId("Passport"), "");
    // With either side empty, join leaves out the slash.
    EXPECT_EQ(Fact::join("Passport", ""), "Passport");
    EXPECT_EQ(Fact::join("", "Exists"), "Exists");
}

TEST(FactSet, ADefaultServesOnlyAnAbsentFact) {
    // Leading spaces, a sign and a 0x prefix are accepted, and letters after the digits are
    // dropped. "4 5" and a number too large for an int both read as 0, not as the default 9,
    // because the fact exists.
    const std::pair<const char*, int> cases[] = {{"", 0},      {"12kg", 12}, {"-7", -7}, {"  +3", 3},
                                                 {"0x1F", 31}, {"kg", 0},    {"4 5", 0}, {"99999999999", 0}};
    FactSet facts;
    EXPECT_EQ(facts.getValueInt("A/b", 9), 9);
    for (const auto& [text, number] : cases) {
        facts.setValueText("A/b", text);
        EXPECT_EQ(facts.getValueInt("A/b", 9), number) << text;
    }
    facts.setValueText("A/b", "");
    // Empty text reads as 0 for an int but as NaN for a float.
    EXPECT_TRUE(std::isnan(facts.getValueFloat("A/b", 9)));
    EXPECT_EQ(facts.getValueText("A/b", "default"), "");
}

TEST(FactSet, TypedValuesReadBack) {
    FactSet facts;
    // The comparison is exact, so the stored text needs enough digits to rebuild each double; 0.1
    // + 0.2 takes 17. The last value, 3.0, is the one read as text below.
    for (double number : {0.1 + 0.2, -1e-7, 1e21, 3.0}) {
        facts.setValueFloat("A/f", number);
        EXPECT_EQ(facts.getValueFloat("A/f"), number);
    }
    EXPECT_EQ(facts.getValueText("A/f"), "3");

    FactAdaptorStringArray list(facts, "A/list", ",");
    list.set({"a", "", "b;c"});
    EXPECT_THAT(list.get(), ElementsAre("a", "", "b;c"));
    // A list holding one empty string joins to the same empty text as an empty list, so it reads
    // back as empty.
    list.set({""});
    EXPECT_THAT(list.get(), IsEmpty());

    // Counting starts from 0 when the fact is absent: 0 + 2, then the default step of 1, gives 3.
    facts.incInt("Night/Count", 2);
    facts.incInt("Night/Count");
    EXPECT_EQ(FactSetAdaptor(facts, "Night/").getInt("Count"), 3);
}

TEST(FactSet, CombiningKeepsTheFirstOfTwoValues) {
    FactSet a;
    FactSet b;
    a.setValueText("P/x", "mine");
    b.setValueText("P/y", "new");
    b.setValueText("P/x", "theirs");
    EXPECT_EQ(FactSet::combine(a, b).toXmlDoc().toString(),
              R"(<facts><f p="P/x" v="mine"/><f p="P/y" v="new"/></facts>)");
}

TEST(FactSet, AnyTextSurvivesSaving) {
    // XML turns a raw line break or tab in an attribute into a space, so these must be written as
    // escapes to survive.
    const std::string awkward = "<a> & \"b\" 'c'\nsecond\tline ";
    FactSet facts;
    EXPECT_EQ(facts.toXmlDoc().toString(), "<facts/>");
    facts.set("Game/Note", FactValue::makeText(awkward, "shown"));

    const FactSet loaded = FactSet::fromXmlDoc(Xml::parse(facts.toXmlDoc().toString()));
    EXPECT_EQ(loaded.getValueText("Game/Note"), awkward);
    // The separate display text "shown" is not saved; after loading, the plain value stands in for
    // it.
    EXPECT_EQ(loaded.getValueLocalizedText("Game/Note"), awkward);
}

TEST(FactSet, ADamagedSaveNamesWhatIsMissing) {
    EXPECT_THAT([] { FactSet::fromXmlDoc(Xml::parse("<other/>")); }, failsWith("Document is missing element facts"));
    EXPECT_THAT([] { FactSet::fromXmlDoc(Xml::parse("<facts><f p='a'/></facts>")); },
                failsWith("f is missing attribute v"));
}

}  // namespace
}  // namespace kestrova
