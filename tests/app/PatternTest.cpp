/*
 * Checks regular expression search, groups, replacement and splitting.
 */
#include "app/Pattern.h"

#include <gmock/gmock.h>

#include "support/app/Expect.h"

namespace kestrova {
namespace {

TEST(Pattern, SearchesAnywhereAndKeepsTheCasesApart) {
    EXPECT_TRUE(Pattern::ignoringCase("give-*").matches("onGive"));
    EXPECT_FALSE(Pattern("give-*").matches("onGive"));
    EXPECT_FAILURE(Pattern("a(b"), "a(b");
}

TEST(Pattern, GivesGroupsAndReplaces) {
    const auto match = Pattern(R"((\w+)=(\d)?)").find("- key=x").value();
    EXPECT_EQ(match.pos, 2u);
    EXPECT_THAT(match.groups, testing::ElementsAre("key=", "key", ""));
    // The replacement goes in as plain text; \0 doesn't stand for the match.
    EXPECT_EQ(Pattern("a").replaceFirst("banana", "\\0"), "b\\0nana");
    // x* matches the empty text at three places, but not between the two bytes of ä.
    EXPECT_EQ(Pattern("x*").replaceAll("äb", "-"), "-ä-b-");
    EXPECT_THAT(Pattern(" +").split("a  b c"), testing::ElementsAre("a", "b", "c"));
}

}  // namespace
}  // namespace kestrova
