#pragma once

#include "app/ent/Ent.h"
#include "play/day/booth/desk/DeskItem.h"

namespace kestrova {

/// Walks the desk items among an entity's children, as in `for (DeskItem& item : DeskItemIter::reverse(parent))`. The
/// children must not change meanwhile. A null parent has none.
class DeskItemIter {
public:
    struct End {};

    /// From the bottom of the pile to its top.
    static DeskItemIter forward(const Ent* parent) { return {parent, -1, 1}; }
    static DeskItemIter reverse(const Ent* parent) { return {parent, childCount(parent), -1}; }

    DeskItemIter begin() const { return *this; }
    End end() const { return {}; }
    bool operator==(End) const { return item_ == nullptr; }
    DeskItem& operator*() const { return *item_; }

    DeskItemIter& operator++() {
        item_ = nullptr;
        while (!item_ && (index_ += step_) >= 0 && index_ < childCount(parent_)) {
            item_ = DeskItem::from(*parent_->children()[index_]);
        }
        return *this;
    }

    /// The first that passes the test, or null.
    template <class Test>
    DeskItem* find(const Test& test) const {
        for (DeskItem& item : *this) {
            if (test(item)) return &item;
        }
        return nullptr;
    }

private:
    DeskItemIter(const Ent* parent, int index, int step) : parent_(parent), index_(index), step_(step) { ++*this; }

    static int childCount(const Ent* parent) { return parent ? static_cast<int>(parent->children().size()) : 0; }

    const Ent* parent_;
    int index_;
    int step_;
    DeskItem* item_ = nullptr;
};

}  // namespace kestrova
