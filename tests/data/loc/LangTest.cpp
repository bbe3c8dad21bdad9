/*
 * Checks text lookup by id, placeholder filling, long dates, uppercase conversion and the forging
 * of names by typo or alias. The forging is random, so its tests gather the results of many seeded
 * draws and compare the whole set.
 */
#include "data/loc/Lang.h"

#include <fmt/format.h>

#include "app/GregorianDate.h"
#include "app/Rand.h"
#include "data/loc/Uppercaser.h"
#include "support/app/FailsWith.h"

namespace kestrova {
namespace {

using testing::UnorderedElementsAre;

// Texts go into the XML unescaped, so a test can pass entities, CDATA or stray tags.
Lang langOf(const std::vector<std::pair<std::string, std::string>>& items) {
    std::string xml = "<text>";
    for (const auto& [id, text] : items) xml += fmt::format("<item id='{}'><t>{}</t></item>", id, text);
    return Lang(xml + "</text>", Uppercaser("99 C\n107 K\n115 S\n223 SS"));
}

// Since the matcher demands the exact set, 200 draws must both reach each expected name and
// produce no other.
std::set<std::string> outcomes(const Lang& lang, std::string (Lang::*forge)(Rand&, std::string_view) const,
                               std::string_view name) {
    Rand rand(1);
    std::set<std::string> names;
    for (int i = 0; i < 200; ++i) names.insert((lang.*forge)(rand, name));
    return names;
}

TEST(Uppercaser, ChangesOnlyWhatItsTableLists) {
    // Of two lines for 97 the later holds, while a line with two results or none is ignored,
    // leaving b and c alone. 66600 is U+10428, which takes four bytes in UTF-8.
    const Uppercaser uppercaser("97 X\n97 A\n223 SS\n98 B C\n99\n66600 \U00010400");
    EXPECT_EQ(uppercaser.toUpperCaseU("abcß\U00010428\U0001F30A"), "AbcSS\U00010400\U0001F30A");
}

TEST(Lang, CleansTextsAndKeepsTheFirstOfAnId) {
    // The doubly escaped sign is decoded twice, and a written \n becomes a line break. Leading
    // blanks go, but the trailing one stays.
    const Lang lang =
        langOf({{"a", "  one\\ntwo &amp;lt; "}, {"a", "late"}, {"b", "\n <![CDATA[x<br/>y]]>\n"}, {"c", ""}});
    EXPECT_EQ(lang.text("a"), "one\ntwo < ");
    EXPECT_THAT(lang.text("b"), testing::StartsWith("x\ny"));
    EXPECT_NE(lang.findText("c"), nullptr);
    EXPECT_EQ(lang.findText("d"), nullptr);
    EXPECT_THAT([&] { lang.repl("d"); }, failsWith("Text not found: d"));
    EXPECT_THAT([] { langOf({{"bad", "a<b/>c"}}); }, failsWith("bad"));
}

TEST(Repl, FillsPlaceholdersInTurn) {
    EXPECT_EQ(Repl("$1 $0 $0 $2").get(7, "x"), "x 7 7 $2");
    // Placeholders have one digit, so $10 is $1 followed by a 0.
    EXPECT_EQ(Repl("$1 $0 $10").getListed({"a", "b"}), "b a b0");
    EXPECT_EQ(Repl("$day $month").getNamed({{"day", 3}}), "3 $month");
}

TEST(Lang, WritesLongDates) {
    const Lang lang = langOf({{"date_verbose", "$day of $month $year"}, {"month_11", "November"}, {"day_23", "23rd"}});
    // Months count from 0 here, so 10 looks up month_11.
    EXPECT_EQ(lang.formatVerboseDate(GregorianDate::fromYMD(1982, 10, 23).julianDay), "23rd of November 1982");
}

TEST(Lang, TyposDropAnInnerLetterAwayFromSeparators) {
    const Lang lang = langOf({});
    EXPECT_THAT(outcomes(lang, &Lang::makeTypo, "Jöß"), UnorderedElementsAre("Jß"));
    // The first and last letters, the dash and the letter after it are kept, which leaves b or d
    // to drop.
    EXPECT_THAT(outcomes(lang, &Lang::makeTypo, "Ab-Cde"), UnorderedElementsAre("A-Cde", "Ab-Ce"));
    // With no inner letter to drop, the last one is doubled.
    EXPECT_THAT(outcomes(lang, &Lang::makeTypo, "Bo"), UnorderedElementsAre("Boo"));
}

TEST(Lang, AliasesSwapALetterWithinItsCase) {
    const Lang lang = langOf({{"env_typochars", "mñ"}});
    // The swap between c and k works without being listed in the text; only m and ñ come from it.
    EXPECT_THAT(outcomes(lang, &Lang::makeAlias, "Cxcm"), UnorderedElementsAre("Kxcm", "Cxkm", "Cxcñ"));
}

TEST(Lang, SetsThatOfferNoOtherLetterAreIgnored) {
    // A lone x, a doubled z and an ß whose capital is two letters give nothing to swap, so the
    // alias falls back to a typo that drops x.
    const Lang lang = langOf({{"env_typochars", "x,zz,sß"}});
    EXPECT_THAT(outcomes(lang, &Lang::makeAlias, "Sxz"), UnorderedElementsAre("Sz"));
}

}  // namespace
}  // namespace kestrova
