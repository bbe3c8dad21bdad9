/*
 * Lays out the header, the menu and a band between them, then moves the credit list up through
 * that band. Each update either counts down a halt or moves the list one step, and react decides
 * the speed of the steps. scrollerY_ keeps the exact position, of which the list gets the whole
 * pixels.
 */
#include "play/screen/CreditScreen.h"

#include <cmath>
#include <utility>

#include "app/ent/EntEnv.h"
#include "app/ent/Input.h"
#include "app/plat/Layout.h"
#include "data/Db.h"
#include "play/screen/CreditList.h"
#include "play/ui/Compose.h"

namespace kestrova {
namespace {

constexpr double kStopBelowTop = 80;
/// In pixels a frame.
constexpr double kSpeed = 0.5;
constexpr double kFastSpeed = 2;

}  // namespace

CreditScreen::CreditScreen(Ent& parent, std::vector<std::string> availableLanguageCodes)
    : GameScreen(parent), menu_(*this, env().layout.fromLandY(290)) {
    const Layout& layout = env().layout;
    const Lang& lang = env().db.lang;
    const bool landscape = layout.aspect.isLandscape();
    songId = "Victory";
    const double top = addHeader(lang.text("menu_credits")) + 2;

    menu_.whenClick = [this](const std::string& id) { followLinkOrGoBack(id); };
    const auto back =
        menu_.addPushButton("back", lang.text("menu_done"), landscape ? Text::Align::LEFT : Text::Align::CENTER);
    if (landscape) back->setX(20);

    // In portrait the band ends 10 pixels above the button; in landscape it runs to the bottom of
    // the screen.
    centerRect_ = Rect::bounds(0, top, layout.kPixelWidth, landscape ? layout.kPixelHeight : back->y() - 10);
    // Starts at the halting place, and as the countdown starts full, the screen opens with a halt.
    scrollerY_ = stopY_ = top + kStopBelowTop;
    // The last size is the part of the band below the halting place: with the band from 40 to 400,
    // the halt is at 120 and 280 pixels of list show.
    creditList_ = add<CreditList>(top, centerRect_.b(), centerRect_.b() - stopY_, std::move(availableLanguageCodes));
    creditList_->pos = {compose::centered(layout.kPixelWidth, creditList_->width()), std::floor(scrollerY_)};
    addMediaButtons(menu_);
}

void CreditScreen::update() {
    if (stopCountdown_ > 0) {
        stopCountdown_ -= env().clock.dt();
    } else {
        scroll();
    }
}

void CreditScreen::scroll() {
    const double before = scrollerY_;
    scrollerY_ -= fast_ ? kFastSpeed : kSpeed;
    // The whole list is above the screen, so it comes in again from the bottom edge.
    if (scrollerY_ < -creditList_->height()) {
        scrollerY_ = env().layout.kPixelHeight;
    } else if (scrollerY_ <= stopY_ && stopY_ < before) {
        scrollerY_ = stopY_;
        stopCountdown_ = kStopWait;
    }
    creditList_->setY(std::floor(scrollerY_));
}

void CreditScreen::react(Input& input) {
    const Pointer* pointer = input.getPointerOver(*this, centerRect_);
    // Set anew at each call, so the speed drops back once the pointer is released or leaves the
    // band.
    fast_ = pointer && pointer->down;
}

}  // namespace kestrova
