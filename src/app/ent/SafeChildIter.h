#pragma once

#include <algorithm>

#include "app/ent/Ent.h"

namespace kestrova {

/// Walks an entity's children by index, and survives any change to the list. It picks its next index before it hands
/// out a child, so a child that removes itself in a forward walk makes it skip the following one.
class SafeChildIter {
public:
    static SafeChildIter forward(const Ent& ent) { return {ent, false}; }
    static SafeChildIter reverse(const Ent& ent) { return {ent, true}; }

    bool hasNext() const { return index_ >= 0; }

    /// Null when the list has shrunk past the index.
    Ent* next() {
        Ent* child = index_ >= 0 && index_ < count() ? ent_.children()[index_].get() : nullptr;
        index_ = nextIndex(index_);
        return child;
    }

private:
    SafeChildIter(const Ent& ent, bool rev) : ent_(ent), rev_(rev), index_(nextIndex(rev ? count() : -1)) {}

    int count() const { return static_cast<int>(ent_.children().size()); }

    int nextIndex(int curIndex) const {
        if (rev_) return std::min(curIndex, count()) - 1;
        return curIndex + 1 < count() ? curIndex + 1 : -1;
    }

    const Ent& ent_;
    bool rev_;
    int index_;
};

}  // namespace kestrova
