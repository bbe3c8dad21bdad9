#pragma once

#include <memory>
#include <vector>

#include "app/Clock.h"
#include "app/Handler.h"

namespace kestrova {

/// Reports its progress from 0 to exactly 1 over a duration, one step behind the clock, and then its completion.
class Tween {
public:
    using TweenHandler = Handler<double>;
    using CompleteHandler = Handler<>;

    explicit Tween(double duration) : duration_(duration > 0 ? duration : 0) {}

    Tween& onTween(TweenHandler handler);
    Tween& onComplete(CompleteHandler handler);
    bool hasHandler(const TweenHandler& handler) const { return tweenHandler_ == handler; }
    bool hasHandler(const CompleteHandler& handler) const { return completeHandler_ == handler; }

    void step(const Clock& clock);
    /// Calls no handler.
    void stop();

    bool running() const { return running_; }
    double t() const { return t_; }

private:
    bool running_ = true;
    double t_ = 0;
    double duration_;
    TweenHandler tweenHandler_;
    CompleteHandler completeHandler_;
};

/// A list of tweens and timers. Starting one with a method, as in `tween({this, &Door::slide}, 0.5)`, stops the one
/// already running with that method; a lambda never stops another. Handlers may start and stop tweens freely.
/// A returned reference is good until the tween has ended.
class Tweener {
public:
    Tween& add(Tween tween);
    Tween& tween(Tween::TweenHandler handler, double duration);
    /// Calls the handler once, after the duration.
    Tween& timer(Tween::CompleteHandler handler, double duration);

    void stepAll(const Clock& clock);

    /// None of these calls a handler.
    void stopAll();
    void stop(const Tween::TweenHandler& handler);
    void stop(const Tween::CompleteHandler& handler);
    template <class Object, class Owner, class Result, class... Args>
    void stop(Object* object, Result (Owner::*method)(Args...)) {
        stop(Handler<Args...>(object, method));
    }

    /// Stopped tweens count until the next `stepAll`.
    int count() const { return static_cast<int>(allTweens_.size()); }

private:
    std::vector<std::shared_ptr<Tween>> allTweens_;
};

}  // namespace kestrova
