/*
 * Checks that a Confirm dialog holds back input from the screen beneath it, reports the chosen
 * option, and sizes its box to its content. Answers from the dialog and from the button beneath go
 * into one list, so its order shows who received each input.
 */
#include "play/ui/Confirm.h"

#include <gmock/gmock.h>

#include "play/screen/GameScreen.h"
#include "play/ui/Button.h"
#include "support/test/Stage.h"

namespace kestrova {
namespace {

using testing::ElementsAre;

/// A dialog over a screen with one button, which Escape clicks.
class Question : public testing::Test {
protected:
    Question() {
        const auto beneath = GameScreen::makePushButton(stage.root(), "");
        beneath->id = "beneath";
        beneath->setAsBackButton();
        beneath->whenClick = [this](Button&) { answers.emplace_back("beneath"); };
        confirm = stage.root().add<Confirm>();
    }

    void ask(std::string_view message, const std::vector<ConfirmOption>& options) {
        confirm->show([this](const std::string& id) { answers.push_back(id); }, message, options);
    }

    Stage stage;
    std::shared_ptr<Confirm> confirm;
    std::vector<std::string> answers;
};

TEST_F(Question, KeepsAllInputToItselfUntilItIsAnswered) {
    ask("Really?", {{"yes"}, {"cancel"}});
    // The click on the button beneath is swallowed and the first Escape picks "cancel". That
    // closes the dialog, so the second Escape reaches the screen.
    stage.clickButton("beneath");
    stage.press(Key::ESCAPE);
    stage.press(Key::ESCAPE);
    EXPECT_THAT(answers, ElementsAre("cancel", "beneath"));
}

TEST_F(Question, FrozenItStaysUpAndStillShieldsTheScreen) {
    ask("", {{.id = "leave", .freezeAfterClick = true}, {"cancel"}});
    // After "leave" the dialog takes no further answer, not even the same one again, and still
    // blocks the button beneath.
    for (const char* id : {"leave", "leave", "cancel", "beneath"}) stage.clickButton(id);
    EXPECT_TRUE(confirm->active());

    // Asking anew ends the freeze and replaces the options.
    ask("", {{"again"}});
    stage.clickButton("again");
    EXPECT_THAT(answers, ElementsAre("leave", "again"));
}

TEST_F(Question, TheBoxGrowsAboutTheMiddleToHoldWhatIsAsked) {
    ask("", {{"a"}, {"b"}});
    // Without a message the height is 98.
    EXPECT_EQ(confirm->boxRect().h, 2 * 20 + 2 * 19 + 20);
    ask("One\nTwo", {{"a"}, {"b"}, {"c"}});
    const Rect box = confirm->boxRect();
    // Two lines of text and a third button bring it to about 167.
    EXPECT_NEAR(box.h, 3 * 20 + 2 * 15 + 3 * 19 + 2 * 10, 1);
    EXPECT_NEAR(box.center().y, 160, 1);
    EXPECT_EQ(stage.findAll<Button>().back()->worldRect().b(), box.b() - 20);
}

TEST_F(Question, ANoticeRemovesItself) {
    const std::weak_ptr<Confirm> notice = Confirm::showNotice(stage.root(), "The disk is full.");
    stage.clickButton("ok");
    // The dialog is let go by the tree only once a frame has run after the click.
    stage.frame();
    EXPECT_TRUE(notice.expired());
}

}  // namespace
}  // namespace kestrova
