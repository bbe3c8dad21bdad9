/*
 * Checks which pieces of the game's script, XML and CSV files are handed out as translatable text,
 * and under which context. The helpers run the extractors registered for one file name over a
 * small sample and note each find as "context=text", in the order found.
 */
#include "data/loc/Extractors.h"

#include <gmock/gmock.h>

#include "app/Xml.h"
#include "data/formats/CsvTable.h"
#include "data/formats/TabParser.h"

namespace kestrova {
namespace {

using testing::ElementsAre;

// More than one extractor may be registered for a file, and their finds are appended one after
// another. The data is taken by value because extractors hand out entries that can be written to.
template <class Extractor, class Data>
std::vector<std::string> extracted(std::span<const Extractor> extractors, const std::string& file, Data data) {
    std::vector<std::string> found;
    for (const Extractor& extractor : extractors) {
        if (extractor.filename != "assets/data/" + file) continue;
        extractor.run(
            data, [&](const std::string& context, TextEntry& entry) { found.push_back(context + "=" + entry.text()); });
    }
    return found;
}

std::vector<std::string> fromTab(const std::string& file, std::string_view text) {
    return extracted(Extractors::tab(), file, TabParser(text).root);
}

std::vector<std::string> fromXml(const std::string& file, std::string_view text) {
    return extracted(Extractors::xml(), file, Xml::parse(text));
}

TEST(Extractors, TakeTheWordsOfScriptsAndLeaveTheirSyntax) {
    // The word after = and one starting with ? are left out. A lone $other is a reference and
    // yields nothing, but with a second word it counts as text. A bare "=A" still yields an entry,
    // an empty one.
    EXPECT_THAT(fromTab("Speeches.txt", "hi Path\n\t=A ?b one two\n\t?b three\n\t=A $other\n\t$other too\n\t=A"),
                ElementsAre("speech:hi=one two", "speech:hi=three", "speech:hi=$other too", "speech:hi="));
    EXPECT_THAT(
        fromTab("Travelers.txt", "T\n\t> Intro\n\t\t\" Cold day.\n\t\t\" $stay\n\t= NyctarNote/Message \"At six\""),
        ElementsAre("traveler:T=Cold day.", "note:T=At six"));
    EXPECT_THAT(fromTab("News.txt", "N\n\t* Thaw\n\t\t- Soon\n\t\t@ Pic.png"),
                ElementsAre("news:N=Thaw", "news:N=Soon"));
    // The text ends at the bar, so the -5 is not taken, and the answer YES is passed over while
    // the line below it is found.
    EXPECT_THAT(fromTab("Nights.txt", "E\n\t> New boots | -5\n\t\t> YES\n\t\t\t\" Dry feet.\n\t> | 1"),
                ElementsAre("night:E=New boots", "night:E=Dry feet.", "night:E="));
}

TEST(Extractors, LeaveOutAttributesThatHoldFactsOrPictures) {
    EXPECT_THAT(fromXml("Papers.xml",
                        "<r><paper id='P'><page><mark text='Name'/><mark text='$Name'/><mark/></page></paper></r>"),
                ElementsAre("paper:P=Name"));
    EXPECT_THAT(
        fromXml("Facts.xml",
                "<r><paper id='P'><fact val='[x]' cite='Bad'/><fact val='a.png'/><fact val='Yes'/></paper></r>"),
        ElementsAre("facts=Bad", "facts=Yes"));
    // The head is taken but the shoulders are not, and nothing follows the colon in the context
    // although the sheet has an id.
    EXPECT_THAT(fromXml("Faces.xml", "<r><sheet id='M0'><face head='Bald' shoulders='Coat'/></sheet></r>"),
                ElementsAre("face:=Bald"));
}

TEST(Extractors, TakeBulletinsOnlyFromDaysWithAFirstPage) {
    // Day 2 has no BULLETIN0, so its c is left out. In the context, the column gives the number
    // and the row the letter: BULLETIN1 of day 1 is 1B.
    const CsvTable days("ID,1,2\nBULLETIN0,a,\nBULLETIN1,b,c");
    EXPECT_THAT(extracted(Extractors::csv(), "Days.csv", days), ElementsAre("bulletin:1A=a", "bulletin:1B=b"));
    EXPECT_THAT(extracted(Extractors::csv(), "Endless.csv", days), ElementsAre("bullend:1A=a"));
}

}  // namespace
}  // namespace kestrova
