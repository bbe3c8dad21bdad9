// The lessons of the tutorial, in their order.

#include <algorithm>
#include <cmath>

#include "app/ent/EntEnv.h"
#include "app/plat/Layout.h"
#include "play/day/booth/Booth.h"
#include "play/day/booth/carousel/Carousel.h"
#include "play/day/booth/carousel/Rack.h"
#include "play/day/booth/desk/Paper.h"
#include "play/day/booth/stamp/StampDesk.h"
#include "play/day/booth/tutor/Tutor.h"
#include "play/day/booth/tutor/TutorIndicator.h"
#include "play/day/border/Border.h"
#include "play/ui/Button.h"

namespace kestrova {
namespace {

using enum TutorLessonStepResult;
using Actions = std::vector<InputAction>;
using Picture = TutorIndicator::Picture;

// Subtracted from the focus when the sprite is placed: a focus of (100, 50) puts the corner of the
// frame at (83, 33).
constexpr Point kFingertip{17, 17};
constexpr Picture kTap{"assets/Tutorial-Tap.png", 2, 0.5, kFingertip};
constexpr Picture kSwipeLeft{"assets/Tutorial-SwipeLeft.png", 4, 0.5};
constexpr Picture kRack{"assets/Tutorial-Rack.png", 4, 0.8, Point(0, 0)};
constexpr Picture kPullDown{"assets/Tutorial-PullDown.png", 4, 0.6, kFingertip};
constexpr Picture kDragDownRight{"assets/Tutorial-DragDownRight.png", 4, 0.8, kFingertip};

/// Before a picture that the player is likely not to need.
constexpr double kLongDelay = 5;
constexpr int kSlotsToVisit = 3;

TutorLessonStepResult doneWhen(bool condition) {
    return condition ? DONE : CONTINUE;
}

/// Each new highest value shows that the player has got the idea, so the picture backs off.
TutorLessonStepResult climbTo(int target, int value, TutorLesson& lesson) {
    if (value >= target) return DONE;
    // The counter keeps the highest value so far and starts at 0. With a target of 3, reaching 1
    // restarts the delay, going back to 0 and again to 1 only continues, 2 restarts it and 3 is
    // done.
    if (value <= lesson.counter) return CONTINUE;
    lesson.counter = value;
    return RESTART_INDICATOR;
}

/// False while the chain does not hang.
bool pointAtRing(TutorLesson& lesson, const StampDesk& stampDesk) {
    const std::optional<Point> ring = stampDesk.tutorGetPullChainRingCenterInWorld();
    // The ring can move, so callers do this in every frame; their script must have an indicator.
    // Without a ring the old focus stays.
    if (ring) lesson.script().indicator->setFocus(*ring);
    return ring.has_value();
}

/// Leaves the player to himself for a moment.
TutorLesson::Script pause(bool holdsAutoPlayer) {
    // There is no hook, so the lesson ends by its duration alone.
    TutorLesson::Script script{.duration = 3};
    if (holdsAutoPlayer) script.forAuto = [] { return Actions{gesture::Wait{5}}; };
    return script;
}

}  // namespace

void Tutor::addLessons() {
    // The order carries state from lesson to lesson: waitForTheDay locks the carousel and the
    // outer booth button, which swipeCarousel and callTraveler free, and waitForChain blocks the
    // stamps until dragPassport is done. The whole list is built before the first lesson is
    // stored, so the covers must exist by now and positions worked out in a script's body are
    // fixed here.
    for (const TutorLesson::Script& script :
         {waitForTheDay(), pageThroughBulletin(), pause(true), swipeCarousel(), pause(true), tapRack(), pause(false),
          callTraveler(), waitForPapers(), takePapers(), waitForChain(), openStampDesk(), dragPassport(),
          stampPassport(), closeStampDesk()}) {
        lessons_.emplace_back(env(), script);
    }
}

TutorLesson::Script Tutor::waitForTheDay() {
    return {
        .onBegin =
            [this] {
                // Both stay locked beyond this lesson, so the player can neither call a traveler
                // nor leave the bulletin before the lessons about them.
                border_.tutorBlockOuterBoothButton(true);
                carousel().setFlagEnableReact(false);
            },
        .onStep = [this](TutorLesson&) { return doneWhen(booth_.readyForNextTraveler()); },
        .forAuto = [this] { return booth_.readyForNextTraveler() ? Actions{} : Actions{gesture::Wait{30}}; },
    };
}

TutorLesson::Script Tutor::pageThroughBulletin() {
    constexpr int kTargetPage = 3;
    constexpr Point kNextLinkOffset{70, 91};

    // Worked out once and copied into the hooks, so the picture and the automated player's click
    // share one point.
    const Point nextLink = centerOf(*env().layout.carousel) + kNextLinkOffset;
    const auto pageReached = [this] {
        const Paper* bulletin = bulletinPaper();
        // A missing bulletin or its last page counts as the target, so a bulletin with too few
        // pages cannot hold up the tutorial.
        return !bulletin || bulletin->tutorIsOnLastPage() ? kTargetPage : bulletin->tutorGetSequentialPageIndex();
    };
    return {
        .indicator = std::make_shared<TutorIndicator>(env(), kTap, nextLink),
        .indicatorInitialDelay = kLongDelay,
        .onStep = [=](TutorLesson& lesson) { return climbTo(kTargetPage, pageReached(), lesson); },
        .onReact = [this](Input& input) { onReactBulletinPassthrough(input); },
        .forAuto =
            [=] {
                return pageReached() < kTargetPage ? Actions{gesture::Click{0, nextLink}, gesture::Wait{30}}
                                                   : Actions{};
            },
    };
}

TutorLesson::Script Tutor::swipeCarousel() {
    const Point center = centerOf(*env().layout.carousel);
    // An index counted from 0, read anew at each call: 5 slots give min(3, 5) - 1 = 2, and 2 slots
    // give 1.
    const auto targetSlot = [this] { return std::min(kSlotsToVisit, carousel().slotCount()) - 1; };
    return {
        .indicator = std::make_shared<TutorIndicator>(env(), kSwipeLeft, center),
        .hideCover = carouselCover_,
        .onBegin = [this] { carousel().setFlagEnableReact(true); },
        .onStep = [=, this](TutorLesson& lesson) { return climbTo(targetSlot(), carousel().focusSlotIndex(), lesson); },
        .forAuto =
            [=, this] {
                if (carousel().focusSlotIndex() >= targetSlot()) return Actions{};
                return Actions{gesture::Swipe{0, center, SwipeDir::LEFT}, gesture::Wait{5}};
            },
    };
}

TutorLesson::Script Tutor::tapRack() {
    constexpr double kRackInset = 6;
    constexpr double kSweepSpeed = 50;
    constexpr double kSweepDuration = 2;

    // The layout gives the height and the rack the x of its first entry; adding the booth's
    // position makes it a world point. The picture's origin is (0, 0), so its top left corner
    // lands here.
    const Point firstEntry =
        booth_.pos + Point(booth_.tutorGetRack()->tutorGetFirstEntryXInBooth(), env().layout.rack->y + kRackInset);
    return {
        .indicator = std::make_shared<TutorIndicator>(env(), kRack, firstEntry),
        .hideCover = rackCover_,
        .onStep =
            [this](TutorLesson& lesson) {
                // Here the counter is a set of bits, one for each slot visited, in any order.
                // Slots 0 and 2 give 1 + 4 = 5, and slot 1 completes the 7 that three slots ask
                // for. Slots from 3 on are left out, and a carousel of 2 slots needs only 3.
                if (carousel().focusSlotIndex() < kSlotsToVisit) lesson.counter |= 1 << carousel().focusSlotIndex();
                const int allSlots = (1 << std::min(kSlotsToVisit, carousel().slotCount())) - 1;
                return doneWhen((lesson.counter & allSlots) == allSlots);
            },
        .forAuto =
            [=, this] {
                // Moves the click along the rack from 0 to just under 100 and starts over every 2
                // seconds, so repeated clicks land in different places; at a clock time of 3.5 the
                // offset is 75.
                const Point sweep(kSweepSpeed * std::fmod(env().clock.time(), kSweepDuration), 0);
                return Actions{gesture::Click{0, firstEntry + sweep}, gesture::Wait{5}};
            },
    };
}

TutorLesson::Script Tutor::callTraveler() {
    return {
        .indicator = std::make_shared<TutorIndicator>(env(), kTap),
        .indicatorInitialDelay = kLongDelay,
        .hideCover = boothCover_,
        .onBegin =
            [this] {
                // Undoes the block from waitForTheDay; the lesson could not be finished by the
                // player while it held.
                border_.tutorBlockOuterBoothButton(false);
                border_.tutorForcePanLeft();
            },
        .onStep =
            [this](TutorLesson& lesson) {
                // The button is a child of the border and shifts as the border pans, so the focus
                // is set again in every frame.
                lesson.script().indicator->setFocus(border_.tutorGetOuterBoothButton().worldRect().center());
                return doneWhen(!booth_.readyForNextTraveler() || !border_.tutorIsReadyToCallNextTraveler());
            },
    };
}

TutorLesson::Script Tutor::waitForPapers() {
    // Ends while an item is still floating; takePapers then waits for the moment when none is.
    return {.onStep = [this](TutorLesson&) {
        return doneWhen(booth_.tutorGetHavePassport() && booth_.tutorGetHaveFloatingDeskItem());
    }};
}

TutorLesson::Script Tutor::takePapers() {
    return {
        .indicator = std::make_shared<TutorIndicator>(env(), kTap, centerOf(env().layout.wall)),
        .indicatorInitialDelay = kLongDelay,
        .onStep =
            [this](TutorLesson&) {
                // The passport is asked for again because having nothing afloat would also be true
                // with no papers at all.
                return doneWhen(booth_.tutorGetHavePassport() && !booth_.tutorGetHaveFloatingDeskItem());
            },
    };
}

TutorLesson::Script Tutor::waitForChain() {
    // The stamps stay blocked through openStampDesk and most of dragPassport, so nothing can be
    // stamped before the player has dragged something.
    return {
        .onBegin = [this] { stampDesk().tutorBlockStamps(true); },
        .onStep =
            [this](TutorLesson&) { return doneWhen(stampDesk().tutorGetPullChainRingCenterInWorld().has_value()); },
    };
}

TutorLesson::Script Tutor::openStampDesk() {
    return {
        .indicator = std::make_shared<TutorIndicator>(env(), kPullDown),
        .onStep =
            [this](TutorLesson& lesson) {
                // While no ring hangs, each frame restarts the delay, which keeps the picture
                // hidden; it appears 3 seconds after the ring is back.
                return pointAtRing(lesson, stampDesk()) ? doneWhen(stampDesk().open()) : RESTART_INDICATOR;
            },
    };
}

TutorLesson::Script Tutor::dragPassport() {
    return {
        .indicator = std::make_shared<TutorIndicator>(env(), kDragDownRight, centerOf(*env().layout.stampDesk)),
        .indicatorInitialDelay = kLongDelay,
        .onStep =
            [this](TutorLesson&) {
                // A closed desk keeps pushing the picture back, so it shows only after the desk
                // has been open for the full delay.
                if (!stampDesk().open()) return RESTART_INDICATOR;
                if (!stampDesk().tutorGetHaveDraggedDeskItem()) return CONTINUE;
                // Must happen before DONE, since stampPassport waits for a stamp and does not lift
                // the block itself.
                stampDesk().tutorBlockStamps(false);
                return DONE;
            },
    };
}

TutorLesson::Script Tutor::stampPassport() {
    return {
        .indicator = std::make_shared<TutorIndicator>(env(), kTap),
        .indicatorInitialDelay = kLongDelay,
        .onStep =
            [this](TutorLesson& lesson) {
                lesson.script().indicator->setFocus(stampDesk().tutorGetApprovedStampClickWorldPos());
                // DONE can come only with the desk open. closeStampDesk counts on that, as it
                // takes a closed desk for success.
                return stampDesk().open() ? doneWhen(booth_.tutorGetHaveStampedSomething()) : RESTART_INDICATOR;
            },
    };
}

TutorLesson::Script Tutor::closeStampDesk() {
    return {
        .indicator = std::make_shared<TutorIndicator>(env(), kPullDown),
        .onStep =
            [this](TutorLesson& lesson) {
                // Checked before the ring, so the lesson ends on a closed desk even when no chain
                // hangs.
                if (!stampDesk().open()) return DONE;
                return pointAtRing(lesson, stampDesk()) ? CONTINUE : RESTART_INDICATOR;
            },
    };
}

}  // namespace kestrova
