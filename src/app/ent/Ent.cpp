/*
 * Keeps a tree of entities in which a parent owns its children through shared pointers and a child
 * points back with a plain one. `add` opens a Birth over fresh storage; the Ent constructor claims
 * ownership from it and joins the parent before the derived constructor's body runs. Membership
 * changes through addChild and detachChild, which keep parent_, hasTrunk_ and children_ in step. A
 * removed entity leaves the list at once, but while there is a trunk the shared Tree holds on to
 * it.
 */
#include "app/ent/Ent.h"

#include <algorithm>

#include "app/Failure.h"
#include "app/Tweener.h"
#include "app/TypeName.h"

namespace kestrova {
namespace {

uint32_t nextGuid = 1;

}  // namespace

thread_local Ent::Birth* Ent::Birth::current_ = nullptr;

// Births nest when a constructor adds children of its own. outer_ keeps the enclosing one, which
// the destructor puts back even when that constructor throws.
Ent::Birth::Birth(std::shared_ptr<void> owner, std::span<const std::byte> memory)
    : outer_(std::exchange(current_, this)), owner_(std::move(owner)), memory_(memory) {}

Ent::Birth::~Birth() {
    current_ = outer_;
}

std::shared_ptr<Ent> Ent::Birth::claim(Ent& ent) {
    // The subtraction is unsigned, so an address below the block wraps to a huge number and one
    // comparison tests both ends. The owner is handed out once, so a second Ent inside the same
    // block, such as a member, is refused.
    const bool expected = current_ && current_->owner_ &&
                          reinterpret_cast<uintptr_t>(&ent) - reinterpret_cast<uintptr_t>(current_->memory_.data()) <
                              current_->memory_.size();
    if (!expected) throw Failure("An entity must be made by its parent's add()");
    return std::shared_ptr<Ent>(std::exchange(current_->owner_, nullptr), &ent);
}

Ent::Ent(Ent& parent, std::string name) : name(std::move(name)), guid_(nextGuid++), tree_(parent.tree_) {
    const std::shared_ptr<Ent> owned = Birth::claim(*this);
    self_ = owned;
    parent.addChild(*this);
}

Ent::Ent(std::shared_ptr<Tree> tree) : hasTrunk_(true), guid_(nextGuid++), tree_(std::move(tree)) {}

Ent::~Ent() {
    // Only an entity whose constructor has thrown can die while it still has a parent.
    if (parent_) parent_->detachChild(parent_->getChildIndex(*this));
    // Children that are still held elsewhere must not go on pointing at a dead parent.
    releaseChildren();
}

EntEnv& Ent::env() const {
    if (!tree_->env) throw Failure("No environment for " + debugName());
    return *tree_->env;
}

Tweener& Ent::tweener() {
    if (!tweener_) tweener_ = std::make_unique<Tweener>();
    return *tweener_;
}

std::string Ent::debugName() const {
    // During construction typeid gives the class whose constructor is running, not yet the final
    // one.
    return name + " (" + typeName(typeid(*this)) + ")";
}

bool Ent::activeInTree() const {
    return active() && (!parent_ || parent_->activeInTree());
}

Rect Ent::worldRect() const {
    return localRect().translated(worldPos());
}

Rect Ent::localRect() const {
    return {0, 0, width(), height()};
}

Point Ent::convertLocalToParent(Point point) const {
    return point + pos;
}

Point Ent::convertLocalToWorld(Point point) const {
    return point + worldPos();
}

Point Ent::convertWorldToLocal(Point point) const {
    return point - worldPos();
}

Trunk* Ent::trunk() const {
    return hasTrunk_ ? tree_->trunk : nullptr;
}

int Ent::getChildIndex(const Ent& child) const {
    const auto found = std::ranges::find(children_, &child, &std::shared_ptr<Ent>::get);
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

Ent* Ent::findDescendantEnt(uint32_t findGuid) {
    if (guid_ == findGuid) return this;
    for (const auto& child : children_) {
        if (Ent* found = child->findDescendantEnt(findGuid)) return found;
    }
    return nullptr;
}

bool Ent::addChild(Ent& ent) {
    std::shared_ptr<Ent> owned = ent.self_.lock();
    // self_ is empty for an entity made from a Tree, so a root cannot become a child.
    if (!owned || ent.parent_ == this) return false;
    for (const Ent* ancestor = this; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == &ent) return false;
    }
    // This must come before the fields are set, because detaching clears parent_ and hasTrunk_.
    // `owned` keeps the entity alive meanwhile.
    ent.removeFromParent();
    children_.push_back(std::move(owned));
    ent.parent_ = this;
    ent.hasTrunk_ = hasTrunk_;
    if (ent.tree_ != tree_) ent.joinTree(tree_);
    return true;
}

bool Ent::removeChild(Ent& ent) {
    if (ent.parent_ != this) return false;
    std::shared_ptr<Ent> removed = detachChild(getChildIndex(ent));
    // Without a trunk the reference is dropped on return, which may destroy the entity.
    if (tree_->trunk) tree_->removed.push_back(std::move(removed));
    return true;
}

bool Ent::removeFromParent() {
    return parent_ && parent_->removeChild(*this);
}

void Ent::orderChildToBeginning(Ent& ent) {
    moveChild(requireChildIndex(ent), 0);
}

void Ent::orderChildToEnd(Ent& ent) {
    moveChild(requireChildIndex(ent), static_cast<int>(children_.size()) - 1);
}

void Ent::orderChildAfter(Ent& child, Ent& beforeEnt) {
    requireChildren(child, beforeEnt);
    const int from = getChildIndex(child);
    const int anchor = getChildIndex(beforeEnt);
    // Taking out a child that stood before the anchor shifts the anchor down by one. In A B C D,
    // putting A after C moves 0 to 2 and gives B C A D; putting D after B moves 3 to 2 and gives A
    // B D C.
    moveChild(from, from > anchor ? anchor + 1 : anchor);
}

void Ent::orderChildBefore(Ent& child, Ent& afterEnt) {
    requireChildren(child, afterEnt);
    const int from = getChildIndex(child);
    const int anchor = getChildIndex(afterEnt);
    moveChild(from, from < anchor ? anchor - 1 : anchor);
}

void Ent::sortChildren(const std::function<bool(const Ent&, const Ent&)>& goesFirst) {
    // An insertion sort, because std::stable_sort allocates and callers sort nearly sorted lists every frame.
    for (int i = 1; i < static_cast<int>(children_.size()); ++i) {
        int place = i;
        while (place > 0 && goesFirst(*children_[i], *children_[place - 1])) --place;
        // Children before i are sorted already. The scan stops at the first one that child i need
        // not precede, so equals keep their order and a child in place costs one comparison.
        moveChild(i, place);
    }
}

void Ent::joinTree(const std::shared_ptr<Tree>& tree) {
    tree_ = tree;
    for (const auto& child : children_) child->joinTree(tree);
}

// Needs a valid index. The child keeps its tree_, which is why env() still works on it afterwards.
std::shared_ptr<Ent> Ent::detachChild(int index) {
    std::shared_ptr<Ent> child = std::move(children_[index]);
    children_.erase(children_.begin() + index);
    child->parent_ = nullptr;
    child->hasTrunk_ = false;
    return child;
}

void Ent::releaseChildren() {
    while (!children_.empty()) detachChild(static_cast<int>(children_.size()) - 1);
}

int Ent::requireChildIndex(const Ent& child) const {
    if (child.parent_ != this) throw Failure("Child not found: " + child.debugName());
    return getChildIndex(child);
}

void Ent::requireChildren(const Ent& first, const Ent& second) const {
    if (first.parent_ != this || second.parent_ != this) {
        throw Failure("Children not found: " + first.debugName() + " and " + second.debugName());
    }
}

// Shifts the children between the two places by one and leaves the rest alone; equal indices
// change nothing.
void Ent::moveChild(int from, int to) {
    const auto first = children_.begin();
    if (from < to) {
        std::rotate(first + from, first + from + 1, first + to + 1);
    } else {
        std::rotate(first + to, first + from, first + from + 1);
    }
}

}  // namespace kestrova
