// A string without a translation stays English without a word, and so does one whose English has been edited since.

#include <map>
#include <set>

#include <gmock/gmock.h>

#include "app/Pattern.h"
#include "app/StringUtil.h"
#include "data/Db.h"
#include "data/formats/CsvTable.h"
#include "data/loc/Pack.h"
#include "pack/Strings.h"
#include "support/data/TestDb.h"

namespace kestrova::content {
namespace {

using testing::IsEmpty;

// Reads the content folder on the first call only. The tests share this one copy, so it is handed
// out as const.
const pack::Content& written() {
    static const pack::Content content = pack::Content::read({KESTROVA_SOURCE_DIR "/content"});
    return content;
}

std::map<std::string, std::string> readTextTable(const pack::FileMap& files) {
    std::map<std::string, std::string> texts;
    // Finds only items written exactly in this form, with no space between the tags. If an id
    // occurs twice, emplace keeps the first text.
    for (const auto& item : Pattern(R"re(<item id="(\w+)"><t>(.*?)</t>)re").findAll(files.at("data/Text.xml")))
        texts.emplace(item[1], item[2]);
    return texts;
}

/// The table's rows, then the items of the text table.
std::vector<pack::Translatable> allTexts(const pack::FileMap& language) {
    auto rows = pack::listStrings(written().assets, language);
    auto translated = readTextTable(language);
    // Looking up a missing id yields an empty string, so an untranslated item stays in the list
    // and fails the check for empty translations.
    for (const auto& [id, english] : readTextTable(written().assets)) rows.push_back({id, english, translated[id]});
    return rows;
}

/// What the program reads in a text: its placeholders, the mark of the inspector's lines, and a bulletin's tags.
std::set<std::string> markupOf(const std::string& text) {
    // The @ counts only at the start and the ~ only at the end. "@Hello $NAME, $NAME~" gives @,
    // $NAME and ~. As the result is a set, a translation may reorder or repeat its placeholders
    // but not drop or invent one.
    static const Pattern kMarkup(R"(\$\w+|^@|~$|\[NOTICE\]|\{SPLITHERE\})");
    std::set<std::string> found;
    for (const auto& match : kMarkup.findAll(text)) found.insert(match[0]);
    return found;
}

TEST(Languages, EveryTextIsTranslatedWithItsMarkup) {
    static const Pattern kGenderSpan(R"(\[m\d?\][^\[]*\[/m\d?\]|\[f\d?\][^\[]*\[/f\d?\]|\[x\][^\[]*\[/x\]|\[NOTICE\])");
    // Without this, an empty set of languages would pass with nothing checked.
    ASSERT_TRUE(written().languages.contains("de"));
    for (const auto& [code, files] : written().languages) {
        for (const auto& [context, english, translation] : allTexts(files)) {
            SCOPED_TRACE(code + " " + context + ": " + english);
            EXPECT_NE(translation, "");
            EXPECT_EQ(markupOf(translation), markupOf(english));
            // Removes the complete spans, so a bracket that remains belongs to one that was not
            // closed. "[m]er[/m] kommt" leaves " kommt", but "[m]er kommt" keeps its bracket.
            const std::string plain = kGenderSpan.map(translation, [](const Pattern::Match&) { return std::string(); });
            EXPECT_EQ(plain.find('['), plain.npos) << "a gender span is left open";
        }
    }
}

TEST(Languages, NoTranslationOutlivesItsEnglish) {
    const auto englishTable = readTextTable(written().assets);
    for (const auto& [code, files] : written().languages) {
        std::set<std::pair<std::string, std::int32_t>> unclaimed;
        for (const auto& row : pack::listStrings(written().assets, files))
            unclaimed.emplace(row.context, Pack::makeEnKey(row.english));

        std::vector<std::string> stale;
        const CsvTable table(files.at("data/Loc.csv"));
        for (const auto& cells : table.rows()) {
            // A row is stale if no current string has its context and English. Since each match is
            // erased, a second row for the same string is reported too.
            if (unclaimed.erase({cells.at(0), Pack::makeEnKey(cells.at(1))}) == 0) stale.push_back(cells[1]);
        }
        for (const auto& [id, text] : readTextTable(files)) {
            // Items of the text table are matched by id alone, so this finds removed items and not
            // reworded ones.
            if (!englishTable.contains(id)) stale.push_back(id);
        }
        EXPECT_THAT(stale, IsEmpty()) << code;
    }
}

TEST(Languages, TheFontsHaveEveryLetter) {
    for (const auto& [code, files] : written().languages) {
        std::string all = written().assets.at("data/Credits.txt") + files.at("data/Credits.txt");
        for (const auto& row : allTexts(files)) all += row.english + row.translation;
        std::set<char32_t> letters;
        // nextCodePoint moves pos past the letter that it reads, which is why the loop has no step
        // of its own.
        for (std::size_t pos = 0; pos < all.size();) letters.insert(StringUtil::nextCodePoint(all, pos));

        const Db& db = testDb(PlatformKind::DESKTOP, code);
        // Each of these fonts must have the letters of all the texts, whichever font a text is
        // shown in. Control characters such as line breaks need no picture.
        for (const char* fontId : {"small_tight", "regular", "regular_bold", "large", "title_tall", "title_news"}) {
            for (const char32_t letter : letters) {
                EXPECT_TRUE(letter < U' ' || db.fontLib.get(fontId)->findLetter(letter))
                    << code << ": " << fontId << " lacks letter " << static_cast<int>(letter);
            }
        }
    }
}

}  // namespace
}  // namespace kestrova::content
