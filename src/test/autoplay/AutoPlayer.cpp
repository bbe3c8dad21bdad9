/*
 * Plays one route by joining a queue of steps with the synthetic hand. For each update of the
 * game, `stepAndGetInput` obeys the host's abort and pause keys, starts a new step only when the
 * hand is idle, and returns either the hand's input or the host's. `wantFastForward` then tells
 * the caller whether to update again in the same frame. `fastForwardStop_` is also the state of
 * that hurry: it is set while fast-forward lasts and emptied when it ends.
 */
#include "test/autoplay/AutoPlayer.h"

#include "app/ent/Input.h"
#include "play/Bootstrap.h"
#include "play/day/Day.h"
#include "test/autoplay/AutoTraveler.h"
#include "test/autoplay/CaptureWorker.h"

namespace kestrova {
namespace {

constexpr double kHurriedMusicVolume = 0.05;
constexpr double kWatchedVolume = 0.1;

}  // namespace

AutoPlayerSenses::AutoPlayerSenses(Bootstrap& bootstrap, const AutoRoute& autoRoute)
    : env(bootstrap, autoRoute), autoInput(Rect(0, 0, bootstrap.layout.kPixelWidth, bootstrap.layout.kPixelHeight)) {}

// `AutoPlayerSenses` has to come before `AutoQueue` among the bases, because the queue is given
// its `env` and `autoInput`.
AutoPlayer::AutoPlayer(Bootstrap& bootstrap, const ScreenFlash& screenFlash, const AutoRoute& autoRoute,
                       const AutoPlan& autoPlan)
    : AutoPlayerSenses(bootstrap, autoRoute),
      AutoQueue(env, autoInput),
      bootstrap_(bootstrap),
      screenFlash_(screenFlash),
      audit_(bootstrap.layout, autoPlan.auditKinds),
      fastForwardStop_(autoPlan.fastForwardStop),
      startingFacts_(autoPlan.facts),
      monitorStashGeneration_(autoPlan.testStash) {
    bootstrap.settings.setSoundVolume(0);
    bootstrap.settings.setMusicVolume(kHurriedMusicVolume);
    bootstrap.settings.setEndlessUnlocked(true);
    setSteps(makeFirstSteps(autoPlan.skipToDay));
}

AutoPlayer::~AutoPlayer() = default;

std::vector<AutoStepPlayer> AutoPlayer::makeFirstSteps(int skipToDay) const {
    using namespace player_step;
    using basic_step::ClickButton;
    // With a day to skip to, the title and menu steps are left out, even for an endless route.
    if (skipToDay >= 1) return {SkipToDay{skipToDay}, ProcessDay{}};

    const basic_step::Input skipTitleRise{gesture::Click{0, Point(env.layout.kPixelWidth / 2, 5)}};
    const basic_step::WaitFrames settle{2};
    std::vector<AutoStepPlayer> steps{WaitForScreen{ScreenClass::TitleScreen}, skipTitleRise, settle};
    if (const AutoRoute& route = env.autoRoute; route.isEndless()) {
        // The course and style ids are dereferenced unchecked, so an endless route must have both.
        steps.insert(steps.end(), {ClickButton{"endless"}, WaitForScreen{ScreenClass::EndlessScreen},
                                   ClickButton{*route.endlessCourseId}, settle, ClickButton{*route.endlessStyleId},
                                   settle, ClickButton{"play"}, ProcessDay{}});
    } else {
        steps.insert(steps.end(), {ClickButton{"story"}, WaitForScreen{ScreenClass::LoadScreen},
                                   DragLoadScreenNewButtonOnscreen{}, ClickButton{"new-root"},
                                   WaitForScreen{ScreenClass::IntroScreen}, ClickThroughIntro{}, ProcessNews{}});
    }
    return steps;
}

Input& AutoPlayer::stepAndGetInput(Input& inputFromHost) {
    if (inputFromHost.getKeyJustDown(Key::AUTOPLAY_ABORT)) {
        abort();
    } else if (inputFromHost.getKeyJustDown(Key::AUTOPLAY_PAUSE)) {
        // Pausing gives up fast-forward for good, so that the game goes on at normal speed when
        // the pause ends.
        fastForwardStop_.reset();
        paused_ = !paused_;
    } else if (!autoInput.running() && !paused_ && !runNextStep()) {
        captureWorker.reset();
        return inputFromHost;
    }
    // The hand is not stepped during a pause, so a gesture stops at its current frame and goes on
    // from there later. Meanwhile the host's input reaches the game.
    if (paused_) return inputFromHost;

    Input& input = autoInput.stepAndGetInput();
    // Only notes the wish. The frame is taken in `checkCapture`, after the game has handled this
    // press or release.
    if (captureWorker && autoInput.hasAnyPointerJustUpOrJustDown()) wantCaptureThisFrame_ = true;
    return input;
}

// More than a query: the first call that finds the stop reached may pause the player, changes both
// volumes and empties the stop. Later calls then return false.
bool AutoPlayer::wantFastForward() {
    if (!fastForwardStop_) return false;
    if (!hasReached(*fastForwardStop_)) return true;
    if (fastForwardStop_->pause) paused_ = true;
    bootstrap_.settings.setSoundVolume(kWatchedVolume);
    bootstrap_.settings.setMusicVolume(kWatchedVolume);
    fastForwardStop_.reset();
    return false;
}

// A condition that is not set is passed over, so a stop without any is reached at once. The day
// must be equal, not merely reached: with day 3 and `attack`, the border must be busy on day 3
// itself.
bool AutoPlayer::hasReached(const FastForwardStop& stop) const {
    if (stop.screenClass && !isOn(*stop.screenClass)) return false;
    if (stop.dayId && *stop.dayId != env.getDayId()) return false;
    if (stop.travelerNum && *stop.travelerNum != env.getTravelerNum()) return false;
    if (stop.travelerId && *stop.travelerId != env.getTravelerId()) return false;
    if (stop.attack && !env.isBusyWithBorder()) return false;
    return !stop.sentryError || env.hasSentryError();
}

void AutoPlayer::draw(Drawer& drawer) {
    if (!aborted()) autoInput.draw(drawer);
}

void AutoPlayer::checkCapture() {
    if (!wantCaptureThisFrame_ || !captureWorker) return;
    // Cleared before the frame is added, so that each wish gives one frame. The callback draws the
    // hand's trail into it.
    wantCaptureThisFrame_ = false;
    captureWorker->addFrame(env.trunk(), [this](Drawer& drawer) { draw(drawer); });
}

// May be called only once a story state exists, since the pointer is used unchecked.
void AutoPlayer::applyStartingFacts() {
    for (const auto& [path, value] : startingFacts_) bootstrap_.storyState()->facts.setValueText(path, value);
    wantApplyStartingFacts_ = false;
}

void AutoPlayer::abort() {
    AutoQueue::abort();
    if (captureWorker) captureWorker->close();
}

std::vector<std::string> AutoPlayer::status() const {
    std::vector<std::string> lines{fmt::format("{} ({})", env.autoRoute.id, env.autoRoute.num),
                                   AutoQueue::status().front()};
    if (cur()) {
        // Must come before the lines added below, while the last line is still the status of the
        // queue. The day's id is put in front of it.
        if (const Day* day = env.getDay()) lines.back() = fmt::format("{} / {}", day->id, lines.back());
        const auto* processing = std::get_if<player_step::ProcessDay_ProcessTraveler>(&*cur());
        if (processing && env.hasBooth()) lines.push_back(processing->autoTraveler->status().front());
        if (paused_) lines.emplace_back("PAUSED");
    }
    // Stands outside the block above, so errors are shown even when no step is current.
    if (auto errors = env.getSentryErrorMessages()) lines.push_back(std::move(*errors));
    return lines;
}

}  // namespace kestrova
