// Seeded random presses, drags and keys. KESTROVA_RANDOM_FRAMES makes the run longer, for the sanitizers.

#include <cmath>

#include <gtest/gtest.h>

#include "support/test/BoothStage.h"
#include "support/test/RandomHands.h"

namespace kestrova {
namespace {

/// Keeps travellers coming and going, and offers what random hands would hardly ever earn.
void keepTheDayMoving(BoothStage& stage, RandomHands& hands) {
    // Runs once a frame, so the chances are per frame: 0.002 means about once in 500 frames. They
    // are drawn from the same hands as the input, so adding or moving a draw changes the rest of
    // the run.
    Booth& booth = stage.booth();
    if (booth.autoIsEmpty() && hands.chance(0.05)) stage.sendIn();
    // Tools, stamps and departures make sense only with somebody at the window, so the other
    // states get random input alone.
    if (!booth.autoIsWorking()) return;
    for (const char* command : {"Search", "Fingerprint", "Detain"}) {
        if (hands.chance(0.002)) stage.engine().applyOps({Op::make(Op::EnableButton{command})});
    }
    if (hands.chance(0.004))
        booth.debugStampAll(hands.chance(0.5) ? StampApprovalKind::APPROVED : StampApprovalKind::DENIED);
    if (hands.chance(0.003)) booth.debugGiveAll();
    if (hands.chance(0.001)) stage.engine().applyOps({Op::make(Op::EnableButton{"Leave Left"})});
}

void expectSoundDesk(BoothStage& stage) {
    const Booth& booth = stage.booth();
    // The booth's papers, the engine's papers and the drawn children must stay in step. A paper
    // added to or removed from just one of them shows up here in the same frame.
    ASSERT_EQ(booth.papers().size(), booth.engine().enginePapers().size());
    ASSERT_EQ(booth.papers().size(), booth.papersRootEnt().children().size());
    for (const auto& paper : booth.papers()) {
        const Point pos = paper->deskItem->pos;
        ASSERT_TRUE(std::isfinite(pos.x) && std::isfinite(pos.y)) << paper->idWithIndex;
    }
}

class BoothRandomInput : public testing::TestWithParam<PlatformKind> {};

INSTANTIATE_TEST_SUITE_P(, BoothRandomInput, testing::ValuesIn(kAllPlatformKinds), layoutName);

TEST_P(BoothRandomInput, LeavesTheBoothSoundAndWorking) {
    const int frameCount = randomFrameCount(3000);

    for (const int day : {1, 13, 24}) {
        SCOPED_TRACE(day);
        BoothStage stage({.kind = GetParam(), .day = day, .travelers = {"FILL_HARD"}, .seed = day});
        // As many minutes as there are frames, so the day cannot run out before the input does.
        stage.day().durationInMinutes = frameCount;
        for (Upgrade upgrade : StoryState::getValidUpgrades(stage.bootstrap.storyState()->upgradeSet())) {
            stage.bootstrap.storyState()->giveUpgrade(upgrade);
        }

        RandomHands hands(stage.layout(), day);
        for (int frame = 0; frame < frameCount; ++frame) {
            keepTheDayMoving(stage, hands);
            // Leaves the attack for the last 200 frames, from frame 2800 of 3000, so most of the
            // run has travellers.
            if (frame == frameCount - 200) stage.booth().goBusyWithBorder();
            stage.update(hands.step(stage.root()));
            stage.draw();
            // A fatal failure inside the helper would end only the helper; this stops the run at
            // the first bad frame.
            ASSERT_NO_FATAL_FAILURE(expectSoundDesk(stage)) << "Frame " << frame;
        }
        // The division drops the remainder: 3000 frames need at least 2 travellers, and fewer than
        // 1500 need none.
        EXPECT_GE(stage.engine().numTravelers, frameCount / 1500);
    }
}

}  // namespace
}  // namespace kestrova
