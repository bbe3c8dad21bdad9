/*
 * Times the building of game data at three depths: platform and database from nothing, the
 * database alone on resources that are already there, and the two face images of one traveller.
 * The last two borrow from the shared test database, which they fetch before the timed loop.
 */
#include <benchmark/benchmark.h>

#include "data/Db.h"
#include "data/people/Face.h"
#include "data/people/FaceCycler.h"
#include "support/data/TestDb.h"
#include "support/data/TestPlatform.h"

namespace kestrova {
namespace {

/// What a launch costs before the first frame.
void loadArchiveAndDatabase(benchmark::State& state) {
    for (auto _ : state) {
        // Both end with the round, so their destruction is timed too.
        const TestPlatform platform;
        const Db db(platform.res);
        benchmark::DoNotOptimize(&db);
    }
}
BENCHMARK(loadArchiveAndDatabase)->Unit(benchmark::kMillisecond);

/// What a change of language costs.
void loadDatabase(benchmark::State& state) {
    const Res& res = testDb().res;
    for (auto _ : state) {
        const Db db(res);
        benchmark::DoNotOptimize(&db);
    }
}
BENCHMARK(loadDatabase)->Unit(benchmark::kMillisecond);

/// Every traveller needs both.
void composeBoothAndDocumentFace(benchmark::State& state) {
    const FaceLib& faceLib = testDb().faceLib;
    FaceCycler cycler(1);
    for (auto _ : state) {
        // Drawn inside the loop, so its cost counts, and both images show the same face.
        const FaceSpec spec = cycler.getNextFaceSpec(true);
        benchmark::DoNotOptimize(faceLib.makeFace(spec, false));
        benchmark::DoNotOptimize(faceLib.makeFace(spec, true));
    }
}
BENCHMARK(composeBoothAndDocumentFace)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrova
