#include <benchmark/benchmark.h>

#include "play/day/PaperInnerVisuals.h"
#include "support/data/TestDb.h"
#include "support/play/DayFixture.h"

namespace kestrova {
namespace {

/// The endless mode's last course, which has the most rules and papers.
struct BusiestDay {
    TestStory story{testDb()};
    const EndlessCourse& course = testDb().endlessLib.getCourses().back();
    Day day{story.dayRun, course.dayId, story.makeEndless("", course.id)};
    TestBooth booth{story, day};
};

/// His script, his errors, both of his faces and the facts of all his papers.
void makeTraveler(benchmark::State& state) {
    BusiestDay busiest;
    for (auto _ : state) busiest.booth.env.makeNewTraveler();
}
BENCHMARK(makeTraveler)->Unit(benchmark::kMillisecond);

/// All that the rules do between the call and the first look at his papers.
void admitTravelerAndOpenHisPapers(benchmark::State& state) {
    BusiestDay busiest;
    TestBooth& booth = busiest.booth;
    for (auto _ : state) {
        booth.admit();
        for (const EnginePaper& paper : booth.engine.enginePapers()) {
            if (paper.def->fromTraveler)
                benchmark::DoNotOptimize(PaperInnerVisuals(booth.env, *paper.def, 0, 0).visuals);
        }
    }
}
BENCHMARK(admitTravelerAndOpenHisPapers)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrova
