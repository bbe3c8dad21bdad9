/*
 * Supplies what screens have in common: push buttons, the pause button, the header, the link
 * buttons and shaking. Centred pieces go through addCentered into `visuals`, which draw hands over
 * at the screen's world position, while buttons become child entities. The ids that
 * addMediaButtons gives its buttons are the ones that followLinkOrGoBack acts on, so the two must
 * change together.
 */
#include "play/screen/GameScreen.h"

#include <cmath>
#include <utility>

#include "app/ent/Drawer.h"
#include "app/ent/EntEnv.h"
#include "app/plat/Layout.h"
#include "data/Db.h"
#include "data/Res.h"
#include "play/GameTransition.h"
#include "play/screen/ScreenShake.h"
#include "play/ui/Button.h"
#include "play/ui/Menu.h"

namespace kestrova {
namespace {

constexpr int kButtonHeight = 19;

}  // namespace

GameScreen::GameScreen(Ent& parent) : Ent(parent), screenShake_(add<ScreenShake>()) {}

std::shared_ptr<Button> GameScreen::makePushButton(Ent& parent, std::string_view text, Text::Align align, bool red) {
    constexpr Pixel kTextColor = 0x556855;
    constexpr Pixel kRedTextColor = 0xCC2E2E;
    const ImagePtr image = parent.env().res.getImage(red ? "assets/PushButtonRed.png" : "assets/PushButton.png");
    auto button = parent.add<Button>();
    button->addStackedMode("normal", image, kButtonHeight)
        .setText(text)
        .setTextNormalColor(red ? kRedTextColor : kTextColor)
        .setTextPressingColor(0)
        .setTextAlign(align)
        .apply();
    return button;
}

// Climbs from `ent` itself through its parents and stops at the nearest GameScreen, so a screen
// may also be passed directly. Where no ancestor is one, nothing happens.
void GameScreen::shake(Ent& ent, double duration, double magnitude) {
    for (Ent* ancestor = &ent; ancestor; ancestor = ancestor->parent()) {
        if (auto* screen = dynamic_cast<GameScreen*>(ancestor)) {
            screen->screenShake_->start(duration, magnitude);
            return;
        }
    }
}

bool GameScreen::restoreFromStash(const StashedGame&) {
    return false;
}

void GameScreen::enablePause(bool blackColor) {
    constexpr Point kMargin(6, 4);
    // Set ahead of the layout check, so that pausing is allowed even where no button is made and
    // pauseButton() stays null.
    canPause_ = true;
    if (!env().layout.showPauseButton) return;

    const ImagePtr image = env().res.getImage(blackColor ? "assets/PauseButtonBlack.png" : "assets/PauseButton.png");
    pauseButton_ = add<Button>();
    pauseButton_->addStackedMode("normal", image, kButtonHeight);
    pauseButton_->id = "pause";
    pauseButton_->whenClick = [](Button& button) { button.env().gameTransition.setPause(true); };
    // Measured from the right edge: on a canvas 480 wide, a button 20 wide goes to x = 480 - 20 -
    // 6 = 454.
    pauseButton_->pos = {env().layout.kPixelWidth - pauseButton_->width() - kMargin.x, kMargin.y};
}

double GameScreen::addHeader(std::string_view title) {
    constexpr int kTitlePaddingX = 8;
    addCentered(std::make_shared<Sprite>(env().res.getImage("assets/ScreenHeader.png")),
                env().layout.gameScreenHeaderY);
    // The ornament is the last of `visuals` only until the title is added, so its edge is read
    // here.
    const double lowerEdge = visuals.back()->hitRect().b();
    if (title.empty()) return lowerEdge;

    const auto text = std::make_shared<Text>(env().db.fontLib.get("title_tall"));
    text->setColor(Color::WHITE.toUInt());
    text->setBackgroundColor(Color::BLACK.toUInt());
    text->setPaddingX(kTitlePaddingX);
    text->setText(title);
    // The title straddles the edge: with the edge at 40 and a text 15 high, it starts at
    // floor(32.5) = 32. Its black background covers the ornament behind the letters.
    addCentered(text, std::floor(lowerEdge - text->height() / 2));
    return text->bottomY();
}

// Rounds x down to a whole pixel: 321 wide on a canvas of 480 gives 79, not 79.5. The width is
// read once, so the visual needs its final text or image before the call.
void GameScreen::addCentered(std::shared_ptr<Visual> visual, double y) {
    visual->pos = {std::floor((env().layout.kPixelWidth - visual->width()) / 2), y};
    visuals.push_back(std::move(visual));
}

void GameScreen::addMediaButtons(Menu& menu) {
    constexpr int kCellHeight = 11;
    constexpr Point kMargin(20, 10);
    const Layout& layout = env().layout;
    const auto left = menu.addImageButton("web", env().res.getImage("assets/WebpageButton.png"), kCellHeight);
    const auto right = menu.addImageButton("twitter", env().res.getImage("assets/TwitterButton.png"), kCellHeight);
    left->pos = {kMargin.x, layout.notchHeight + kMargin.y};
    right->pos = {layout.kPixelWidth - right->width() - kMargin.x, left->pos.y};
}

// An id other than these three is ignored.
void GameScreen::followLinkOrGoBack(std::string_view id) const {
    const GameTransition& gameTransition = env().gameTransition;
    const LangFixed& links = env().db.lang.fixed;
    if (id == "back") {
        gameTransition.fadeToScreen("title");
    } else if (id == "web") {
        gameTransition.openExternalLink(std::string(links.url_homepage));
    } else if (id == "twitter") {
        gameTransition.openExternalLink(std::string(links.url_twitter));
    }
}

void GameScreen::draw(Drawer& drawer) {
    drawer.addMultiple(worldPos(), visuals);
}

}  // namespace kestrova
