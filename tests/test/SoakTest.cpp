/*
 * Runs whole playthroughs over small route lists in a scratch directory and judges them by exit
 * status, printed text, log and pictures. Five of the tests go through the command-line entry,
 * with the plan either in auto.plan, written before the run, or left to the arguments. The two
 * seed tests build the Soak themselves, because they need the playthroughs' end reports once the
 * run is over. The watchdog is tested last, on bare numbers and without a game.
 */
#include "test/Soak.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "app/BuildSettings.h"
#include "app/plat/Archive.h"
#include "app/plat/Files.h"
#include "app/plat/PlatformDisk.h"
#include "support/data/TestPlatform.h"
#include "support/test/RouteLab.h"

namespace kestrova {
namespace {

using testing::ContainsRegex;
using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::UnorderedElementsAre;

// Plays every route in the list. The text ends in a newline so that further sections, such as
// audits or a seed, can be appended to it directly.
const std::string kAllAtSpeed = "routes\n\tall\nffw\n\tday 1000\n";

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// The lab's save directory goes in ahead of the test's own arguments, so that a run keeps to the
// scratch directory whatever else it is told.
Outcome soak(const RouteLab& lab, std::vector<std::string> args = {}) {
    std::ostringstream out;
    std::ostringstream err;
    args.insert(args.begin(), {"kestrova-soak", "savedir", lab.saveDir()});
    const int status = runSoak(args, out, err, lab.dataDir());
    return {status, out.str(), err.str()};
}

TEST(Soak, PassesAndLogsWithoutTouchingThePlayersSaves) {
    // The number of a route is not the number of its ending: route 21 is reported with ending #1.
    const RouteLab lab(std::string("@\n\tstory 21 debt\n") + RouteLab::kIntoDebt);
    // The log has to say TABLET further down, which ties the platform of the run to this file.
    lab.write("platover.sav", "tablet");
    lab.write("headers.sav", "mine");
    const Outcome outcome = soak(lab, {"soak", "auto"});

    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.out,
                MatchesRegex("passed 21 debt \\(ending #1\\)\n[0-9]+ updates in [0-9.]+ s\n1 passed, 0 failed\n"));
    // Dates, times and memory differ from run to run and are matched by shape only, while the
    // column widths are exact, such as the 29 spaces between number and name.
    EXPECT_THAT(*lab.read("auto.log"),
                MatchesRegex("\n-{53}\n[-0-9]{10} [:0-9]{8} 1.4.0.96 TABLET #20[0-9]{6}\n"
                             "\\[ 1/1\\]  21 {29}debt \\(ending #1\\) -> [:0-9]{5}s [ 0-9]{3,}MB OK\n"
                             "Finished in [:0-9]{5}"));
    // A playthrough that saved into this directory would add a name to the list. The iterator
    // gives no fixed order, hence the unordered comparison.
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(lab.saveDir())) names.push_back(file.path().filename());
    EXPECT_THAT(names, UnorderedElementsAre("platover.sav", "headers.sav", "auto.log"));
    // Overwriting a save would leave the list of names as it was, so the content is compared too.
    EXPECT_EQ(lab.read("headers.sav"), "mine");
}

// Both routes play the same nodes and reach ending #1. That is right for route 1 but not for route
// 2, which expects ending #2, so one failure among two routes is enough for status 1.
TEST(Soak, ARouteThatReachesAnotherEndingFailsTheRun) {
    const RouteLab lab(std::string("@\n\tstory 2 astray\n\tstory 1 debt\n") + RouteLab::kIntoDebt);
    lab.write("auto.plan", kAllAtSpeed);
    const Outcome outcome = soak(lab);

    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.out, HasSubstr("FAILED 2 astray (ending #2): reached ending #1\npassed 1 debt"));
    EXPECT_THAT(outcome.out, EndsWith("1 passed, 1 failed\n"));
    EXPECT_THAT(*lab.read("auto.log"), ContainsRegex("astray[^\n]*MB FAIL\n"));
}

// Route 41 never gets out of its first booth, and route 42 asks for a course that has no button.
// Route 1 comes last so that its pass shows that neither failure stopped the run.
TEST(Soak, ARouteThatIsStuckOrThrowsIsNamedAndTheNextStillRuns) {
    const RouteLab lab(std::string("@\n\tstory 41 idle\n\tendless 42 timed nowhere\n\tstory 1 debt\nidle\n\t*\n") +
                       RouteLab::kIntoDebt);
    lab.write("auto.plan", kAllAtSpeed);
    const Outcome outcome = soak(lab);

    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.out,
                ContainsRegex("FAILED 41 idle[^\n]*stuck on day 1, traveller #1 [A-Z][^\n]*FinishEmptyBooth"));
    EXPECT_THAT(outcome.out, ContainsRegex("FAILED 42 [^\n]*No button to click: nowhere"));
    EXPECT_THAT(outcome.out, EndsWith("1 passed, 2 failed\n"));
    // A stuck route leaves a picture of where it stood, named after the route's number.
    EXPECT_TRUE(lab.read("stuck-41.png"));
}

TEST(Soak, ARunWithoutAPlaythroughFails) {
    const RouteLab lab("@\n\tstory 1 debt\ndefault");
    // Three ways to end up with nothing to play: an empty plan, a route number that the list does
    // not have, and a chosen route together with "off". A run that played nothing must not pass
    // for a success.
    for (const char* plan : {"", "routes\n\t2", "routes\n\t1\noff"}) {
        lab.write("auto.plan", plan);
        const Outcome outcome = soak(lab);
        EXPECT_EQ(outcome.status, 1) << plan;
        EXPECT_THAT(outcome.out, EndsWith("0 passed, 0 failed\n")) << plan;
    }
    // The unclosed parenthesis makes the paper pattern unreadable. Such a plan is reported on the
    // error stream rather than among the results.
    lab.write("auto.plan", "audits\n\tpaper (");
    EXPECT_THAT(soak(lab).err, testing::StartsWith("kestrova-soak: "));
}

TEST(Soak, TheSameSeedGivesTheSameFactsAndFacesInEveryPlaythrough) {
    const RouteLab lab(std::string("@\n\tstory 1 a\n\tstory 21 b\n") + RouteLab::kIntoDebt);
    using Result = std::pair<std::vector<std::string>, size_t>;
    // Gives, for each playthrough, its fact lines and a hash of its audit sheet. The hash is taken
    // over the bytes of the PNG, so one differing pixel is enough to tell two sheets apart.
    const auto play = [&](const std::string& seed) {
        std::ostringstream out;
        Soak run(lab.params(), AutoPlan().setFromFile(kAllAtSpeed + "audits\n\tface\n\tpaper Passport\n" + seed), out);
        EXPECT_TRUE(run.run()) << out.str();
        std::vector<Result> results;
        for (const Playthrough& playthrough : run.autoGame().playthroughs()) {
            // The sheet is named after number and id, for example audits/1-a.png for the first
            // route.
            const auto sheet = lab.read(fmt::format("audits/{}-{}.png", playthrough.route.num, playthrough.route.id));
            results.emplace_back(playthrough.endReport.value().factLines, std::hash<std::string>()(sheet.value()));
        }
        return results;
    };
    // The two routes share their nodes, so they must match within one run as well as between two
    // runs. With another seed only the sheets are required to differ; the facts are not compared.
    const std::vector<Result> first = play("seed 5");
    EXPECT_EQ(first[1], first[0]);
    EXPECT_EQ(play("seed 5"), first);
    EXPECT_NE(play("seed 6")[0].second, first[0].second);
}

// Over the game's own routes, through many days, nights and saves. On the desktop: the phone's first lesson taps along
// the rack where the game's clock has got to, and that clock runs on from one playthrough to the next.
TEST(Soak, TheSameSeedGivesTheSameStoryOnEveryDay) {
    const auto assets =
        Archive::unpack(files::read(builtDataDir() / PlatformDisk::kArchiveName).value(), build::kArchiveKey);
    const auto routeList = std::ranges::find(assets, "assets/data/Auto.txt", &Archive::File::name);
    // Stops the test here, since the iterator is dereferenced just below.
    ASSERT_NE(routeList, assets.end());
    // The first list of routes is the one that counts.
    const RouteLab lab("@\n\tstory 3 potato\n\tstory 3 potato\n" + routeList->bytes);
    // The same story is listed twice, so the second playthrough starts after a full one in the
    // same process. Anything carried over from the first would show up as a difference between
    // their facts.
    const auto play = [&] {
        std::ostringstream out;
        Soak run(lab.params(), AutoPlan().setFromFile(kAllAtSpeed + "seed 5"), out);
        EXPECT_TRUE(run.run()) << out.str();
        std::vector<std::vector<std::string>> facts;
        for (const Playthrough& playthrough : run.autoGame().playthroughs()) {
            facts.push_back(playthrough.endReport.value().factLines);
            // Every save has an id of its own, which the facts point to.
            std::erase_if(facts.back(), [](const std::string& line) { return line.starts_with("Save/ParentId "); });
        }
        return facts;
    };
    const auto first = play();
    ASSERT_EQ(first.size(), 2u);
    // Asks for day 2 or later. Without this, two playthroughs that both ended on the first day
    // would count as equal and prove little.
    EXPECT_THAT(first[0], testing::Contains(MatchesRegex("Game/Day = ([2-9]|[1-9][0-9]+)")));
    EXPECT_EQ(first[1], first[0]);
    EXPECT_EQ(play(), first);
}

TEST(Soak, EveryKindOfAuditGivesItsPictureAndAnEmptyOneNoFile) {
    const RouteLab lab(std::string("@\n\tstory 1 debt\n") + RouteLab::kIntoDebt);
    // Runs one kind of audit and gives its picture, or null if no file was written. The directory
    // is emptied first, or the picture of the kind before would be found again.
    const auto audit = [&](const std::string& kind) {
        std::filesystem::remove_all(lab.saveDir() / "audits");
        lab.write("auto.plan", kAllAtSpeed + "audits\n\t" + kind);
        EXPECT_EQ(soak(lab).status, 0) << kind;
        const auto png = lab.read("audits/1-debt.png");
        return png ? Image::fromPng(*png) : nullptr;
    };
    for (const std::string kind : {"news", "night", "ending", "face", "paper ."}) {
        const auto sheet = audit(kind);
        ASSERT_TRUE(sheet) << kind;
        // More than two colours rules out a blank sheet and one with a single colour on a plain
        // ground.
        EXPECT_GT(std::set(sheet->pixels().begin(), sheet->pixels().end()).size(), 2u) << kind;
        // News, night and ending are shots of the whole 570 by 320 screen, while faces and papers
        // are collected on sheets of another size.
        const bool isScreenshot = kind != "face" && kind != "paper .";
        EXPECT_EQ(sheet->rect() == Rect(0, 0, 570, 320), isScreenshot) << kind;
    }
    // No paper matches this pattern. The run still has to succeed, as the helper checks, but must
    // not leave an empty picture.
    EXPECT_FALSE(audit("paper ^NoSuchPaper"));
}

// A pair of numbers that has not been seen before is progress and restarts the wait, however late
// it comes: the pair (1, 2) is new at twice the patience and is accepted.
TEST(Watchdog, GoingRoundInCirclesOrOnForEverIsNoProgress) {
    constexpr auto kPatience = Watchdog::kPatience;
    Watchdog watchdog(0);
    EXPECT_FALSE(watchdog.isStuck(0, 1, 1));
    EXPECT_FALSE(watchdog.isStuck(2 * kPatience, 1, 2));
    // Going back to a known pair is no progress. The last new one came at 2 * kPatience, so 3 *
    // kPatience is just within the limit and one more is beyond it.
    EXPECT_FALSE(watchdog.isStuck(3 * kPatience, 1, 1));
    EXPECT_TRUE(watchdog.isStuck(3 * kPatience + 1, 1, 2));
    // This pair is new, yet it does not help, because its number lies above the daily maximum.
    // That catches a day that goes on for ever with new travellers.
    EXPECT_TRUE(watchdog.isStuck(3 * kPatience + 1, 1, Watchdog::kMaxTravelersPerDay + 1));
}

}  // namespace
}  // namespace kestrova
