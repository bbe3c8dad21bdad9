/*
 * Plays one scripted tutorial step: begin stamps the start time and step, called once per frame
 * after that, moves the covers, runs the script's hook and passes its result to the indicator. All
 * timing is measured from the start time, so begin has to come first.
 */
#include "play/day/booth/tutor/TutorLesson.h"

#include <utility>

#include "app/Num.h"
#include "app/aud/Speaker.h"
#include "app/ent/EntEnv.h"
#include "play/day/booth/tutor/TutorCover.h"
#include "play/day/booth/tutor/TutorIndicator.h"

namespace kestrova {

TutorLesson::TutorLesson(EntEnv& env, Script script)
    : env_(env),
      script_(std::move(script)),
      coverLerpDuration_(script_.showCover || script_.hideCover ? kDefaultCoverLerpDuration : 0) {}

double TutorLesson::time() const {
    return env_.clock.time() - startTime_;
}

bool TutorLesson::begin() {
    startTime_ = env_.clock.time();
    if (script_.onBegin) script_.onBegin();
    if (script_.indicator) script_.indicator->showAfterDelay(script_.indicatorInitialDelay);
    if (script_.hideCover) env_.speaker.play("booth-intro");
    // The first step runs at once, so the covers have their starting value in this very frame.
    return step();
}

bool TutorLesson::step() {
    if (script_.showCover) script_.showCover->setCoverT(Num::lerpScale(time(), 0, coverLerpDuration_, 0, 1));
    if (script_.hideCover) script_.hideCover->setCoverT(Num::lerpScale(time(), 0, coverLerpDuration_, 1, 0));

    // Without a cover the lerp duration is 0 and the hook already runs from begin; with one it
    // waits 0.25 seconds.
    if (script_.onStep && time() >= coverLerpDuration_) {
        const TutorLessonStepResult result = script_.onStep(*this);
        // Comes before the return below, so that DONE still hides the picture.
        if (script_.indicator) steerIndicator(result);
        if (result == TutorLessonStepResult::DONE) return false;
    }
    return script_.duration == 0 || time() < script_.duration;
}

void TutorLesson::steerIndicator(TutorLessonStepResult result) {
    TutorIndicator& indicator = *script_.indicator;
    switch (result) {
        case TutorLessonStepResult::RESTART_INDICATOR: indicator.showAfterDelay(kDefaultIndicatorDelay); break;
        case TutorLessonStepResult::CONTINUE: indicator.step(); break;
        case TutorLessonStepResult::DONE: indicator.hide(); break;
    }
}

void TutorLesson::react(Input& input) {
    if (script_.onReact) script_.onReact(input);
}

void TutorLesson::draw(Point hostPos, Drawer& drawer) const {
    if (script_.indicator) script_.indicator->draw(hostPos, drawer);
}

}  // namespace kestrova
