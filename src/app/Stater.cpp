/*
 * Runs a machine of named states, each with timed functions and properties to animate. `go` exits
 * the old state, records where the new one's properties stand and enters it; `step` then drives
 * the transition, and after that the state's own time. The functions may call `go` themselves, so
 * code that runs after them must read `curState_` afresh or compare `switchCount_`. `curState_`
 * and `snapshotState_` point into `states_`, whose elements must therefore stay in place when it
 * grows.
 */
#include "app/Stater.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "app/Trace.h"

namespace kestrova {

Stater::State& Stater::State::addFunc(TimedFunc when, double time, Action action) {
    funcs_.push_back({when, time, [action = std::move(action)](double) { action(); }});
    needsStep_ = needsStep_ || when == TimedFunc::STEP || when == TimedFunc::AT_STEP;
    return *this;
}

Stater::State& Stater::State::onEnter(Action action) {
    return addFunc(TimedFunc::ENTER, 0, std::move(action));
}

Stater::State& Stater::State::onStep(Action action) {
    return addFunc(TimedFunc::STEP, 0, std::move(action));
}

Stater::State& Stater::State::atStep(double time, Action action) {
    return addFunc(TimedFunc::AT_STEP, time, std::move(action));
}

Stater::State& Stater::State::onInterp(std::function<void(double)> action) {
    // Bypasses `addFunc`, whose wrapper would drop the progress value that this action needs.
    funcs_.push_back({TimedFunc::INTERP, 0, std::move(action)});
    return *this;
}

Stater::State& Stater::State::atInterp(double t, Action action) {
    return addFunc(TimedFunc::AT_INTERP, t, std::move(action));
}

Stater::State& Stater::State::onExit(Action action) {
    return addFunc(TimedFunc::EXIT, 0, std::move(action));
}

Stater::State& Stater::State::addTarget(Property property, Interp interp) {
    targets_.push_back({std::move(property), interp, interp.endValue()});
    return *this;
}

Stater::State& Stater::State::addTarget(Property property, AnimValue value) {
    return addTarget(std::move(property), Interp::LINEAR(value));
}

Stater::State& Stater::State::setInterpDuration(double interpDuration) {
    interpDuration_ = interpDuration;
    return *this;
}

Stater::State& Stater::State::setDuration(double duration, std::optional<std::string> afterStateName) {
    duration_ = duration;
    afterStateName_ = std::move(afterStateName);
    needsStep_ = true;
    return *this;
}

void Stater::State::takeSnapshot() {
    for (Target& target : targets_) target.start = target.property.get();
}

// The loops over the functions go by index, because a function may add another.

void Stater::State::enter(bool fromSnapshot) {
    for (size_t i = 0; i < funcs_.size(); ++i) {
        if (funcs_[i].when == TimedFunc::ENTER) funcs_[i].call(0);
        // Lets the functions bound to a moment fire again on this visit.
        funcs_[i].called = false;
    }
    stepTime_ = 0;
    // An instant entry goes straight to progress 1, and so to the end values; otherwise the
    // properties begin at the recorded ones.
    apply(fromSnapshot, fromSnapshot ? 0 : 1);
}

void Stater::State::step(double dt) {
    // Time advances first, so the functions below are judged by a time that includes this step.
    stepTime_ += dt;
    for (size_t i = 0; i < funcs_.size(); ++i) {
        Func& func = funcs_[i];
        if (func.when == TimedFunc::STEP || (func.when == TimedFunc::AT_STEP && func.takeIfDue(stepTime_))) {
            func.call(0);
        }
    }
}

void Stater::State::exit() {
    // An interrupted transition still gets its final call and any function due by progress 1,
    // before the exit functions run. The properties are left where they stand, and the next state
    // starts from there.
    runInterpFuncs(1);
    for (size_t i = 0; i < funcs_.size(); ++i) {
        if (funcs_[i].when == TimedFunc::EXIT) funcs_[i].call(0);
    }
}

void Stater::State::runInterpFuncs(double interp) {
    for (size_t i = 0; i < funcs_.size(); ++i) {
        Func& func = funcs_[i];
        if (func.when == TimedFunc::INTERP || (func.when == TimedFunc::AT_INTERP && func.takeIfDue(interp))) {
            func.call(interp);
        }
    }
}

void Stater::State::apply(bool fromSnapshot, double interp) {
    // The functions run before the targets are written, so a target has the last word on a
    // property that both set.
    runInterpFuncs(interp);
    for (const Target& target : targets_) {
        target.property.set(target.interp.get(fromSnapshot ? target.start : target.interp.endValue(), interp));
    }
}

Stater::Stater(std::source_location where)
    : debugName_(std::filesystem::path(where.file_name()).stem().string() + std::to_string(where.line())) {}

Stater::State& Stater::addState(std::string name) {
    // A replaced state is only shadowed, since it may be the one that is running.
    State& state = states_.emplace_back(std::move(name));
    // The first state becomes current without being entered: its enter functions wait for a `go`.
    if (!curState_) curState_ = &state;
    return state;
}

Stater::State* Stater::getState(std::string_view name) {
    // Searched from the back, so the latest state of that name is found.
    const auto found = std::find_if(states_.rbegin(), states_.rend(), [&](const State& s) { return s.name_ == name; });
    return found == states_.rend() ? nullptr : &*found;
}

void Stater::go(std::string_view name, bool instant) {
    State* next = getState(name);
    if (!next) {
        Trace::info("Stater", "State not found: {}", name);
        return;
    }
    if (enableDebugTrace) Trace::info("Stater", "{} -> {}", debugName_, name);

    // Counted before any function runs, so that `stepTransition` can tell when one of them has
    // switched.
    ++switchCount_;
    interpCountdown_ = 0;
    curState_->exit();

    if (!instant) {
        // Must come after the exit functions, which may still move a property, and before `enter`,
        // which writes to them.
        next->takeSnapshot();
        snapshotState_ = next;
    }
    curState_ = next;
    next->enter(!instant);

    // Entering may have led on to yet another state, so from here on it is the current one that counts.
    if (!instant) interpCountdown_ = curState_->interpDuration_;
    if (interpCountdown_ == 0) curState_->apply(false, 1);
    if (interpCountdown_ == 0 && !curState_->needsStep_) curState_->apply(false, 1);
}

void Stater::step(double dt) {
    if (!curState_) return;
    // While a transition runs, `stepTime_` stands still, so a state's duration counts from the end
    // of its transition.
    if (interpCountdown_ != 0) {
        stepTransition(dt);
    } else if (curState_->afterStateName_ && curState_->duration_ >= 0 &&
               curState_->stepTime_ >= curState_->duration_) {
        // Leaving takes a step of its own: with a duration of 1 and steps of 0.5, the third step
        // switches.
        go(*curState_->afterStateName_);
    } else {
        curState_->step(dt);
    }
}

void Stater::stepTransition(double dt) {
    // With a duration of 0.5 and steps of 0.25, t is 0, then 0.5; the countdown then reaches 0 and
    // is set to -1, which makes t 3, cut to 1 for the last step.
    const double t = 1 - interpCountdown_ / curState_->interpDuration_;
    const unsigned switchesBefore = switchCount_;
    // The recorded start values count only if they were taken for this state; one entered
    // instantly has none from this visit.
    curState_->apply(snapshotState_ == curState_, std::min(t, 1.0));
    // One of the state's functions has gone elsewhere: the countdown now belongs to that transition.
    if (switchCount_ != switchesBefore) return;

    if (t >= 1) {
        interpCountdown_ = 0;
        // A duration of 0 moves on in the same step that ends the transition, without a step of
        // the state's own.
        if (curState_->duration_ == 0 && curState_->afterStateName_) go(*curState_->afterStateName_);
    } else {
        interpCountdown_ -= dt;
        // 0 means that no transition runs, but this one still has its last step to take.
        if (interpCountdown_ == 0) interpCountdown_ = -1;
    }
}

}  // namespace kestrova
