/*
 * Runs timed handlers: each `stepAll` steps the tweens in the list and erases those that have
 * ended. Stopping by handler only marks a tween, so the list keeps its order while handlers run.
 */
#include "app/Tweener.h"

#include <algorithm>
#include <utility>

namespace kestrova {
namespace {

void stopThoseWith(const std::vector<std::shared_ptr<Tween>>& tweens, const auto& handler) {
    // An empty handler must not be compared with the empty ones that tweens and timers carry.
    if (!handler) return;
    for (const auto& tween : tweens) {
        if (tween->hasHandler(handler)) tween->stop();
    }
}

}  // namespace

Tween& Tween::onTween(TweenHandler handler) {
    tweenHandler_ = std::move(handler);
    return *this;
}

Tween& Tween::onComplete(CompleteHandler handler) {
    completeHandler_ = std::move(handler);
    return *this;
}

void Tween::step(const Clock& clock) {
    if (!running_) return;
    // Reports before advancing: at a duration of 1 and steps of 0.4 the handler gets 0, 0.4, 0.8
    // and then 1, capped from 1.2.
    if (tweenHandler_) tweenHandler_(std::min(t_, 1.0));
    if (t_ >= 1) {
        running_ = false;
        if (completeHandler_) completeHandler_();
    } else {
        t_ = duration_ == 0 ? 1 : t_ + clock.dt() / duration_;
    }
}

void Tween::stop() {
    t_ = 1;
    running_ = false;
}

Tween& Tweener::add(Tween tween) {
    return *allTweens_.emplace_back(std::make_shared<Tween>(std::move(tween)));
}

Tween& Tweener::tween(Tween::TweenHandler handler, double duration) {
    // Must come before `add`, or the new tween would be stopped too.
    stop(handler);
    return add(Tween(duration)).onTween(std::move(handler));
}

Tween& Tweener::timer(Tween::CompleteHandler handler, double duration) {
    stop(handler);
    return add(Tween(duration)).onComplete(std::move(handler));
}

void Tweener::stepAll(const Clock& clock) {
    for (size_t i = 0; i < allTweens_.size();) {
        // This copy keeps the tween alive if its handler clears the list.
        const std::shared_ptr<Tween> tween = allTweens_[i];
        // Noted before the step, so a tween added by the last one's handler waits for the next
        // call.
        const bool wasLast = i + 1 == allTweens_.size();
        tween->step(clock);

        // After `stopAll` in a handler, the slot is gone or holds a tween started since.
        const bool listWasCleared = i >= allTweens_.size() || allTweens_[i] != tween;
        if (listWasCleared) return;
        if (tween->running()) {
            ++i;
        } else {
            allTweens_.erase(allTweens_.begin() + static_cast<std::ptrdiff_t>(i));
        }
        if (wasLast) return;
    }
}

void Tweener::stopAll() {
    for (const auto& tween : std::exchange(allTweens_, {})) tween->stop();
}

void Tweener::stop(const Tween::TweenHandler& handler) {
    stopThoseWith(allTweens_, handler);
}

void Tweener::stop(const Tween::CompleteHandler& handler) {
    stopThoseWith(allTweens_, handler);
}

}  // namespace kestrova
