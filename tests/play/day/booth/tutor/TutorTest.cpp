/*
 * Plays the first day on a phone and follows the tutorial by the number of its current lesson. The
 * main helper waits for a lesson and for its picture, then gives the point the picture shows,
 * which the test touches as a player would. The remaining tests cover the controls that are held
 * back, the claw that is not, the timing of the picture and its chime, and the actions that the
 * tutor itself proposes. Lessons come in a fixed order, so each test has to finish one before it
 * can wait for the next.
 */
#include "play/day/booth/tutor/Tutor.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/Failure.h"
#include "play/day/booth/carousel/Carousel.h"
#include "play/day/booth/carousel/Pincher.h"
#include "play/day/booth/carousel/Rack.h"
#include "play/day/booth/stamp/StampDesk.h"
#include "play/day/booth/tutor/TutorCover.h"
#include "play/day/booth/tutor/TutorIndicator.h"
#include "play/day/border/Border.h"
#include "play/screen/DayScreen.h"
#include "play/ui/Button.h"
#include "support/test/BoothStage.h"

namespace kestrova {
namespace {

/// The first day on a phone.
class FirstDay : public Stage {
public:
    explicit FirstDay(Point screen = {}, const std::function<void(Day&)>& prepare = nullptr)
        : Stage(TestDevice(PlatformKind::PHONE, screen.x, screen.y)) {
        auto day = std::make_shared<Day>(bootstrap.dayRun(), 1);
        // The day is changed before the screen is built from it, so the booth starts out with the
        // changed papers.
        if (prepare) prepare(*day);
        screen_ = root().add<DayScreen>(bootstrap.boothEnvRun(), std::move(day)).get();
    }

    Tutor& tutor() { return *screen_->tutor(); }
    Booth& booth() { return screen_->booth(); }
    Border& border() { return screen_->border(); }
    Carousel& carousel() { return *booth().carousel(); }
    // The claw hides beyond the left edge, so it shows as soon as its right side is past 0.
    bool clawShows() { return booth().pincher()->worldRect().r() > 0; }
    TutorIndicator& indicator() { return *tutor().curLesson()->script().indicator; }

    // The wait ends at the wanted lesson or at a later one, and only the exact one counts. If
    // lesson 3 is wanted and the tutor jumps to 4, this gives false at once instead of waiting
    // until the time runs out.
    [[nodiscard]] bool reaches(size_t lesson) {
        return waitUntil([&] { return tutor().curLessonIndex() >= lesson; }) && tutor().curLessonIndex() == lesson;
    }

    /// Waits for that lesson's picture, and gives the point at which it points.
    Point pointedAtIn(size_t lesson) {
        if (!reaches(lesson) || !waitUntil([&] { return indicator().isShowing(); }, 6)) {
            throw Failure(fmt::format("No picture of lesson {}; now in {}", lesson, tutor().curLessonIndex()));
        }
        wait(0.2);
        shot(fmt::format("tutor-{}x{}-{:02}", bootstrap.layout.kPixelWidth, bootstrap.layout.kPixelHeight, lesson));
        return indicator().focus();
    }

    void followAutoActions() {
        // Asks for new actions after each batch, since they depend on where the tutor then is. The
        // limit on the rounds keeps a tutor that makes no progress from hanging the test.
        for (int round = 0; round < 200; ++round) {
            const auto actions = tutor().autoActions();
            if (!actions) return;
            for (const InputAction& action : *actions) perform(action);
        }
    }

private:
    DayScreen* screen_;
};

TEST(Tutor, TouchingWhereThePicturesPointCompletesEveryLesson) {
    for (const Point screen : {Point(208, 450), Point(208, 600), Point(380, 450)}) {
        SCOPED_TRACE(screen.toString());
        FirstDay day(screen);
        // Lesson 1 takes three clicks. Asking for its picture before each click also checks that
        // the lesson did not end too early. The even lessons get no touch of their own in this
        // test; the tutor passes through them while the helper waits for the next picture.
        for (int page = 0; page < 3; ++page) day.click(day.pointedAtIn(1));
        for (int slot = 0; slot < 2; ++slot) day.perform(gesture::Swipe{0, day.pointedAtIn(3), SwipeDir::LEFT});
        // Only the picture is awaited here. The touches go to the rack instead, first to slot 1
        // and then back to slot 0.
        day.pointedAtIn(5);
        for (int slot : {1, 0}) day.click(day.booth().rack()->autoGetFocusClickWorldPos(slot));
        day.click(day.pointedAtIn(7));
        EXPECT_TRUE(day.clawShows());
        day.click(day.pointedAtIn(9));

        const Point ring = day.pointedAtIn(11);
        day.drag(ring, ring + Point(0, 60));
        const Point passport = day.pointedAtIn(12);
        // Moves the passport 52 pixels right and 6 down before the next lesson's click puts the
        // approval on it.
        day.perform(gesture::Drag{0, passport, passport + Point(52, 6), 6});
        day.click(day.pointedAtIn(13));
        const Point ringAgain = day.pointedAtIn(14);
        day.drag(ringAgain, ringAgain + Point(0, 60));

        // Number 15 comes after the last lesson, so the tutor is no longer active.
        ASSERT_TRUE(day.reaches(15));
        EXPECT_FALSE(day.tutor().active());
        EXPECT_TRUE(day.booth().engine().getPaperApproval("Passport").isApproved());
    }
}

TEST(Tutor, ControlsAreHeldBackUntilTheirLessonOrAnAbort) {
    FirstDay day;
    // Tries a swipe of the carousel, a tap on the rack's slot 2 and the call for the next
    // traveller. The same gestures run before and after the abort, so a difference in the result
    // comes from the tutor alone.
    const auto tryEverything = [&] {
        day.perform(gesture::Swipe{0, day.carousel().worldRect().center(), SwipeDir::LEFT});
        day.click(day.booth().rack()->autoGetFocusClickWorldPos(2));
        day.wait(1);
        day.click(day.border().tutorGetOuterBoothButton().worldRect().center());
    };
    day.pointedAtIn(1);
    // A long wait shows that time alone does not release the controls.
    day.wait(20);
    tryEverything();
    EXPECT_EQ(day.carousel().focusSlotIndex(), 0);
    EXPECT_TRUE(day.border().tutorIsReadyToCallNextTraveler());

    day.tutor().abort();
    // No frame passes after the abort, so the covers must be gone at once and not fade out.
    for (const TutorCover* cover : day.findAll<TutorCover>()) EXPECT_EQ(cover->coverT(), 0);
    tryEverything();
    EXPECT_EQ(day.carousel().focusSlotIndex(), 2);
    EXPECT_FALSE(day.border().tutorIsReadyToCallNextTraveler());
    EXPECT_TRUE(day.clawShows());
}

TEST(Tutor, TheClawIsNeverHeldBack) {
    FirstDay day;
    Pincher& claw = *day.booth().pincher();
    const DeskItem* bulletin = day.booth().tutorGetBulletinPaper()->deskItem.get();
    const Point nextLink = day.pointedAtIn(1);
    ASSERT_TRUE(day.clawShows());
    // The first click makes the claw take the bulletin and the second makes it let go. The lesson
    // must still be completed by its three clicks afterwards.
    day.click(claw.worldRect().center());
    day.wait(0.5);
    EXPECT_EQ(claw.holdingDeskItem().get(), bulletin);
    day.click(claw.worldRect().center());
    day.wait(0.5);
    EXPECT_EQ(claw.holdingDeskItem(), nullptr);

    for (int page = 0; page < 3; ++page) {
        day.click(nextLink);
        day.wait(0.5);
    }
    EXPECT_EQ(day.tutor().curLessonIndex(), 2u);
}

TEST(Tutor, ThePictureChimesOnceAndBacksOffWhenThePlayerGetsOn) {
    FirstDay day;
    const Point nextLink = day.pointedAtIn(1);
    day.wait(5);
    EXPECT_EQ(day.device.audio->count("tutorial"), 1);

    day.click(nextLink);
    // One click of three leaves the lesson unfinished, so the picture comes back. It is away 2
    // seconds after the click and showing again at 3.5, with a second chime.
    day.wait(2);
    EXPECT_FALSE(day.indicator().isShowing());
    day.wait(1.5);
    EXPECT_TRUE(day.indicator().isShowing());
    EXPECT_EQ(day.device.audio->count("tutorial"), 2);
}

TEST(Tutor, ItsOwnActionsGetThroughTheCarouselWhateverTheDaysPapers) {
    // The null entry leaves the day as it is. The others give the bulletin fewer pages or add a
    // paper, which changes what the tutor has to get past.
    const std::function<void(Day&)> variations[] = {
        nullptr,
        [](Day& day) { day.extraBulletinPageIds.clear(); },
        [](Day& day) { day.extraPaperIds = {"Pear"}; },
    };
    for (const auto& variation : variations) {
        FirstDay day({}, variation);
        day.followAutoActions();
        EXPECT_EQ(day.tutor().curLessonIndex(), 6u);
    }
}

}  // namespace
}  // namespace kestrova
