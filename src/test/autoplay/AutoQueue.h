#pragma once

#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/Trace.h"
#include "test/autoplay/AutoEnv.h"
#include "test/autoplay/AutoInput.h"
#include "test/autoplay/AutoSteps.h"

namespace kestrova {

/// Starts the step's gesture. A click on a button that does not exist is dropped when the screen that it was queued on
/// has gone since, and throws otherwise.
void runStepBasic(const AutoStepBasic& step, const AutoEnv& env, AutoInput& autoInput);

/// A list of small steps, run one to an update. A step may start one gesture, and may queue others, which go ahead of
/// all that were waiting. To wait or to repeat, it queues itself. Nothing here ever times out.
template <class Step>
class AutoQueue {
public:
    /// Both must outlive the queue.
    AutoQueue(AutoEnv& env, AutoInput& autoInput) : env_(env), autoInput_(autoInput) {}
    AutoQueue(const AutoQueue&) = delete;
    AutoQueue& operator=(const AutoQueue&) = delete;
    virtual ~AutoQueue() = default;

    /// False when there was none. Call it only while no gesture is running.
    bool runNextStep() {
        if (steps_.empty()) {
            cur_.reset();
            return false;
        }
        cur_ = std::move(steps_.front());
        steps_.erase(steps_.begin());
        queueing_.clear();
        if (Trace::enabled) traceCurrentStep();
        runStep(*cur_);
        steps_.insert(steps_.begin(), std::move_iterator(queueing_.begin()), std::move_iterator(queueing_.end()));
        queueing_.clear();
        return true;
    }

    /// Replaces the steps that are waiting.
    void setSteps(std::vector<Step> steps) { steps_ = std::move(steps); }
    void clearSteps() { steps_.clear(); }

    virtual void abort() {
        clearSteps();
        aborted_ = true;
    }

    bool aborted() const { return aborted_; }
    bool isDone() const { return !cur_ && steps_.empty(); }
    /// The step that is running or ran last; none once the queue has run dry.
    const std::optional<Step>& cur() const { return cur_; }
    virtual std::vector<std::string> status() const { return {cur_ ? toString(*cur_) : "DONE"}; }

protected:
    virtual void runStep(const Step& step) = 0;

    template <class... Steps>
    void queue(Steps&&... steps) {
        (noteScreen(queueing_.emplace_back(std::forward<Steps>(steps))), ...);
    }

    /// Has the current step run again, after whatever it has queued so far.
    void requeue() { queueing_.push_back(*cur_); }

    /// Both start the gesture, and give false when there is none.
    bool perform(const AutoEnv::NextDrag& drag, bool dragHold = true) {
        if (drag) autoInput_.run(drag->toInputAction(0, dragHold));
        return drag.has_value();
    }
    bool click(std::optional<Point> worldPos) { return perform(DeskItemDrag::click(worldPos)); }

    /// Carries a task on: the current step comes back for as long as there is a gesture to make.
    void repeatWhile(const AutoEnv::NextDrag& drag) {
        if (perform(drag)) requeue();
    }

    AutoEnv& env_;
    AutoInput& autoInput_;

private:
    /// A click remembers the screen on which it was decided.
    void noteScreen(Step& step) const {
        auto* basic = std::get_if<AutoStepBasic>(&step);
        auto* click = basic ? std::get_if<basic_step::ClickButton>(basic) : nullptr;
        if (click && !click->queuedOn) click->queuedOn = env_.getCurGameScreen();
    }

    /// A step that only waits would fill the trace, so one that repeats is written once.
    void traceCurrentStep() {
        std::string text = toString(*cur_);
        if (text != lastTraced_) Trace::info("AutoQueue", "{}", text);
        lastTraced_ = std::move(text);
    }

    std::optional<Step> cur_;
    std::vector<Step> steps_;
    std::vector<Step> queueing_;
    std::string lastTraced_;
    bool aborted_ = false;
};

}  // namespace kestrova
