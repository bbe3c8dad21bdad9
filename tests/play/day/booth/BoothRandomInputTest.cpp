// Seeded random presses, drags and keys. KESTROVA_RANDOM_FRAMES makes the run longer, for the sanitizers.

#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "app/ArrayUtil.h"
#include "app/Num.h"
#include "app/ent/Input.h"
#include "play/day/booth/inspect/InspectUi.h"
#include "play/day/booth/stamp/PullChain.h"
#include "play/day/booth/stamp/Stamp.h"
#include "play/ui/Button.h"
#include "support/test/BoothStage.h"

namespace kestrova {
namespace {

/// Up to three fingers that wander between the things in the booth, pressing and letting go as they please.
class RandomHands {
public:
    RandomHands(BoothStage& stage, int seed)
        : stage_(stage), rand_(seed), input_(Rect(0, 0, stage.layout().kPixelWidth, stage.layout().kPixelHeight)) {}

    bool chance(double probability) { return rand_.random() < probability; }

    Input& step() {
        for (int id = 0; id < (stage_.layout().touch ? HostState::kPointerCount : 1); ++id) moveFinger(id);
        for (Key key : {Key::TAB, Key::SPACE, Key::ENTER, Key::LEFT, Key::RIGHT}) state_.keyDowns[key] = chance(0.004);
        input_.update(state_);
        return input_;
    }

private:
    void moveFinger(int id) {
        HostPointer& finger = state_.hostPointers[id];
        finger.fromTouch = stage_.layout().touch;
        if (finger.down) {
            finger.worldPos.lerpTo(targets_[id], 0.4).round();
            finger.down = !chance(0.2);
        } else if (chance(id == 0 ? 0.3 : 0.02)) {
            finger.down = true;
            if (!chance(0.15)) finger.worldPos = pickPoint();
            targets_[id] = chance(0.4) ? finger.worldPos : pickPoint();
        }
    }

    Point pickPoint() {
        std::vector<Rect> areas{stage_.layout().booth, stage_.layout().booth, stage_.inWorld(stage_.layout().wall)};
        for (const auto& paper : stage_.booth().papers()) areas.push_back(paper->deskItem->worldRect());
        for (const Button* button : stage_.findAll<Button>()) areas.push_back(button->worldRect());
        for (const Stamp* stamp : stage_.findAll<Stamp>()) areas.push_back(stamp->worldRect());
        const auto around = [](Point point) { return Rect(point.x, point.y, 0, 0).expanded(4, 4); };
        if (const auto* chain = stage_.find<PullChain>()) areas.push_back(around(chain->ringCenter()));
        if (const auto* inspect = stage_.booth().inspectUi())
            areas.push_back(around(inspect->autoGetOpenButtonCenter()));

        const Rect area = *ArrayUtil::getRandomItem(areas, rand_);
        return (area.xy() + area.size() * Point::random(rand_)).floored();
    }

    BoothStage& stage_;
    Rand rand_;
    Input input_;
    HostState state_;
    std::array<Point, HostState::kPointerCount> targets_;
};

/// Keeps travellers coming and going, and offers what random hands would hardly ever earn.
void keepTheDayMoving(BoothStage& stage, RandomHands& hands) {
    Booth& booth = stage.booth();
    if (booth.autoIsEmpty() && hands.chance(0.05)) stage.sendIn();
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
    const char* wantedFrames = std::getenv("KESTROVA_RANDOM_FRAMES");
    const int frameCount = wantedFrames ? Num::parseInt(wantedFrames) : 3000;

    for (const int day : {1, 13, 24}) {
        SCOPED_TRACE(day);
        BoothStage stage({.kind = GetParam(), .day = day, .travelers = {"FILL_HARD"}, .seed = day});
        stage.day().durationInMinutes = frameCount;
        for (Upgrade upgrade : StoryState::getValidUpgrades(stage.bootstrap.storyState()->upgradeSet())) {
            stage.bootstrap.storyState()->giveUpgrade(upgrade);
        }

        RandomHands hands(stage, day);
        for (int frame = 0; frame < frameCount; ++frame) {
            keepTheDayMoving(stage, hands);
            if (frame == frameCount - 200) stage.booth().goBusyWithBorder();
            stage.update(hands.step());
            stage.draw();
            ASSERT_NO_FATAL_FAILURE(expectSoundDesk(stage)) << "Frame " << frame;
        }
        EXPECT_GE(stage.engine().numTravelers, frameCount / 1500);
    }
}

}  // namespace
}  // namespace kestrova
