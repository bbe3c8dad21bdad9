/*
 * Keeps a screen's buttons in a map by id, for look-up and switching on and off, and the central
 * ones also in a list, for layout. Both ways of making a button end in `manageButton`, which files
 * it and points its click at the menu's one handler. Placing the column is a separate step, which
 * push buttons trigger themselves.
 */
#include "play/ui/Menu.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/ent/EntEnv.h"
#include "app/plat/Layout.h"
#include "play/screen/GameScreen.h"

namespace kestrova {

std::shared_ptr<Button> Menu::addPushButton(std::string id, std::string_view text, Text::Align align) {
    auto button = GameScreen::makePushButton(host_, text, align);
    if (id == "back" || id == "cancel") button->setAsBackButton();
    // `manageButton` files the button under this id, so it has to be set before that call, and
    // only after the comparison above has read the string.
    button->id = std::move(id);
    manageButton(button, true);
    applyCenterY();
    return button;
}

std::shared_ptr<Button> Menu::addImageButton(std::string id, const ImagePtr& image, int cellHeight,
                                             std::string_view fontName) {
    auto button = host_.add<Button>(fontName);
    button->id = std::move(id);
    if (cellHeight != 0) {
        button->addStackedMode("normal", image, cellHeight);
    } else {
        button->addMode("normal", image);
    }
    return manageButton(std::move(button));
}

std::shared_ptr<Button> Menu::manageButton(std::shared_ptr<Button> button, bool inCentralList) {
    // A repeated id replaces the earlier entry, so `setAllButtonsActive` reaches only the latest
    // button, while an earlier central one stays in the column.
    buttons_[button->id] = button;
    if (inCentralList) {
        button->pos.x = std::floor((host_.env().layout.kPixelWidth - button->width()) / 2);
        centerButtons_.push_back(button);
    }
    button->whenClick = [this](Button& clicked) { button_onClick(clicked); };
    return button;
}

std::shared_ptr<Button> Menu::getButton(std::string_view id) const {
    const auto found = buttons_.find(id);
    return found == buttons_.end() ? nullptr : found->second;
}

void Menu::applyCenterY() {
    constexpr int kScreenMarginY = 40;
    if (centerButtons_.empty()) return;

    const Layout& layout = host_.env().layout;
    const auto count = static_cast<double>(centerButtons_.size());
    double buttonsHeight = 0;
    for (const auto& button : centerButtons_) buttonsHeight += button->height();
    const double room = layout.kPixelHeight - layout.notchHeight - kScreenMarginY;
    const double total = std::min(room, buttonsHeight + layout.menuItemPaddingY * (count - 1));
    // Negative when the room is too small: three buttons of 40 in a room of 100 give -7, so each
    // starts 33 below the last.
    const double gap = std::floor((total - buttonsHeight) / count);

    double y = std::trunc(centerY - total / 2);
    for (const auto& button : centerButtons_) {
        button->pos.y = y;
        y += std::trunc(button->height() + gap);
    }
}

// Reads the current positions, so the column has to be stacked first.
Rect Menu::getCenterButtonsBounds() const {
    // Inside out, so that the first button's corners replace all four edges.
    constexpr double kFar = 10000;
    Rect bounds = Rect::bounds(kFar, kFar, -kFar, -kFar);
    for (const auto& button : centerButtons_) {
        bounds.enclose(button->pos).enclose(button->pos + Point(button->width(), button->height()));
    }
    return bounds;
}

void Menu::setAllButtonsActive(bool active) {
    for (const auto& [id, button] : buttons_) button->setActive(active);
}

void Menu::button_onClick(const Button& button) const {
    // Copies, because the handler may replace itself or rename the button.
    if (const auto handler = whenClick) handler(std::string(button.id));
}

}  // namespace kestrova
