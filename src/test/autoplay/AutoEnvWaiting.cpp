// Telling when the booth has come to rest.

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "play/day/booth/Booth.h"
#include "play/day/booth/carousel/Carousel.h"
#include "play/day/booth/desk/DeskItem.h"
#include "play/day/booth/desk/Filer.h"
#include "play/day/booth/fixtures/Curtain.h"
#include "play/day/booth/fixtures/DropButton.h"
#include "play/day/booth/inspect/InspectUi.h"
#include "play/day/booth/stamp/Stamp.h"
#include "play/day/booth/stamp/StampBar.h"
#include "play/day/booth/stamp/StampDesk.h"
#include "test/autoplay/AutoEnv.h"

namespace kestrova {
namespace {

using MotionTest = bool (*)(const Ent&);

// The cast is unchecked. It relies on `chooseAmong`, which hands out this function only for a
// class that a `dynamic_cast` to T has matched.
template <class T>
bool isAnimating(const Ent& ent) {
    return static_cast<const T&>(ent).autoIsAnimating();
}

// A curtain counts as moving for as long as it is not open, even if it hangs still.
bool isCurtainDrawn(const Ent& ent) {
    return !static_cast<const Curtain&>(ent).open();
}

template <class T, class... Others>
MotionTest chooseAmong(const Ent& ent) {
    // The first match wins, so if one listed class derived from another, their order would decide
    // which test is used.
    if (dynamic_cast<const T*>(&ent)) return isAnimating<T>;
    if constexpr (sizeof...(Others) > 0) return chooseAmong<Others...>(ent);
    return nullptr;
}

/// Null for a class that is never waited for.
MotionTest chooseMotionTest(const Ent& ent) {
    if (dynamic_cast<const Curtain*>(&ent)) return isCurtainDrawn;
    return chooseAmong<DropButton, Stamp, StampBar, StampDesk, DeskItem, InspectUi, Filer, Carousel, Booth>(ent);
}

/// The choice is made once for each class, because the question is put to every entity in almost every update.
MotionTest motionTestFor(const Ent& ent) {
    struct Choice {
        const std::type_info* type;
        MotionTest test;
    };
    static std::vector<Choice> choices;
    // Searches by the address of the type information. A null choice is stored as well, so a class
    // without a test goes through the casts only once.
    const auto known = std::ranges::find(choices, &typeid(ent), &Choice::type);
    if (known != choices.end()) return known->test;
    choices.push_back({&typeid(ent), chooseMotionTest(ent)});
    return choices.back().test;
}

bool isMoving(const Ent& ent) {
    // An inactive entity ends the descent here, so its children are not asked either.
    if (!ent.active()) return false;
    const MotionTest test = motionTestFor(ent);
    // The entity's own test comes first, then `isSomeEntWaiting` calls back into this function for
    // each child, until one is found moving.
    return (test && test(ent)) || AutoEnv::isSomeEntWaiting(ent);
}

}  // namespace

bool AutoEnv::isSomeEntWaiting(const Ent& parent) {
    return std::ranges::any_of(parent.children(), [](const auto& child) { return isMoving(*child); });
}

// Puts the question to the booth itself too, whereas `isSomeEntWaiting` looks only below the
// entity it is given.
bool AutoEnv::isBoothWaitingOnSomething() const {
    const Booth* booth = this->booth();
    return booth && booth->activeInTree() && isMoving(*booth);
}

}  // namespace kestrova
