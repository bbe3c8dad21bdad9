#include <benchmark/benchmark.h>

#include "app/Clock.h"
#include "support/app/AllocationCounter.h"
#include "support/test/BoothStage.h"

namespace kestrova {
namespace {

/// A traveller waits at the window while six papers lie open.
void boothFrame(benchmark::State& state, PlatformKind kind, bool withDrawing) {
    BoothStage stage({.kind = kind, .day = 13, .travelers = {"BARGEMAN"}});
    stage.call();
    Point deskOffset(4, 4);
    for (const auto& paper : Booth::PaperList(stage.booth().papers())) {
        stage.open(paper->idWithIndex, deskOffset);
        deskOffset += Point(24, 6);
    }
    stage.wait(20);
    stage.draw();

    // Time all but stands still, so that the day outlasts the measurement and no breath starts a sound.
    Clock::fixedFrameDelta = 1e-9;
    size_t allocations = 0;
    for (auto _ : state) {
        const AllocationCounter counter;
        stage.frame();
        if (withDrawing) {
            for (QuadIter& quads = stage.draw(); quads.hasNext();) benchmark::DoNotOptimize(quads.next().px);
        }
        allocations += counter.count();
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["papers"] = static_cast<double>(stage.booth().papers().size());
}
BENCHMARK_CAPTURE(boothFrame, desktopUpdate, PlatformKind::DESKTOP, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(boothFrame, desktopUpdateAndDraw, PlatformKind::DESKTOP, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(boothFrame, phoneUpdate, PlatformKind::PHONE, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(boothFrame, phoneUpdateAndDraw, PlatformKind::PHONE, true)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kestrova
