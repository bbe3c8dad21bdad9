/*
 * Checks the text formats that steer automatic play, and the verdict and report at its end. Plans
 * and route lists are tab-indented trees given as strings, parsed by plan() and routes(), so a
 * case needs no real assets. A plan picks route numbers, a fast-forward stop, audits and facts; a
 * route names its ending and looks up answers through a chain of nodes. A Playthrough then sets
 * its route against an EndReport to decide whether the run passed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/Trace.h"
#include "app/plat/FileDisk.h"
#include "app/plat/Files.h"
#include "data/Res.h"
#include "support/app/FailsWith.h"
#include "support/app/TempDir.h"
#include "test/autoplay/AutoPlan.h"
#include "test/autoplay/Playthrough.h"

namespace kestrova {
namespace {

using testing::ElementsAre;
using testing::Pair;

AutoPlan plan(std::string_view text) {
    return AutoPlan().setFromFile(text);
}

// The Res holds this one file in memory. The routes are used after the set and its Res are gone,
// so they must not depend on either staying alive.
std::vector<AutoRoute> routes(const std::string& text) {
    return AutoRouteSet(Res({{"assets/data/Auto.txt", text}})).autoRoutes;
}

TEST(AutoPlan, SelectsRoutesAndIsValidOnlyWithSome) {
    // Numbers count on child lines, not on the "routes" line itself. A range up to the largest int
    // must neither hang nor overflow, a reversed one selects nothing, and an unreadable entry
    // stands for route 0. "off" makes the plan invalid but keeps its selection, and a second
    // "routes" node is ignored.
    const struct {
        std::string text;
        std::string selected;
        bool valid;
    } cases[] = {
        {"routes\n\t3\n\t5-7", "3567", true},   {"routes\n\t2\n\tall", "012345678", true},
        {"routes\n\t7-2147483647", "78", true}, {"routes\n\tnonsense", "0", true},
        {"routes\n\t7-5", "", false},           {"routes all", "", false},
        {"off\nroutes\n\t1", "1", false},       {"routes\n\t1\nroutes\n\t2", "1", true},
    };
    for (const auto& [text, selected, valid] : cases) {
        const AutoPlan read = plan(text);
        std::string nums;
        // Probing stops at 8, which is why "all" reads as 012345678 and the huge range as 78.
        for (int num = 0; num <= 8; ++num) nums += read.selectsRoute(num) ? std::to_string(num) : "";
        EXPECT_EQ(nums, selected) << text;
        EXPECT_EQ(read.valid, valid) << text;
    }
}

TEST(AutoPlan, ReadsTheFastForwardStopFromChildLines) {
    // Words add up across child lines, unknown ones are skipped, and toString() writes them in an
    // order of its own. "day" without a number leaves no trace, whereas "trav" may stand without
    // one.
    const std::pair<std::string, std::string> cases[] = {
        {"ffw\n\tday 4 trav 3 pause", "day 4 trav 3 pause"},
        {"ffw\n\tscreen NightScreen\n\tsentry whatever attack", "screen NightScreen attack sentry"},
        {"ffw\n\ttrav pause", "trav pause"},
        {"ffw\n\tscreen LoadScreen day", ""},
        {"ffw day 5", ""},
    };
    // value() throws without a stop, so even "ffw day 5", whose words are not on a child line, has
    // to yield an empty stop and not a missing one.
    for (const auto& [text, stop] : cases) EXPECT_EQ(plan(text).fastForwardStop.value().toString(), stop) << text;
    EXPECT_EQ(plan("ffw\n\ttrav BOSS_10").fastForwardStop, FastForwardStop{.travelerId = "BOSS_10"});
    EXPECT_FALSE(plan("slow").fastForwardStop);
}

TEST(AutoPlan, ReadsAuditsFactsAndSwitches) {
    // The unknown audit "other" is dropped, leaving two kinds. The later of two facts with the
    // same name wins, and the seed may be hexadecimal: 0x10 is 16.
    const AutoPlan read = plan("stash\nseed 0x10\nskip 3\naudits\n\tnews\n\tother\n\tpaper ^Pass\nfacts\n\tA 1\n\tA 2");
    ASSERT_EQ(read.auditKinds.size(), 2u);
    EXPECT_EQ(read.auditKinds[0].type, AuditKind::NEWS);
    EXPECT_TRUE(read.auditKinds[1].paperIdEReg->matches("Passport"));
    EXPECT_THAT(read.facts, ElementsAre(Pair("A", "2")));
    EXPECT_EQ(std::tuple(read.randomSeed, read.skipToDay, read.testStash, read.slow), std::tuple(16, 3, true, false));
    // The separators merely group the digits of 20200000, so this bound fits a day written as
    // year, month and day in one number.
    EXPECT_GT(plan("seed day").randomSeed, 2020'00'00);
    EXPECT_THAT([] { plan("audits\n\tpaper"); }, failsWith("needs a pattern"));
}

TEST(AutoPlan, TheCommandLineComesBeforeThePlanFile) {
    const TempDir dir;
    const FileDisk disk(dir.path(), dir.path());
    EXPECT_FALSE(AutoPlan::make(disk, {}).valid);
    EXPECT_FALSE(AutoPlan::make(PlatformDisk(), {}).valid);

    files::replace(dir / "auto.plan", "routes\n\t2\n");
    EXPECT_TRUE(AutoPlan::make(disk, {}).valid);
    EXPECT_FALSE(AutoPlan::make(disk, {}).selectsRoute(3));
    // The file selects route 2 and not 3, so selecting 3 shows that the arguments won.
    EXPECT_TRUE(AutoPlan::make(disk, CommandLine::fromArgs({"soak", "auto"})).selectsRoute(3));
}

TEST(AutoRoute, DescribesItself) {
    // The name has 30 characters; the description keeps its first 14 and last 13 around three
    // dots. Ending 3 comes from the number 23, and the "note" line makes no route.
    const auto all = routes("@\n\tstory 23 abcdefghijklmnopqrstuvwxyz0123\n\tnote\n\tendless 2 timed course1\ndefault");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].description(), "abcdefghijklmn...rstuvwxyz0123 (ending #3)");
    EXPECT_EQ(all[1].description(), "timed-course1 (endless)");
}

TEST(AutoRoute, SearchesItsOwnNodeThenTheSharedOnesThenTheDefault) {
    // "own" passes on to "shared", while "greedy" has a "*" line that answers whatever id it does
    // not list, so the default is not reached even for D. "plain" has no node and goes straight to
    // the default.
    const auto all = routes("@\n\tstory 1 own\n\tstory 2 greedy\n\tstory 3 plain\n"
                            "default\n\tA default\n\tB default\n\tC default\n"
                            "own shared\n\tA own\n"
                            "shared\n\tA shared\n\tB shared\n"
                            "greedy\n\t* any\n\tA greedy\n");
    const auto answers = [](const AutoRoute& route) {
        std::vector<std::string> found;
        for (const char* id : {"A", "B", "C", "D"}) {
            const Node* node = route.getTabNode(id);
            found.push_back(node ? node->param(1) : "-");
        }
        return found;
    };
    EXPECT_THAT(answers(all[0]), ElementsAre("own", "shared", "default", "-"));
    EXPECT_THAT(answers(all[1]), ElementsAre("greedy", "any", "any", "any"));
    EXPECT_THAT(answers(all[2]), ElementsAre("default", "default", "default", "-"));
}

TEST(AutoRoute, AFaultyListNamesTheCulprit) {
    EXPECT_THAT([] { routes("default"); }, failsWith("no list of routes"));
    // A route without a node is an error here because there is no default node to fall back on.
    EXPECT_THAT([] { routes("@\n\tstory 1 lost"); }, failsWith("lost has no node"));
    EXPECT_THAT([] { routes("@\n\tstory 1 a\na ghost"); }, failsWith("missing node: ghost"));
}

TEST(Playthrough, PassesOnlyWithAReportOfTheRightEnding) {
    const auto all = routes("@\n\tstory 21 story\n\tendless 22 timed course1\ndefault");
    // A missing endNum stands for a run that ended without a report.
    const auto passes = [](const AutoRoute& route, std::optional<int> endNum, size_t numSentryErrors = 0) {
        std::optional<EndReport> report;
        if (endNum) {
            report.emplace().endNum = *endNum;
            report->sentryErrors.resize(numSentryErrors);
        }
        Playthrough playthrough(route);
        playthrough.finish(report);
        return playthrough.status == PlaythroughStatus::COMPLETEDOK;
    };
    // Messages are dropped until the reset below. An ASSERT in between could return early and
    // leave this handler installed for later tests.
    Trace::init([](const std::string&) {});
    EXPECT_TRUE(passes(all[0], 1));
    EXPECT_FALSE(passes(all[0], 2));
    EXPECT_FALSE(passes(all[0], 1, 1));
    EXPECT_FALSE(passes(all[0], std::nullopt));
    // The endless route does not have to match its number 22 with the reported ending 0, but it
    // still needs a report.
    EXPECT_TRUE(passes(all[1], 0));
    EXPECT_FALSE(passes(all[1], std::nullopt));
    Trace::init({});
}

TEST(EndReport, ListsFactsStatisticsAndSentryErrors) {
    std::tm start{};
    // tm_year counts from 1900, so 125 is 2025, and the untouched month 0 is January.
    start.tm_year = 125;
    start.tm_mday = 2;
    EndReport report{4, "barge", start, 65, 7, 1.5 * kBytesPerMegabyte, {"A = 1", "B = 2"}, "stats", {}};
    const std::string rule = std::string(42, '-');
    const std::string plain = "Report:\n" + rule +
                              "\nRoute: barge (end #4)\nSeed: 7\nStart: 2025-01-02 00:00:00\nDuration: 01:05\n"
                              "Mem: 1.5 MB\n" +
                              rule + "\nA = 1\nB = 2\n" + rule + "\nstats\n" + rule;
    EXPECT_EQ(report.toString(), plain);
    report.sentryErrors.push_back({"barge", 3, 2, "COOK", "Out of order"});
    // Errors add a section with a closing rule of its own; without them no empty section appears.
    EXPECT_EQ(report.toString(), plain + "\nbarge | Day 3 | Trav #2 COOK | Out of order\n" + rule);
}

}  // namespace
}  // namespace kestrova
