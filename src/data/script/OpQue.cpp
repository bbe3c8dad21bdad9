/*
 * Keeps operations in arrival order, each stamped on entry with its due time. A push builds that
 * time on the item at the back, so due times follow the queue order as long as delays are not
 * negative.
 */
#include "data/script/OpQue.h"

#include <algorithm>
#include <utility>

namespace kestrova {

void OpQue::push(OpPtr op, std::optional<double> overrideDelay) {
    constexpr double kGapBehindSilentOp = 0.001;

    double due = curTime_;
    if (!items_.empty()) {
        const Item& last = items_.back();
        // With a default delay of 2, the item behind a speech due at 10 is due at 12, and one
        // behind a silent operation due at 12 at 12.001.
        due = last.timeToPop + (last.op->as<Op::Say>() ? overrideDelay.value_or(defaultDelay_) : kGapBehindSilentOp);
    }
    items_.push_back({std::move(op), due});
}

void OpQue::delay(double duration) {
    for (Item& item : items_) item.timeToPop += duration;
}

OpPtr OpQue::pop(double curTime) {
    curTime_ = curTime;
    const auto due =
        std::ranges::find_if(items_, [&](const Item& item) { return curTime == 0 || item.timeToPop <= curTime; });
    if (due == items_.end()) return nullptr;
    OpPtr op = std::move(due->op);
    items_.erase(due);
    return op;
}

void OpQue::clear() {
    items_.clear();
    curTime_ = 0;
}

bool OpQue::hasOnlySayOps() const {
    return std::ranges::all_of(items_, [](const Item& item) { return item.op->as<Op::Say>() != nullptr; });
}

bool OpQue::hasEnableButtonOp() const {
    return std::ranges::any_of(items_, [](const Item& item) { return item.op->as<Op::EnableButton>() != nullptr; });
}

}  // namespace kestrova
