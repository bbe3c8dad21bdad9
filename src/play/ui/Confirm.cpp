/*
 * Lays out a message and a column of buttons in a box that grows with them, and reports the id of
 * the clicked button to a handler. The box and the message text are made once, in the constructor,
 * while `show` replaces the handler, the text and the buttons each time and then activates the
 * dialog. A click goes through `button_onClick`, which hides or freezes the dialog before it calls
 * the handler.
 */
#include "play/ui/Confirm.h"

#include <utility>

#include "app/Num.h"
#include "app/ent/EntEnv.h"
#include "app/plat/Layout.h"
#include "app/vis/Frame.h"
#include "data/Db.h"
#include "play/screen/GameScreen.h"
#include "play/ui/Button.h"
#include "play/ui/Compose.h"

namespace kestrova {
namespace {

using compose::centered;

constexpr double kButtonSpacingY = 10;
// The layout counts on this height without asking the buttons for theirs, so it has to match what
// `makePushButton` makes.
constexpr double kButtonHeight = 19;

}  // namespace

Confirm::Confirm(Ent& parent) : Dialog(parent), boxFrame_(addBox()) {
    const int wrapWidth = Num::toInt(boxFrame_->width() - 2 * env().layout.confirmBoxPadding.x);
    messageTextField_ = compose::paragraph(env().db, "title_tall", "", wrapWidth);
    // `addBox` has already put the box into `visuals_`, so the message comes after it and is drawn
    // on top.
    visuals_.push_back(messageTextField_);
    setActive(false);
}

std::shared_ptr<Confirm> Confirm::showNotice(Ent& screen, std::string_view message) {
    auto notice = screen.add<Confirm>();
    // The handler holds a plain reference. A shared pointer, stored in the dialog's own
    // `whenClick_`, would keep the dialog alive through itself.
    notice->show([&dialog = *notice](const std::string&) { dialog.removeFromParent(); }, message,
                 {{.id = "ok", .text = screen.env().db.lang.text("confirm_ok"), .backButton = true}});
    return notice;
}

void Confirm::show(WhenClick whenClick, std::string_view message, const std::vector<ConfirmOption>& options) {
    whenClick_ = std::move(whenClick);
    messageTextField_->setText(message);
    messageTextField_->visible = !message.empty();
    // The member is emptied before the old buttons are removed, ready for `addButton` to fill it
    // again.
    for (const auto& button : std::exchange(buttons_, {})) button->removeFromParent();

    const double padding = env().layout.confirmBoxPadding.y;
    // Without a message the buttons stand further apart: two of them take 2 * 39 - 20 = 58 pixels,
    // against 2 * 29 - 10 = 48 with one.
    const double spacing = message.empty() ? 2 * kButtonSpacingY : kButtonSpacingY;
    const double step = kButtonHeight + spacing;
    const double buttonsHeight = options.empty() ? 0 : static_cast<double>(options.size()) * step - spacing;
    // Measured after the new text is set. It includes the gap between the message and the first
    // button.
    const double messageHeight = message.empty() ? 0 : messageTextField_->height() + padding;
    // With a padding of 12, a message 30 high and two buttons, this is 12 + 42 + 48 + 12 = 114.
    const double boxHeight = padding + messageHeight + buttonsHeight + padding;
    const Rect box(boxFrame_->x(), centered(height(), boxHeight), boxFrame_->width(), boxHeight);
    boxFrame_->setOuterRect(box);

    messageTextField_->setX(box.x + centered(box.w, messageTextField_->width()));
    messageTextField_->setCapY(box.y + padding);
    double y = box.y + padding + messageHeight;
    // The exchange hands over the current position and moves `y` on to the next button.
    for (const ConfirmOption& option : options) addButton(option, std::exchange(y, y + step));
    setActive(true);
}

void Confirm::addButton(const ConfirmOption& option, double y) {
    const auto button = GameScreen::makePushButton(*this, option.text, Text::Align::CENTER, option.dangerous);
    button->id = button->name = option.id;
    button->pos = {boxFrame_->x() + centered(boxFrame_->width(), button->width()), y};
    // `freeze` is copied, because `option` belongs to the caller of `show` and may be gone by the
    // time of the click.
    button->whenClick = [this, freeze = option.freezeAfterClick](Button& clicked) {
        button_onClick(clicked.id, freeze);
    };
    if (option.backButton || option.id == "back" || option.id == "cancel") button->setAsBackButton();
    buttons_.push_back(button);
}

void Confirm::button_onClick(const std::string& id, bool freeze) {
    if (freeze) {
        // Only the buttons, so that the dialog goes on shielding what lies beneath it.
        for (const auto& button : buttons_) button->setEnabled(false);
    } else {
        // Has to come before the handler. If the handler calls `show` again, hiding the dialog
        // afterwards would hide the new question.
        setActive(false);
    }
    // A copy, because the handler may ask the next question.
    if (const auto handler = whenClick_) handler(id);
}

const std::string& Confirm::message() const {
    return messageTextField_->text();
}

Rect Confirm::boxRect() const {
    return boxFrame_->hitRect();
}

}  // namespace kestrova
