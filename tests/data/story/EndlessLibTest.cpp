/*
 * Builds libraries of two styles and a chosen number of courses, then checks how a choice is read
 * from text, found by leaderboard and scored over time. The tests work on temporary libraries, so
 * what they keep has to own its data.
 */
#include "data/story/EndlessLib.h"

#include <fmt/format.h>

#include "data/Res.h"
#include "support/app/FailsWith.h"

namespace kestrova {
namespace {

EndlessLib libOf(int numCourses) {
    std::string xml = "<e>";
    for (const char* id : {"a", "b"}) {
        xml += fmt::format(R"(<style id='{0}' name='' desc='' icon='' button='' leaderboard='Style {0}' bulletin=''>
            <score scale1='3' time1='60'/><mistake score='-4' delta='+5' time='x' end='true'/></style>)",
                           id);
    }
    for (int i = 1; i <= numCourses; ++i)
        xml += fmt::format("<course id='c{0}' name='' day='{0}' button='' leaderboard='{0}'/>", i);
    return EndlessLib(Res({{"assets/data/Endlesses.xml", xml + "</e>"}}));
}

TEST(EndlessLib, AnUnknownChoiceFallsBackToTheSecond) {
    for (const auto& [text, id] : {std::pair("a:c3", "a:c3"), {"", "b:c2"}, {"a", "a:c2"}, {"gone:c1:x", "b:c1"}}) {
        // The library is destroyed at the end of this statement, before the id is printed below.
        const EndlessId outlivesItsLibrary = libOf(3).getEndlessIdFromString(text);
        EXPECT_EQ(outlivesItsLibrary.toString(), id);
    }
    // The default is the second course, so a library with just one is refused.
    EXPECT_THAT([] { libOf(1); }, failsWith("course"));
}

TEST(EndlessLib, FindsAChoiceByItsLeaderboard) {
    EXPECT_EQ(libOf(3).getEndlessIdFromLeaderboardId("Style a 3")->toString(), "a:c3");
    EXPECT_FALSE(libOf(3).getEndlessIdFromLeaderboardId("Style a 4"));
}

TEST(EndlessLib, ScoresRiseInWholeSteps) {
    const EndlessStyle style = libOf(2).defaultStyle();
    // The time is not a number and reads as 0, while the plus sign in the delta is accepted.
    EXPECT_THAT(*style.getAction("mistake"), testing::FieldsAre("mistake", -4, 5, 0, true));
    EXPECT_EQ(style.getAction("score"), nullptr);
    // The factor climbs from 1 at time 0 to 3 at 60 and is cut to a whole number: 45 gives 2.5,
    // hence 2 and a score of 20. Times outside the range take the nearer end.
    for (const auto& [time, score] : {std::pair(-5, 10), {29, 10}, {45, 20}, {600, 30}}) {
        EXPECT_EQ(style.scoreScale.transform(10, time), score);
    }
    // Start and end coincide, so interpolation would divide by zero. The factor jumps at 30
    // instead.
    const ScoreScale step{1, 2, 30, 30};
    EXPECT_EQ(step.getScale(29), 1);
    EXPECT_EQ(step.getScale(30), 2);
}

}  // namespace
}  // namespace kestrova
