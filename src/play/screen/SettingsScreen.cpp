/*
 * Puts the full settings menu between a header and a button that goes back. Clicks in the footer
 * menu, including those on the media buttons, go to one handler that follows a link or leaves the
 * screen.
 */
#include "play/screen/SettingsScreen.h"

#include <utility>

#include "app/ent/EntEnv.h"
#include "app/plat/Layout.h"
#include "data/Db.h"
#include "play/ui/Compose.h"
#include "play/ui/SettingsMenu.h"

namespace kestrova {

SettingsScreen::SettingsScreen(Ent& parent, std::string_view decoratedVersion,
                               std::vector<std::string> availableLanguageCodes, bool allowPhoneTabletPlatformChange)
    : GameScreen(parent), menu_(*this, env().layout.standardFooterButtonY) {
    const Layout& layout = env().layout;
    const Lang& lang = env().db.lang;
    songId = "Theme";
    const double headerBottom = addHeader(lang.text("menu_settings"));
    menu_.whenClick = [this](const std::string& id) { followLinkOrGoBack(id); };

    const auto settingsMenu =
        add<SettingsMenu>(SettingsMenu::Title{std::move(availableLanguageCodes), allowPhoneTabletPlatformChange});
    // Added before the settings are placed, because they are centred between the header's end and
    // the top of this button.
    const auto back = menu_.addPushButton("back", lang.text("menu_done"));
    settingsMenu->pos = {compose::centered(layout.kPixelWidth, settingsMenu->width()),
                         compose::centered(headerBottom + back->y(), settingsMenu->height())};

    // The version appears here when the layout keeps it off the title. Its size is taken off the
    // screen's far corner, which leaves it at the bottom right with a margin of 10.
    if (!layout.titleShowVersion) {
        constexpr Pixel kVersionColor = 0xFF3B483B;
        constexpr Point kMargin(10, 10);
        const auto version = compose::label(env().db, "regular", decoratedVersion, kVersionColor);
        version->pos = Point(layout.kPixelWidth, layout.kPixelHeight) - version->hitRect().size() - kMargin;
        visuals.push_back(version);
    }
    addMediaButtons(menu_);
}

}  // namespace kestrova
