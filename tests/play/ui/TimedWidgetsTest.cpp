/*
 * Steps widgets that change by themselves through exact spans of time and checks what is drawn,
 * heard or still in the tree just before and just after each change. Most cases use the stage's
 * clock, which moves only when stepped. The frame rate case replaces the global time source
 * instead and has to put it back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "play/ui/AchievementPopup.h"
#include "play/ui/FramerateCounter.h"
#include "play/ui/RevealTextEnt.h"
#include "play/ui/SpeechBubble.h"
#include "support/app/PrintGeometry.h"
#include "support/play/WidgetStage.h"

namespace kestrova {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class RevealTextTest : public testing::Test, protected WidgetStage {
protected:
    /// How many letters show after a step of the reveal.
    int lettersAfter(double seconds) {
        step(seconds);
        text->stepReveal();
        // A letter takes 4 pixels, of which the last one lacks its gap: a width of 19 gives (19 +
        // 1) / 4 = 5. Spaces inside the text count too.
        return (drawnBounds().iw() + 1) / 4;
    }

    std::shared_ptr<RevealTextEnt> text = env.trunk.add<RevealTextEnt>("title_tall");
};

TEST_F(RevealTextTest, TypesLetterByLetterAndPausesAtPunctuation) {
    text->setText("abc,d.e");
    EXPECT_EQ(lettersAfter(0.04), 0);
    // At 0.2 seconds in all, four characters show, which is 0.05 for each. They make only two
    // sounds.
    EXPECT_EQ(lettersAfter(0.16), 4);
    EXPECT_THAT(takeSounds(), SizeIs(2));
    // The comma holds the next letter back for more than 0.21 seconds, and the full stop below
    // holds it for more than 0.48.
    EXPECT_EQ(lettersAfter(0.21), 4);
    EXPECT_EQ(lettersAfter(0.06), 6);
    EXPECT_EQ(lettersAfter(0.48), 6);
    EXPECT_EQ(lettersAfter(0.02), 7);
    // False means that nothing is left to reveal.
    EXPECT_FALSE(text->stepReveal());
}

TEST_F(RevealTextTest, CanBeSkippedAndStartedAgainWithTheSameText) {
    text->setText("ab cd");
    lettersAfter(0.01);
    text->revealAll();
    EXPECT_EQ(drawnBounds().w, 19);
    EXPECT_THAT(takeSounds(), ElementsAre("text-reveal"));

    // Setting an equal text must not be taken for no change: the reveal starts over from its first
    // letter.
    text->setText("ab cd");
    EXPECT_EQ(lettersAfter(0.06), 1);
}

class SpeechBubbleTest : public testing::Test, protected WidgetStage {
protected:
    std::shared_ptr<SpeechBubble> bubble = env.trunk.add<SpeechBubble>();
};

TEST_F(SpeechBubbleTest, StaysForTheReadingTimeCountedInLetters) {
    // The text has 20 characters but 24 bytes in UTF-8, so counting bytes would give a longer
    // time. The 3 seconds leave out the delay of 1 passed in, so the bubble starts to close after
    // 4.
    EXPECT_DOUBLE_EQ(bubble->showText("Schöne Grüße, Tür zu", 1), 3);
    runFor(0.95);
    EXPECT_FALSE(drawnBounds().valid());
    runFor(2.75);
    EXPECT_EQ(bubble->revealT(), 1);
    runFor(0.3);
    EXPECT_TRUE(drawnBounds().valid());
    runFor(0.35);
    EXPECT_FALSE(bubble->visible);
}

TEST_F(SpeechBubbleTest, GrowsFromItsPositionOvershootsAndSettles) {
    const std::pair<SpeechBubble::Align, Rect> cases[] = {
        {SpeechBubble::Align::LEFT, {0, 0, 48, 13}},
        {SpeechBubble::Align::RIGHT, {-48, 0, 48, 13}},
        {SpeechBubble::Align::CENTER, {-24, 0, 48, 27}},
    };
    for (const auto& [align, open] : cases) {
        bubble->setAlign(align);
        bubble->showText("Next, pray");
        double widest = 0;
        // The 0.8 seconds cover the whole opening. In each step the drawn part must reach the
        // bubble's position at x = 0, give or take 1, whichever way it grows.
        for (int i = 0; i < 80; ++i) {
            step(0.01);
            const Rect drawn = drawnBounds();
            EXPECT_TRUE(!drawn.valid() || (drawn.x <= 1 && drawn.r() >= -1)) << drawn.toString();
            widest = std::max(widest, drawn.w);
        }
        // At its widest it must exceed the final width by 4 or more before it settles.
        EXPECT_GE(widest, open.w + 4);
        EXPECT_EQ(drawnBounds(), open);
    }
}

TEST_F(SpeechBubbleTest, WrapsOnlyALongLine) {
    bubble->showText(std::string(40, 'a'));
    // A word without a space cannot be broken: 40 letters of 4 and 8 for the box make 168.
    EXPECT_EQ(bubble->boxR(), 168);
    bubble->showText(std::string(20, 'a') + " " + std::string(20, 'a'));
    // Broken at the space, the longer half gives 20 * 4 + 8 = 88.
    EXPECT_EQ(bubble->boxR(), 88);
    EXPECT_EQ(bubble->totalHeight(), 18);
}

TEST_F(SpeechBubbleTest, OneThatStaysOpenClosesOnlyWhenTold) {
    const auto lasting = env.trunk.add<SpeechBubble>(true);
    lasting->showText("Wait");
    runFor(10);
    EXPECT_TRUE(drawnBounds().valid());
    // Hiding takes effect at once, with no step in between.
    lasting->cancelAndHide();
    EXPECT_FALSE(drawnBounds().valid());
}

TEST(AchievementPopup, DropsInBesideTheLastOneAndLeavesByItself) {
    WidgetStage stage;
    stage.layout.notchHeight = 20;
    const auto& popups = stage.env.trunk.children();
    // The second popup goes to the left of the first, and the third returns to the first place.
    // Each starts at -32, above the screen, and comes to rest below the notch of 20.
    for (double x : {518, 481, 518}) {
        AchievementPopup::show(stage.env.trunk, stage.env.res, "medal");
        EXPECT_EQ(popups.back()->pos, Point(x, -32));
        stage.runFor(1);
        EXPECT_EQ(popups.back()->pos, Point(x, 20));
    }
    EXPECT_THAT(stage.takeSounds(), SizeIs(3));
    // The third popup is now 6.2 seconds old and still there, while the two older ones have gone.
    // At 6.4 it goes as well.
    stage.runFor(5.2);
    EXPECT_THAT(popups, SizeIs(1));
    stage.runFor(0.2);
    EXPECT_THAT(popups, SizeIs(0));
}

TEST(FramerateCounter, ShowsTheWorstOfTheLastSixtyFrames) {
    WidgetStage stage;
    double now = 0;
    Clock::timeSource = [&] { return now; };
    const auto counter = stage.env.trunk.add<FramerateCounter>();
    auto fpsAfter = [&](int frames, double frameTime) {
        for (int i = 0; i < frames; ++i) {
            now += frameTime;
            counter->update();
        }
        return counter->displayFps();
    };
    // Until sixty frames have been counted the display stays at 0.
    EXPECT_EQ(fpsAfter(59, 1 / 64.0), 0);
    // The longest frame decides: 1 / 0.25 = 4. It keeps the display down for 59 more frames and is
    // forgotten with the sixtieth.
    EXPECT_EQ(fpsAfter(1, 0.25), 4);
    EXPECT_EQ(fpsAfter(59, 1 / 64.0), 4);
    EXPECT_EQ(fpsAfter(1, 0), 64);
    // The time source refers to a local variable, so it must not outlive this test.
    Clock::timeSource = nullptr;
}

}  // namespace
}  // namespace kestrova
