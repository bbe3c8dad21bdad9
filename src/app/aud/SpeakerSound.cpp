/*
 * Follows one play on the platform and moves its volume towards a target over time. A fading stop
 * is a fade to 0 that update completes with a real stop.
 */
#include "app/aud/SpeakerSound.h"

#include <cmath>

#include "app/Num.h"

namespace kestrova {
namespace {

constexpr double kSnapWithin = 0.01;
constexpr double kInaudible = 0.001;

}  // namespace

SpeakerSound::SpeakerSound(PlatformAudio& platformAudio, int playId, AudioCategory category, double volScale,
                           double fadeDuration)
    : platformAudio_(&platformAudio),
      playId_(playId),
      category_(category),
      volScale_(volScale),
      fadeDuration_(fadeDuration) {}

void SpeakerSound::stop(bool fadeOut) {
    if (fadeOut) {
        playState_ = PlayState::STOPPING;
        setVolume(0, true);
    } else {
        playState_ = PlayState::NONE;
        platformAudio_->stop(playId_);
    }
}

void SpeakerSound::update(double dt) {
    ++frameCount_;
    age_ += dt;
    if (volume_ != targetVolume_) stepFade();
    // Stands outside stepFade so that a sound already at volume 0 is stopped too.
    if (playState_ == PlayState::STOPPING && volume_ <= kInaudible) stop(false);

    const double position = platformAudio_->getPlayPosition(playId_);
    // A negative position means that the platform is not playing it; the last good position is
    // kept.
    if (position >= 0) playPosition_ = position;
    isOver_ = position < 0 && frameCount_ > 1;
}

void SpeakerSound::setVolume(double vol, bool fadeTo) {
    targetVolume_ = vol;
    if (fadeTo) {
        fadeStartVolume_ = volume_;
        fadeStartAge_ = age_;
    } else {
        volume_ = vol;
        platformAudio_->setVolume(playId_, volScale_ * volume_);
    }
}

void SpeakerSound::stepFade() {
    // A 4-second fade from 1 to 0 is at 0.75 after one second. A duration of 0 jumps to the
    // target, as there is no time range to scale over.
    volume_ = fadeDuration_ > 0
                  ? Num::lerpScale(age_, fadeStartAge_, fadeStartAge_ + fadeDuration_, fadeStartVolume_, targetVolume_)
                  : targetVolume_;
    if (std::abs(volume_ - targetVolume_) < kSnapWithin) volume_ = targetVolume_;
    platformAudio_->setVolume(playId_, volScale_ * volume_);
}

}  // namespace kestrova
