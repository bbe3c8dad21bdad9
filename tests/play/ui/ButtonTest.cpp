/*
 * Drives buttons, hover buttons and menus with made-up pointer and key input, then checks the
 * clicks, sounds and drawn bounds that come of it. The fixtures derive from WidgetStage, whose
 * tree, host state and sound record are shared by the widgets and the checks. Taking the sounds
 * also empties the record, so each such check covers what was heard since the one before.
 */
#include "play/ui/Button.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "play/ui/CursorEnt.h"
#include "play/ui/HoverButton.h"
#include "play/ui/Menu.h"
#include "support/app/PrintGeometry.h"
#include "support/play/WidgetStage.h"

namespace kestrova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Within the button, which covers x 10 to 40 and y 10 to 19. The same point also hits the hover
// button and the menu's logo further down.
constexpr Point kInside(20, 15);
constexpr Point kOutside(200, 15);

/// Stands in for a dialog.
class Cover : public Ent {
public:
    explicit Cover(Ent& parent) : Ent(parent) {}
    // The mask meets the button only in its top left corner, 2 by 2 pixels from (10, 10), yet that
    // is enough to silence its shortcut.
    void react(Input& input) override { input.maskAreaUntilFrameEnd({0, 0, 12, 12}); }
};

class ButtonTest : public testing::Test, protected WidgetStage {
protected:
    ButtonTest() {
        button->pos = {10, 10};
        // The 31 by 20 image holds two frames of height 10, one above the other, so the button is
        // 10 high and not 20.
        button->addStackedMode("normal", image, 10).setText("ok").apply();
        button->whenClick = [this](Button&) { ++clicks; };
    }

    // The frame for the pressed look is the one that does not start at the top of the image.
    bool looksPressed() const { return button->backgroundSprite()->imagePart().rect->y != 0; }

    ImagePtr image = std::make_shared<Image>(31, 20);
    std::shared_ptr<Button> button = env.trunk.add<Button>();
    int clicks = 0;
};

TEST_F(ButtonTest, PressMayWanderOffAndComeBack) {
    // Three steps outside show that the press is remembered for as long as the pointer stays down;
    // only the look changes meanwhile.
    for (Point at : {kInside, kOutside, kOutside, kOutside, kInside}) {
        point(at, true);
        EXPECT_EQ(looksPressed(), at == kInside);
    }
    point(kInside, false);
    // A second step with the pointer up must not count as another release.
    point(kInside, false);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(looksPressed());
    EXPECT_THAT(takeSounds(), ElementsAre("button-down", "button-up"));
}

TEST_F(ButtonTest, PressThatBeginsOrEndsElsewhereIsNoClick) {
    // A press that starts outside and slides in never takes hold, so there is not even a sound.
    point(kOutside, true);
    point(kInside, true);
    point(kInside, false);
    EXPECT_THAT(takeSounds(), IsEmpty());

    point(kInside, true);
    point(kOutside, false);
    EXPECT_THAT(takeSounds(), ElementsAre("button-down"));
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, MarginsWidenItOnTheirOwnSides) {
    // The margins of 4 and 2 widen the left and the top. The area then runs from x 6 to 40 and
    // from y 8 to 19, so (6, 15) hits, while (41, 15) and (20, 20) lie just past the unwidened
    // sides.
    button->setReactMargin(4, 0, 2, 0);
    for (Point at : {Point(41, 15), Point(20, 20), Point(20, 7)}) click(at);
    EXPECT_EQ(clicks, 0);
    for (Point at : {Point(6, 15), Point(20, 8), Point(40, 19)}) click(at);
    EXPECT_EQ(clicks, 3);
}

TEST_F(ButtonTest, ShortcutClicksOnReleaseUnlessHiddenOrCovered) {
    auto tapEscape = [this] {
        // Escape is held for two steps before it is released, and that must still make one click.
        for (bool down : {true, true, false}) key(Key::ESCAPE, down);
    };
    button->setAsBackButton();
    tapEscape();
    EXPECT_THAT(takeSounds(), ElementsAre("button-down", "button-up"));

    button->buttonVisible = false;
    tapEscape();
    button->buttonVisible = true;
    env.trunk.add<Cover>();
    tapEscape();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, HandlerMayDropItselfAndItsButton) {
    const std::weak_ptr<Button> watched = button;
    // The handler destroys its own std::function and lets go of the button while it runs, then
    // still reads its captures. That works only if the button keeps both alive until the call
    // returns. A word of 100 letters is too long to be stored inside the string object, so a
    // handler freed too early would leave it reading released memory.
    button->whenClick = [this, word = std::string(100, 'x')](Button& clicked) {
        clicked.whenClick = nullptr;
        clicked.removeFromParent();
        button.reset();
        clicks = static_cast<int>(std::ranges::count(word, 'x'));
    };
    click(kInside);
    step();
    EXPECT_EQ(clicks, 100);
    EXPECT_TRUE(watched.expired());
}

TEST_F(ButtonTest, EachModePlacesItsOwnText) {
    button->addMode("right", image).setText("abc").setTextAlign(Text::Align::RIGHT);
    button->addMode("bare", {}).setText("a");
    // An unknown name leaves the mode as it was, so the cycle below starts from "normal".
    button->setModeName("unknown");
    EXPECT_EQ(button->text()->pos, Point(11, 2));

    button->cycleMode();
    // The text moves down from 2 to 7 because this mode shows the whole image, 20 high, where
    // "normal" shows a frame of 10.
    EXPECT_EQ(button->text()->pos, Point(17, 7));
    button->cycleMode();
    EXPECT_EQ(button->text()->pos, Point(2, -3));
    // With no image the button takes the size of its text.
    EXPECT_EQ(button->worldRect(), Rect(10, 10, 4, 5));
    button->cycleMode();
    EXPECT_EQ(button->modeName(), "normal");
}

TEST_F(ButtonTest, CursorBecomesAHandOverItInTheSameFrame) {
    env.trunk.orderChildToBeginning(*env.trunk.add<CursorEnt>());
    // With the button's own parts hidden, the drawn bounds are those of the cursor alone.
    button->backgroundSprite()->visible = button->text()->visible = false;
    host.wantVisibleCursor = true;
    point(kInside, false);
    // The hand is drawn 6 left of and 2 above the pointer, the arrow 1 left and 1 above, so both
    // the offset and the size tell them apart.
    EXPECT_EQ(drawnBounds(), Rect(14, 13, 12, 12));
    point(kOutside, false);
    EXPECT_EQ(drawnBounds(), Rect(199, 14, 8, 8));

    host.wantVisibleCursor = false;
    step();
    EXPECT_FALSE(drawnBounds().valid());
}

class HoverButtonTest : public testing::Test, protected WidgetStage {};

TEST_F(HoverButtonTest, OpensFromItsMiddleAfterItsDelayAndReactsOnlyWhenOpen) {
    const auto button = env.trunk.add<HoverButton>(HoverButtonKind::JUSTBUTTON, "Give", true, 0.5);
    // The second spent before the button is shown must not count towards its delay.
    runFor(1);
    button->visible = true;
    step(1 / 12.0 - 0.001);
    EXPECT_FALSE(drawnBounds().valid());
    // The two steps add up to 1/6 + 0.001 seconds, when the button is partly open: it is drawn,
    // but does not take a click yet.
    step(1 / 12.0 + 0.002);
    EXPECT_EQ(drawnBounds(), Rect(14, 0, 30, 20));
    click(kInside);
    EXPECT_THAT(takeSounds(), IsEmpty());

    runFor(0.1);
    click(kInside);
    EXPECT_THAT(takeSounds(), ElementsAre("hover-down", "hover-up"));

    button->visible = false;
    click(kInside);
    EXPECT_THAT(takeSounds(), IsEmpty());
}

TEST_F(HoverButtonTest, ArrowHangsFromTheSideThatItPointsAwayFrom) {
    // The bounds are 24 higher than the plain button's 20. For ARROWUP the extra part lies below,
    // from 20 to 44, and for ARROWDOWN above, from -24 to 0.
    for (const auto& [kind, bounds] : {std::pair(HoverButtonKind::ARROWUP, Rect(0, 0, 60, 44)),
                                       std::pair(HoverButtonKind::ARROWDOWN, Rect(0, -24, 60, 44))}) {
        const auto button = env.trunk.add<HoverButton>(kind, "Give");
        button->visible = true;
        runFor(0.3);
        EXPECT_EQ(drawnBounds(), bounds);
        // The drawn bounds take in the whole tree, so this one must go before the next kind is
        // measured.
        button->removeFromParent();
    }
}

class MenuTest : public testing::Test, protected WidgetStage {
protected:
    Menu menu{env.trunk, 100};
};

TEST_F(MenuTest, StacksItsColumnAndSqueezesItToFitTheScreen) {
    layout.menuItemPaddingY = 10;
    for (const char* id : {"a", "b", "c"}) menu.addPushButton(id, id);
    // The buttons lie 25 apart and are 19 high: from 61 the column ends at 61 + 2 * 25 + 19 = 130.
    EXPECT_EQ(menu.getButton("b")->pos, Point(235, 86));
    EXPECT_EQ(menu.getCenterButtonsBounds(), Rect(235, 61, 100, 69));

    // Twenty buttons at a distance of 25 would take 19 * 25 + 19 = 494, far more than a canvas 320
    // high. At 14 they take 285. The repeated id does no harm here.
    for (int i = 0; i < 17; ++i) menu.addPushButton("more", "more");
    EXPECT_EQ(menu.getButton("b")->y() - menu.getButton("a")->y(), 14);
}

TEST_F(MenuTest, ReportsEveryButtonByIdWhileItIsActive) {
    std::vector<std::string> ids;
    menu.whenClick = [&](const std::string& id) { ids.push_back(id); };
    // Nothing here asks for a shortcut: the menu itself ties Escape to the id "cancel".
    menu.addPushButton("cancel", "Cancel");
    menu.addImageButton("logo", std::make_shared<Image>(30, 30));
    // The second round, with the buttons inactive, must add nothing to the ids.
    for (bool active : {true, false}) {
        menu.setAllButtonsActive(active);
        click(kInside);
        key(Key::ESCAPE, true);
        key(Key::ESCAPE, false);
    }
    EXPECT_THAT(ids, ElementsAre("logo", "cancel"));
}

}  // namespace
}  // namespace kestrova
