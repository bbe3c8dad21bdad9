/*
 * Checks text helpers for quoting, splitting, letter case, UTF-8, formatting and percent encoding.
 * Letters and lengths go by code points, not bytes. Malformed input doesn't fail: stray quotes and
 * broken escapes stay in the text, and bad UTF-8 turns into U+FFFD.
 */
#include "app/StringUtil.h"

#include <gmock/gmock.h>

namespace kestrova {
namespace {

using namespace StringUtil;
using Texts = std::vector<std::string>;

TEST(StringUtil, SplitsQuotedTokens) {
    // A quote opens a token just at its start and needs a partner; in x"a b" it is an ordinary
    // character.
    const std::pair<const char*, Texts> cases[] = {
        {"\t a  \"b c\" \"\"", {"a", "b c", ""}},
        {R"("a\"b"c)", {R"(a\"b)", "c"}},
        {R"(x"a b")", {"x\"a", "b\""}},
        {R"("open end)", {"\"open", "end"}},
        {R"(	" spoken "line")", {"\"", "spoken", "line"}},
        {"  ", {}},
    };
    for (const auto& [text, tokens] : cases) EXPECT_EQ(splitQuoted(text), tokens) << text;
    EXPECT_EQ(joinQuoted(Texts{"skip", "a b", "", "c"}, " ", 1), R"("a b" "" c)");
}

TEST(StringUtil, SplitsTrimsAndUnquotes) {
    EXPECT_EQ(split("a;;b;", ";"), (Texts{"a", "", "b", ""}));
    EXPECT_EQ(splitAndTrim(" a , ,b c,", ","), (Texts{"a", "b c"}));
    // Inserted text isn't searched again, or this would not end.
    EXPECT_EQ(replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(unquote("'a'"), "a");
    EXPECT_EQ(unquote("\"a'"), "\"a'");
    EXPECT_EQ(unquote("\""), "");
}

TEST(StringUtil, WorksOnCodePoints) {
    EXPECT_EQ(toUpper("ärger łódź ÿ ёж ως"), "ÄRGER ŁÓDŹ Ÿ ЁЖ ΩΣ");
    EXPECT_EQ(toLower("ÄRGER ŁÓDŹ × ЁЖ"), "ärger łódź × ёж");
    EXPECT_EQ(toPronounCase("émile de-la mcRae"), "Émile De-la McRae");
    // Ten code points already reach the limit and become 4 + 3 dots + 3; nine stay as they are.
    EXPECT_EQ(ellipsizeCenter("äbcdefghiö", 10), "äbcd...hiö");
    EXPECT_EQ(ellipsizeCenter("äbcdefghi", 10), "äbcdefghi");
    EXPECT_EQ(utf32ToUtf8(utf8ToUtf32("a€😀")), "a€😀");
    // The cut-off sequence E2 82 gives one U+FFFD for each of its bytes.
    EXPECT_EQ(utf8ToUtf32("\xFFz\xE2\x82"), U"\uFFFDz\uFFFD\uFFFD");
}

TEST(StringUtil, FormatsTimesAndNumbers) {
    EXPECT_EQ(formatTime(59.9), "00:59");
    EXPECT_EQ(formatTime(3725), "01:02:05");
    EXPECT_EQ(formatNumber(1234567.5, 0), "1,234,567.50");
    EXPECT_EQ(formatNumber(1.05, 0), "1.05");
    EXPECT_EQ(formatNumber(100, 5), "  100");
}

TEST(StringUtil, PercentEncodingSurvivesBrokenEscapes) {
    EXPECT_EQ(urlEncode("a ä~"), "a%20%C3%A4~");
    EXPECT_EQ(urlDecode("%c3%A4%zz%4"), "ä%zz%4");
}

}  // namespace
}  // namespace kestrova
