// What must hold for every traveller that the game's own content can produce, on whatever days its tables have.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "app/GregorianDate.h"
#include "app/StringUtil.h"
#include "app/vis/Image.h"
#include "play/day/PaperInnerVisuals.h"
#include "play/day/PaperNav.h"
#include "support/data/TestDb.h"
#include "support/play/DayFixture.h"

namespace kestrova {
namespace {

using testing::HasSubstr;
using testing::Not;

// Counted for each story day and each endless course separately, so the length of a run grows with
// the game's tables.
constexpr int kTravelersPerDay = 40;

using Visit = std::function<void(TestBooth&)>;

// Admits travellers one after another into a single booth, so a visit starts from whatever the
// earlier visits did to the booth and the day.
void playDay(TestStory& story, Day& day, int numTravelers, const Visit& visit) {
    TestBooth booth(story, day);
    // HasFailure covers the whole test, not this day alone. After the first failure the later days
    // still build their booths but admit nobody, which keeps the log down to the traveller that
    // matters.
    for (int i = 0; i < numTravelers && !testing::Test::HasFailure(); ++i) {
        const Traveler& traveler = booth.admit();
        std::string errors;
        for (const ErrorPtr& error : booth.env.appliedErrors()) errors += " " + error->id;
        // The trace is put together before the visit, so it shows the errors he arrived with even
        // if the visit then changes them. Its story seed and day are what a replay needs.
        SCOPED_TRACE(fmt::format("seed {}, {} day {}, traveller {}: {} {} {}, errors:{}", story.dayRun.storySeed,
                                 day.endless ? "endless" : "story", day.id, i, traveler.specId, traveler.nationality,
                                 traveler.purpose, errors));
        visit(booth);
    }
}

/// Every day of the story and every course of the endless mode, each in a fresh story.
void forEachTraveler(PlatformKind kind, int seed, int numTravelers, const Visit& visit) {
    const Db& db = testDb(kind);
    // Without days the loop below would do nothing and every test built on it would pass unseen.
    // The assertion leaves only this function, and the caller runs on.
    ASSERT_GT(db.dayLib.getNumDays(), 0);
    for (int id = 1; id <= db.dayLib.getNumDays(); ++id) {
        // The seed moves with the day: base 100 gives day 3 the seed 103. Endless courses add
        // their dayId in the same way, so two courses on one day share a seed.
        TestStory story(db, kind, seed + id);
        Day day(story.dayRun, id);
        playDay(story, day, numTravelers, visit);
    }
    for (const EndlessCourse& course : db.endlessLib.getCourses()) {
        TestStory story(db, kind, seed + course.dayId);
        Day day(story.dayRun, course.dayId, story.makeEndless("", course.id));
        playDay(story, day, numTravelers, visit);
    }
}

bool disagree(const BoothEnv& env, const CorrelationPair& pair) {
    // Any verdict other than DISAGREE counts as no disagreement, not just AGREE.
    return env.getFactRelationship(pair.left, pair.right).kind == FactRelationship::Kind::DISAGREE;
}

/// Asks about every discrepancy in sight and uses every tool on offer, until nothing new turns up.
void investigate(TestBooth& booth) {
    // Keyed by the op that the env returns for a pair, so several pairs that lead to the same op
    // are asked about once. This is also what makes the loop end.
    std::set<OpPtr> asked;
    for (bool learned = true; learned && !booth.engine.wantLeaveEarly;) {
        // Reset on each pass: the loop goes on only if this pass used a tool or asked something
        // new.
        learned = booth.useOfferedTool();
        for (const CorrelationPair& pair : booth.env.autoGetInspectableErrorPairs()) {
            if (!asked.insert(booth.env.getOpForInvalidFactPaths(std::vector{pair.left, pair.right})).second) continue;
            booth.interrogate(pair.left, pair.right);
            learned = true;
            // The pairs are fetched afresh after each question, so the next one is chosen from
            // what the booth knows by then and not from a list made before the answer.
            break;
        }
    }
}

/// Whether his script has taken the decision out of the inspector's hands.
bool decidesForHimself(const TestBooth& booth) {
    const Traveler& traveler = *booth.env.traveler;
    // The two engine flags can change in the course of a visit, so the answer holds only for the
    // moment. A test that acts on the booth has to ask again afterwards. There must be a
    // traveller, as he is dereferenced without a check.
    return traveler.isSpecial() || traveler.forceDeny || booth.engine.wantLeaveEarly || booth.engine.wantResist();
}

/// Follows the day's order on confiscation, and stamps whatever is then left to stamp.
void decide(TestBooth& booth, bool deny) {
    BoothEngine& engine = booth.engine;
    const bool confiscate = booth.onDesk("Passport") && booth.env.wantConfiscatePassport();
    if (confiscate) engine.putPaperInFiler("Passport", true);
    // Lets the filing finish before the search below looks through the engine's papers.
    booth.settle();

    const auto& papers = engine.enginePapers();
    const auto visa = std::ranges::find_if(papers, [&](const EnginePaper& paper) {
        // A passport just put in the filer is ruled out by name, since it may still be listed. If
        // he also brought another stampable paper, that one gets the stamp instead.
        return paper.def->stampable && paper.def->fromTraveler && !(confiscate && paper.id() == "Passport");
    });
    // A fatal failure ends only this function; the calling test still goes on to dismiss him.
    ASSERT_NE(visa, papers.end()) << "there is nothing to stamp, and he does not leave";
    // Copied, so that it outlives the iterator if stamping or returning changes the list of
    // papers.
    const std::string id = visa->idWithIndex;
    // The reason has to go on before the verdict, because the next call also hands the paper back.
    // It is left out where the day has not enabled it.
    if (deny && engine.getEnabled(EngineAction::DENIALREASON)) engine.stampPaper(id, StampApprovalKind::REASONED);
    booth.stampAndReturn(id, deny ? StampApprovalKind::DENIED : StampApprovalKind::APPROVED);
}

bool showTheSame(const FactValue& a, const FactValue& b) {
    // Names are compared by isEqual only if both entries have one. With a name on one side alone,
    // the displayed texts decide.
    return a.name && b.name ? a.name->isEqual(*b.name) : a.localizedText == b.localizedText;
}

/// Two entries of one kind in one group must look alike exactly when the inspection says that they agree.
void expectVerdictsMatchAppearances(const BoothEnv& env, const FactGroup& group) {
    for (const FactGroupPath& a : group.paths) {
        for (const FactGroupPath& b : group.paths) {
            const FactValue* left = env.getFactValue(a.path);
            const FactValue* right = env.getFactValue(b.path);
            // Comparing addresses within the one list takes each pair once and no entry with
            // itself: three paths give three comparisons, not nine. Missing values and proxies are
            // passed over.
            if (&a >= &b || !left || !right || a.proxy || b.proxy) continue;
            if (Fact::getFactId(a.path) != Fact::getFactId(b.path) || Fact::getFactId(a.path).empty()) continue;

            const FactRelationship verdict = env.getFactRelationship(a.path, b.path);
            // If the face looks like the other sex, a gender entry can be judged against something
            // other than its own text, so its look proves nothing.
            const bool faceMisleads =
                a.path.ends_with("/Gender") && env.traveler->face->spec.male != env.traveler->male;
            // Two entries that are both invalid are left alone as well. With at least one valid
            // entry, a different look has to mean a discrepancy.
            if (verdict.clearedConfusion || faceMisleads || (!env.isValid(a.path) && !env.isValid(b.path))) continue;
            // This works in both directions: the same look requires AGREE, and a different look
            // forbids it.
            EXPECT_EQ(showTheSame(*left, *right), verdict.kind == FactRelationship::Kind::AGREE)
                << a.path << " = " << left->localizedText << ", " << b.path << " = " << right->localizedText;
        }
    }
}

TEST(GeneratedTravelers, DisagreeOnlyWhereAnErrorShows) {
    forEachTraveler(PlatformKind::DESKTOP, 100, kTravelersPerDay, [](TestBooth& booth) {
        const BoothEnv& env = booth.env;
        // A story's own traveller may carry whatever entries his script has written in.
        if (!env.traveler->isSpecial() && !env.traveler->forceDeny) {
            for (const FactGroup& group : env.factGroups()) expectVerdictsMatchAppearances(env, group);
        }
        for (const auto& [path, value] : env.facts) {
            if (!path.ends_with("/ExpirationDate") || value.date == 0 || !booth.onDesk(Fact::getPaperId(path)))
                continue;
            // The last day still counts: a paper that expires on the current date must have no
            // error op, while one with an earlier date must have one.
            EXPECT_EQ(value.date >= env.nowDate(), !env.debugGetInvalidFactPathOp(path)) << path << " = " << value.text;
        }
        // Leaves this visit only, and the next traveller is still checked. From here on he has no
        // errors, so not one pair may disagree.
        if (env.hasErrors(true)) return;
        for (const FactGroup& group : env.factGroups()) {
            for (const CorrelationPair& pair : group.autoGetCorrelationPairs(group.paths.front().path)) {
                EXPECT_FALSE(disagree(env, pair)) << pair.toString();
            }
        }
    });
}

TEST(GeneratedTravelers, EveryErrorCanBeProvedWithTheDaysTools) {
    int numFaulty = 0;
    forEachTraveler(PlatformKind::DESKTOP, 200, 2 * kTravelersPerDay, [&](TestBooth& booth) {
        investigate(booth);
        // Asked after the investigation, because questions and tools may have changed his errors
        // or let his script take over.
        if (!booth.env.hasErrors() || decidesForHimself(booth)) return;
        ++numFaulty;
        const std::vector<CorrelationPair> pairs = booth.env.autoGetInspectableErrorPairs();
        // One disagreeing pair is enough to prove him wrong; the other errors need not show.
        EXPECT_TRUE(std::ranges::any_of(pairs, [&](const CorrelationPair& pair) { return disagree(booth.env, pair); }))
            << "wrong: " << StringUtil::join(booth.env.debugGetInvalidFactPaths(), ", ");
    });
    // Shows that the check above really ran. If nearly everybody were skipped, the test would pass
    // without having proved anything.
    EXPECT_GT(numFaulty, 500);
}

TEST(GeneratedTravelers, ARightDecisionIsNeverCited) {
    forEachTraveler(PlatformKind::DESKTOP, 300, kTravelersPerDay, [](TestBooth& booth) {
        investigate(booth);
        // Those who decide for themselves get no stamp, but they too are dismissed and must not
        // bring a citation.
        if (!decidesForHimself(booth)) decide(booth, booth.env.hasErrors());
        // The message is evaluated only when the expectation fails, that is when a citation has
        // just been added, so back() is not called on an empty list.
        EXPECT_FALSE(booth.dismiss()) << booth.engine.day.citations.back().message;
    });
}

TEST(GeneratedTravelers, AWrongDecisionIsAlwaysCitedWithItsReason) {
    const std::string allClear = testDb().lang.text("env_clearforentry");
    forEachTraveler(PlatformKind::DESKTOP, 400, kTravelersPerDay, [&](TestBooth& booth) {
        investigate(booth);
        if (decidesForHimself(booth)) return;
        const bool faulty = booth.env.hasErrors();
        // Turns the right verdict round: a faulty traveller gives deny = false and is approved, a
        // faultless one is denied.
        decide(booth, !faulty);
        // Asked a second time because stamping or confiscating can itself make him resist or
        // leave, and then the wrong verdict is no longer the inspector's.
        if (decidesForHimself(booth)) return;

        ASSERT_TRUE(booth.dismiss());
        const std::string& message = booth.engine.day.citations.back().message;
        // The all-clear text belongs only to the citation for denying somebody faultless. For a
        // faulty traveller who was let in it must be absent.
        EXPECT_EQ(StringUtil::contains(message, allClear), !faulty) << message;
        EXPECT_THAT(message, Not(HasSubstr("$")));
    });
}

TEST(GeneratedTravelers, TheSameSeedGivesTheSameTravelers) {
    const auto record = [](int seed) {
        std::vector<std::string> visits;
        forEachTraveler(PlatformKind::DESKTOP, seed, 5, [&](TestBooth& booth) {
            investigate(booth);
            // Recorded after the investigation, so the questions and tools have to be repeatable
            // too, not only the traveller as he arrives.
            visits.push_back(booth.env.traveler->face->spec.toString() + booth.env.facts.getHash());
        });
        return visits;
    };
    const std::vector<std::string> first = record(500);
    EXPECT_EQ(record(500), first);
    // Without this, a record that ignored the seed would satisfy the comparison above. Whole lists
    // are compared, so one different visit is enough.
    EXPECT_NE(record(501), first);
}

TEST(GeneratedTravelers, EveryPageOnTheDeskCanBeOpenedOnEveryDevice) {
    for (PlatformKind kind : kAllPlatformKinds) {
        // New for each device, so every device builds the pages again, but shared by all the days
        // on that device.
        std::set<std::string> seen;
        forEachTraveler(kind, 600, 12, [&](TestBooth& booth) {
            investigate(booth);
            for (const EnginePaper& paper : booth.engine.enginePapers()) {
                // A paper whose stay is NONE is built once for each nation, any other once for
                // each day id. This spares building the same pages for every traveller.
                const std::string variant =
                    paper.def->stay == Stay::NONE ? paper.def->nation : std::to_string(booth.engine.day.id);
                if (!seen.insert(paper.id() + variant).second) continue;

                const PaperNav nav(booth.env, *paper.def, paper.idWithIndex);
                // Starting from -1 gives the first page that can be reached, and a negative result
                // ends the walk, so pages that the nav skips are not built.
                for (int page = nav.getNextPageIndex(-1); page >= 0; page = nav.getNextPageIndex(page)) {
                    const PaperInnerVisuals built(booth.env, *paper.def, paper.multiPaperIndex, page);
                    EXPECT_GT(built.toImage()->width(), 0) << paper.idWithIndex << " page " << page;
                }
            }
        });
    }
}

}  // namespace
}  // namespace kestrova
