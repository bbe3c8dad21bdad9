/*
 * Puts the settings between a header and the buttons that resume, leave for the main menu or quit.
 * Leaving and quitting are first confirmed, and the answers come back through the same click
 * handler as the menu's own buttons. Their ids begin with "confirm-", which keeps the question
 * apart from the deed.
 */
#include "play/screen/PauseScreen.h"

#include <utility>

#include "app/ent/EntEnv.h"
#include "app/plat/Layout.h"
#include "data/Db.h"
#include "play/GameTransition.h"
#include "play/ui/Compose.h"
#include "play/ui/Confirm.h"
#include "play/ui/SettingsMenu.h"

namespace kestrova {

PauseScreen::PauseScreen(Ent& parent) : GameScreen(parent), menu_(*this, env().layout.fromLandY(270)) {
    const double headerBottom = addHeader(env().db.lang.text("menu_paused"));
    menu_.whenClick = [this](const std::string& id) { menu_onClick(id); };
    addButtons();

    const auto settingsMenu = add<SettingsMenu>(SettingsMenu::Pause{});
    // Needs the buttons in place, since the settings are centred between the header and the resume
    // button. With a header that ends at 40 and a button at 200, their middle falls at 120.
    settingsMenu->pos = {compose::centered(env().layout.kPixelWidth, settingsMenu->width()),
                         compose::centered(headerBottom + menu_.getButton("resume")->y(), settingsMenu->height())};
}

void PauseScreen::addButtons() {
    constexpr double kExpoGap = 10;
    const Layout& layout = env().layout;
    const Lang& lang = env().db.lang;
    const auto resume = menu_.addPushButton("resume", lang.text("menu_resume"));
    const auto mainMenu = menu_.addPushButton("mainmenu", lang.text("menu_mainmenu"));
    resume->setAsBackButton();

    // Away from the desktop the main menu button sits at the footer with resume stacked on top of
    // it, so its place has to be settled first. Neither this case nor the expo one offers to quit.
    if (!layout.isDesktop()) {
        mainMenu->setY(layout.standardFooterButtonY);
        resume->setY(mainMenu->y() - layout.menuItemPaddingY - resume->height());
    } else if (env().commandLine.expo) {
        mainMenu->pos.y += kExpoGap;
    } else {
        menu_.addPushButton("quit", lang.text("menu_quit"));
    }
}

void PauseScreen::menu_onClick(const std::string& id) {
    const GameTransition& gameTransition = env().gameTransition;
    if (id == "resume") {
        gameTransition.setPause(false);
    } else if (id == "mainmenu") {
        showConfirm("confirm-mainmenu", "menu_mainmenu");
    } else if (id == "quit") {
        showConfirm("confirm-quit", "menu_quit");
    } else if (id == "confirm-mainmenu") {
        gameTransition.fadeToMainMenu();
    } else if (id == "confirm-quit") {
        gameTransition.quit();
    } else if (id == "confirm-cancel") {
        // The exchange empties the member, so the next question makes a new dialog, while the
        // temporary pointer keeps this one alive until it has been removed.
        std::exchange(confirm_, nullptr)->removeFromParent();
    }
}

void PauseScreen::showConfirm(std::string id, std::string_view textId) {
    const Lang& lang = env().db.lang;
    if (!confirm_) confirm_ = add<Confirm>();
    // The caller's id becomes that of the dangerous button, and so decides which branch of
    // menu_onClick the answer takes.
    confirm_->show([this](const std::string& answer) { menu_onClick(answer); }, "",
                   {{.id = std::move(id), .text = lang.text(textId), .dangerous = true, .freezeAfterClick = true},
                    {.id = "confirm-cancel", .text = lang.text("confirm_cancel"), .backButton = true}});
}

}  // namespace kestrova
