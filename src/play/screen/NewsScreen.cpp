/*
 * Lays out the day's paper, composed into one picture, above a button that fades to the day
 * itself. The picture is scaled to fit the room over the button, and a magnifier is added when
 * that makes it smaller. The magnifier shares the paper's sprite, from which it learns where the
 * paper lies and how far it was reduced. Its input step picks the part to show and whether to show
 * it, and its drawing step relies on that.
 */
#include "play/screen/NewsScreen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/aud/Speaker.h"
#include "app/ent/Drawer.h"
#include "app/ent/EntEnv.h"
#include "app/ent/Input.h"
#include "app/plat/Layout.h"
#include "data/Db.h"
#include "play/GameTransition.h"
#include "play/StoryState.h"
#include "play/day/Day.h"
#include "play/screen/DayNewsImage.h"
#include "play/ui/Button.h"
#include "play/ui/Compose.h"

namespace kestrova {
namespace {

using compose::centered;

constexpr double kMagnifierHeight = 75;
constexpr double kMagnifierLift = 20;
constexpr Point kShadowOffset(5, 5);

/// The start of a window that is centred on `at` as far as the room allows.
double placeWindow(double at, double size, double room) {
    // With a size of 75 and a room of 300, a centre at 100 gives 62, and one at 290 gives 225
    // instead of 252, so that the window ends at the edge.
    return std::min(std::max(0.0, std::floor(at - size / 2)), room - size);
}

}  // namespace

NewsScreen::NewsScreen(Ent& parent, std::shared_ptr<Day> day) : GameScreen(parent), day_(std::move(day)) {
    const Layout& layout = env().layout;
    songId = "Theme";
    enablePause();

    const auto goButton = makePushButton(*this, env().db.lang.text("menu_walktowork"));
    goButton->id = "walk-to-work";
    goButton->pos = Point(centered(layout.kPixelWidth, goButton->width()), layout.standardFooterButtonY);
    goButton->whenClick = [this](Button&) { env().gameTransition.fadeToScreen("day"); };

    const auto newsSprite = std::make_shared<Sprite>(DayNewsImage::make(env().db, day_->newsRand, day_->news));
    const double scale = layout.getFitScale(newsSprite->width(), newsSprite->height(), goButton->y());
    newsSprite->setScale(scale);
    addCentered(newsSprite, centered(goButton->y(), newsSprite->height()));
    if (scale < 1) add<NewsScreenMagnifier>(newsSprite);
}

void NewsScreen::update() {
    day_->storyState().incPlaytime(env().clock.dt());
}

// The window is as wide as the picture or the screen, whichever is narrower. The size is taken
// from magSprite_ while that still holds the whole picture, before magnify cuts a part from it.
NewsScreenMagnifier::NewsScreenMagnifier(Ent& parent, std::shared_ptr<const Sprite> srcSprite)
    : Ent(parent),
      srcSprite_(std::move(srcSprite)),
      magSprite_(std::make_shared<Sprite>(srcSprite_->image())),
      magSize_(std::min<double>(env().layout.kPixelWidth, magSprite_->width()), kMagnifierHeight),
      shadowFill_(compose::fill(0x80000000, Rect(0, 0, magSize_.x, magSize_.y))) {
    magSprite_->visible = false;
}

void NewsScreenMagnifier::react(Input& input) {
    const Pointer* pointer = input.getPointerOver(*this, srcSprite_->hitRect());
    const bool held = pointer && pointer->down;
    // The part is set before the sprite turns visible, so that its first frame is already right.
    // The exchange below yields the former state, and a sound plays just when that changes.
    if (held) magnify(pointer->worldPos);
    if (std::exchange(magSprite_->visible, held) != held) {
        env().speaker.play(held ? "inspect-highlight" : "inspect-unhighlight");
    }
}

void NewsScreenMagnifier::magnify(Point at) {
    const Image& picture = *srcSprite_->image();
    const Point inSprite = at - srcSprite_->pos;
    // Dividing by the scale turns a place on the reduced paper into a pixel of the full picture:
    // at a scale of 0.5, a finger 60 in from the left edge points at pixel 120.
    const Point inPicture = Point(inSprite.x / srcSprite_->scaleX(), inSprite.y / srcSprite_->scaleY()).floored();
    magSprite_->setImagePart(picture.part(placeWindow(inPicture.x, magSize_.x, picture.width()),
                                          placeWindow(inPicture.y, magSize_.y, picture.height()), magSize_.x,
                                          magSize_.y));
    magSprite_->pos = {placeWindow(at.x, magSize_.x, env().layout.kPixelWidth), at.y - magSize_.y - kMagnifierLift};
    shadowFill_->pos = magSprite_->pos + kShadowOffset;
}

void NewsScreenMagnifier::draw(Drawer& drawer) {
    if (!magSprite_->visible) return;
    // The shadow goes first, to lie beneath the picture.
    drawer.add(Point::ZERO, shadowFill_);
    drawer.add(Point::ZERO, magSprite_);
}

}  // namespace kestrova
