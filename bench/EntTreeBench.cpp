/*
 * Measures what one frame of an entity tree costs in time and in allocations, where a frame means
 * stepping the tree and then walking all the quads it yields. Twenty groups of 25 entities, 20 ×
 * 25 = 500, hang below the trunk, and they share one image while each has a sprite of its own. The
 * frames of the warm-up run before the timed loop, so neither counter sees them.
 */
#include <memory>

#include <benchmark/benchmark.h>

#include "app/vis/Sprite.h"
#include "support/app/AllocationCounter.h"
#include "support/app/BareTree.h"

namespace kestrova {
namespace {

constexpr int kGroups = 20;
constexpr int kEntitiesPerGroup = 25;
constexpr int kLayers = 4;
/// Until every entity has been everywhere.
constexpr int kWarmUpFrames = 250;

/// Moves, tests for a press and shows a sprite, as a typical entity does.
class Mover : public Ent {
public:
    Mover(Ent& parent, const ImagePtr& image, int index) : Ent(parent), sprite_(std::make_shared<Sprite>(image)) {
        pos.y = index;
        sprite_->layer = index % kLayers;
    }

    // x takes the 201 values from 0 to 200 and starts again, a cycle that the 250 frames of the
    // warm-up cover.
    void update() override { pos.x = pos.x < 200 ? pos.x + 1 : 0; }
    void react(Input& input) override { input.checkPointerJustDown(*this, worldPos(), {0, 0, 8, 8}); }
    void draw(Drawer& drawer) override { drawer.add(worldPos(), sprite_); }

private:
    std::shared_ptr<Sprite> sprite_;
};

void frameOf500Entities(benchmark::State& state) {
    BareTree stage;
    const ImagePtr image = std::make_shared<Image>(8, 8);
    for (int g = 0; g < kGroups; ++g) {
        const auto group = stage.trunk.add<Mover>(image, g);
        // Starts at 1 because the group itself is the first of its 25 entities.
        for (int i = 1; i < kEntitiesPerGroup; ++i) group->add<Mover>(image, i);
    }
    QuadIter quads;
    const auto runFrame = [&] {
        stage.frame();
        for (quads.begin(stage.drawer); quads.hasNext();) benchmark::DoNotOptimize(quads.next().px);
    };
    for (int i = 0; i < kWarmUpFrames; ++i) runFrame();

    size_t allocations = 0;
    for (auto _ : state) {
        const AllocationCounter counter;
        runFrame();
        allocations += counter.count();
    }
    // A plain counter is the sum over all iterations, not a figure per frame.
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(frameOf500Entities)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kestrova
