#pragma once

#include <deque>
#include <optional>

#include "data/script/Op.h"

namespace kestrova {

/// Paces operations so that speech can be read: a line holds back everything behind it, and other operations follow
/// one another at once. Times are seconds on the caller's clock.
class OpQue {
public:
    explicit OpQue(double defaultDelay = 0) : defaultDelay_(defaultDelay) {}

    /// The delay counts only behind a speech. In an empty queue the operation is due at the time of the last `pop`.
    void push(OpPtr op, std::optional<double> overrideDelay = std::nullopt);
    /// Puts off everything that is queued.
    void delay(double duration);
    /// The first operation that is due, or null. At time 0 everything is due.
    OpPtr pop(double curTime);
    void clear();

    bool hasItems() const { return !items_.empty(); }
    double lastTimeToPop() const { return items_.empty() ? 0 : items_.back().timeToPop; }
    /// Also true when it is empty.
    bool hasOnlySayOps() const;
    bool hasEnableButtonOp() const;

private:
    struct Item {
        OpPtr op;
        double timeToPop;
    };

    std::deque<Item> items_;
    double defaultDelay_;
    double curTime_ = 0;
};

}  // namespace kestrova
