#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <utility>

#include "app/Interp.h"
#include "app/Property.h"

namespace kestrova {

/// A machine of named states, each of which runs functions and drives properties towards values:
///
///     stater_.addState("open")
///         .setInterpDuration(0.25)
///         .addTarget(prop::y(*sprite_), Interp::BOUNCEBACK(0, 0.1, 1))
///         .addTarget(prop::active(*button_), Interp::STEP(true, 1))
///         .addTarget(openT_, 1)
///         .onEnter([this] { env().speaker.play("shutter-rise"); })
///         .setDuration(3, "closed");
///     stater_.go("closed", true);
///
/// Its owner calls `step` once per frame. A state's function may call `go`; the switch happens inside that call, and
/// the old state's remaining functions run afterwards.
class Stater {
public:
    class State {
    public:
        using Action = std::function<void()>;

        explicit State(std::string name) : name_(std::move(name)) {}

        /// Functions that are due at the same moment run in the order in which they were added.
        State& onEnter(Action action);
        /// In each step once the transition is over.
        State& onStep(Action action);
        /// Once per entry, in the first step in which the state's time reaches `time`.
        State& atStep(double time, Action action);
        /// With the transition's progress whenever the targets are applied, and with 1 when the state is left.
        State& onInterp(std::function<void(double t)> action);
        /// Once per entry, when the transition reaches `t`, or at the latest when the state is left.
        State& atInterp(double t, Action action);
        State& onExit(Action action);

        /// Drives the property along a curve during the transition into this state.
        State& addTarget(Property property, Interp interp);
        /// A number or a point moves linearly; a flag switches half way.
        State& addTarget(Property property, AnimValue value);

        /// The length of the transition into this state.
        State& setInterpDuration(double interpDuration);
        /// How long the state lasts after its transition, and where the machine goes then.
        State& setDuration(double duration, std::optional<std::string> afterStateName = std::nullopt);

        const std::string& name() const { return name_; }
        double interpDuration() const { return interpDuration_; }
        /// Negative when there is no limit.
        double duration() const { return duration_; }
        double stepTime() const { return stepTime_; }

    private:
        friend class Stater;

        enum class TimedFunc { ENTER, INTERP, STEP, AT_STEP, EXIT, AT_INTERP };
        struct Func {
            TimedFunc when;
            double time;
            std::function<void(double)> call;
            bool called = false;

            /// True once per entry, when `now` has reached the function's time.
            bool takeIfDue(double now) { return time <= now && !std::exchange(called, true); }
        };
        struct Target {
            Property property;
            Interp interp;
            AnimValue start;
        };

        State& addFunc(TimedFunc when, double time, Action action);
        void takeSnapshot();
        void enter(bool fromSnapshot);
        void step(double dt);
        void exit();
        void runInterpFuncs(double interp);
        void apply(bool fromSnapshot, double interp);

        std::string name_;
        double interpDuration_ = 0;
        double duration_ = -1;
        std::optional<std::string> afterStateName_;
        bool needsStep_ = false;
        double stepTime_ = 0;
        std::deque<Func> funcs_;
        std::deque<Target> targets_;
    };

    /// Traces every change of state.
    static inline bool enableDebugTrace = false;

    Stater(std::source_location where = std::source_location::current());
    Stater(const Stater&) = delete;
    Stater& operator=(const Stater&) = delete;

    /// Replaces a state of the same name. The first state added becomes current without being entered, yet the first
    /// `go` exits it.
    State& addState(std::string name);
    /// Null when there is none.
    State* getState(std::string_view name);

    /// Leaves the current state and enters the named one, even when they are the same. An unknown name is only traced.
    void go(std::string_view name, bool instant = false);
    void step(double dt);

    /// Null before the first `addState`.
    const State* curState() const { return curState_; }
    /// Empty without a current state.
    std::string_view stateName() const { return curState_ ? std::string_view(curState_->name_) : std::string_view(); }
    bool isInState(std::string_view name) const { return curState_ && curState_->name_ == name; }
    /// Time in the current state, counted from the end of its transition.
    double stateTime() const { return curState_ ? curState_->stepTime_ : 0; }
    bool isInTransition() const { return interpCountdown_ != 0; }
    /// True during a transition and for as long again afterwards.
    bool autoIsInterpolating() const { return curState_ && curState_->stepTime_ < curState_->interpDuration_; }

private:
    void stepTransition(double dt);

    std::deque<State> states_;
    State* curState_ = nullptr;
    /// The state whose targets hold the start values of the latest transition.
    const State* snapshotState_ = nullptr;
    std::string debugName_;
    /// The time left in the transition; 0 outside one.
    double interpCountdown_ = 0;
    unsigned switchCount_ = 0;
};

}  // namespace kestrova
