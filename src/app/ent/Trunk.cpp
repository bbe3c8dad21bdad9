/*
 * Walks a tree of entities three times a frame: forward to update, backward to react, forward to
 * draw. The walks share wantProcess() as their gate and SafeChildIter to step through children,
 * because entity code may change the tree under them. A removed entity waits in tree_->removed
 * until the next update(), which keeps the walks' plain pointers valid.
 */
#include "app/ent/Trunk.h"

#include "app/Trace.h"
#include "app/Tweener.h"
#include "app/ent/SafeChildIter.h"

namespace kestrova {
namespace {

// Built from the entity upwards, with each ancestor's part put in front. The last child of an
// entity that has later siblings gets " |   '--".
std::string treePrefix(const Ent& ent) {
    if (!ent.parent()) return {};
    std::string prefix = ent.isLastInParent() ? " '--" : " |--";
    for (const Ent* ancestor = ent.parent(); ancestor->parent(); ancestor = ancestor->parent()) {
        prefix.insert(0, ancestor->isLastInParent() ? "    " : " |  ");
    }
    return prefix;
}

}  // namespace

Trunk::Trunk(const Clock& clock, const Unbug& unbug, EntEnv* env)
    : Ent(std::make_shared<Tree>()), clock_(clock), unbug_(unbug) {
    tree_->trunk = this;
    tree_->env = env;
}

Trunk::~Trunk() {
    // The entities go first, so that their destructors can still reach the environment.
    releaseChildren();
    // Destructors may have added to the removed list, which must be emptied before the environment
    // goes.
    releaseRemoved();
    // Others may still share the tree, and then find null instead of a trunk that is gone.
    tree_->trunk = nullptr;
    tree_->env = nullptr;
}

void Trunk::update() {
    releaseRemoved();
    logWalk("UPDATE ...........................");
    updateChildren(*this);
}

void Trunk::react(Input& input) {
    logWalk("REACT ............................");
    reactChildren(*this, input);
}

void Trunk::draw(Drawer& drawer) {
    logWalk("DRAW .............................");
    drawChildren(*this, drawer);
}

void Trunk::releaseRemoved() {
    // One at a time, because a destructor may remove further entities.
    auto& removed = tree_->removed;
    while (!removed.empty()) {
        // Holding it past pop_back() lets the destructor run when the list is whole again and may
        // grow.
        const std::shared_ptr<Ent> last = std::move(removed.back());
        removed.pop_back();
    }
}

void Trunk::debugLogTree(const Ent* ent) const {
    if (!ent) ent = this;
    Trace::info("Trunk", "{}{}", treePrefix(*ent), ent->debugName());
    for (const auto& child : ent->children()) debugLogTree(child.get());
}

// The null test covers a list that shrank during the walk, and the parent test leaves out roots.
inline bool Trunk::wantProcess(const Ent* ent, int flags) {
    return ent && ent->parent_ && ent->hasTrunk_ && ent->hasFlag(kFlagActive | flags);
}

void Trunk::updateChildren(const Ent& parent) {
    for (auto children = SafeChildIter::forward(parent); children.hasNext();) {
        Ent* ent = children.next();
        if (!wantProcess(ent, kFlagEnableUpdate)) continue;
        if (unbug_.logEntFuncs) logVisit(*ent);
        if (ent->tweener_) ent->tweener_->stepAll(clock_);
        ent->update();
        // Tested after update(), so children that it has just added are updated in the same frame.
        if (!ent->children_.empty()) updateChildren(*ent);
    }
}

void Trunk::reactChildren(const Ent& parent, Input& input) {
    for (auto children = SafeChildIter::reverse(parent); children.hasNext();) {
        // A dialog that one finger has just closed must not take a second answer from another.
        if (&parent != this && !wantProcess(&parent, kFlagEnableReact)) return;
        Ent* ent = children.next();
        if (!wantProcess(ent, kFlagEnableReact)) continue;
        // Without kFlagChildrenReact the children are passed over, but the entity itself still
        // reacts.
        if (ent->hasFlag(kFlagChildrenReact) && !ent->children_.empty()) {
            reactChildren(*ent, input);
            // A child's reaction may have removed or switched off this entity.
            if (!wantProcess(ent, kFlagEnableReact)) continue;
        }
        if (unbug_.logEntFuncs) logVisit(*ent);
        ent->react(input);
    }
}

void Trunk::drawChildren(const Ent& parent, Drawer& drawer) {
    for (auto children = SafeChildIter::forward(parent); children.hasNext();) {
        Ent* ent = children.next();
        if (!wantProcess(ent, kFlagActive)) continue;
        if (unbug_.logEntFuncs) logVisit(*ent);
        ent->draw(drawer);
        if (!ent->children_.empty()) drawChildren(*ent, drawer);
    }
}

void Trunk::logWalk(std::string_view title) const {
    if (unbug_.logEntFuncs) Trace::info("Trunk", "{}", title);
}

void Trunk::logVisit(const Ent& ent) const {
    // Spares building the name when tracing is off.
    if (Trace::enabled) Trace::info("Trunk", "  {}", ent.debugName());
}

}  // namespace kestrova
