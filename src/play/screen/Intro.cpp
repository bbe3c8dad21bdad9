/*
 * Runs a slide show as a state machine with two states, "flipping" and "idle". Entering "flipping"
 * picks the next page whose condition holds and loads its text and picture; its steps wipe the
 * picture in and then type the text; leaving it makes the new picture the current one. A click on
 * the button moves `pageIndex_` on and flips again, or calls whenDone after the last page. update
 * drives it all, and a tap can cut a flip short through endFlipNow.
 */
#include "play/screen/Intro.h"

#include <cmath>
#include <utility>

#include "app/ExpressionTester.h"
#include "app/Num.h"
#include "app/StringUtil.h"
#include "app/Tweener.h"
#include "app/Xml.h"
#include "app/aud/Speaker.h"
#include "app/ent/Drawer.h"
#include "app/ent/EntEnv.h"
#include "app/ent/Input.h"
#include "app/plat/Layout.h"
#include "data/Db.h"
#include "data/Res.h"
#include "play/screen/GameScreen.h"
#include "play/ui/Button.h"
#include "play/ui/Compose.h"
#include "play/ui/RevealTextEnt.h"

namespace kestrova {
namespace {

using compose::centered;

constexpr double kWipeDuration = 1;
constexpr double kSoundDelay = 2;
// Stands for "no limit" in the clip rectangles, so it must stay larger than the canvas.
constexpr double kFar = 10000;
constexpr int kDefaultTextColor = 0xFFFFFF;

}  // namespace

Intro::Intro(Ent& parent, FactSet storyFacts, std::vector<const Xml*> pages, bool allowSkip)
    : Ent(parent),
      storyFacts_(std::move(storyFacts)),
      pages_(std::move(pages)),
      allowSkip_(allowSkip),
      curSprite_(std::make_shared<Sprite>()),
      nexSprite_(std::make_shared<Sprite>()),
      textField_(add<RevealTextEnt>("title_tall")),
      nexButton_(GameScreen::makePushButton(*this, env().db.lang.text("menu_next"))) {
    nexButton_->id = "next";
    nexButton_->whenClick = [this](Button&) { nexButton_onClick(); };
    // Has to precede the first flip, because beginPage places the text around the `textCenterY_`
    // that is worked out here.
    layOut();

    stater_.addState("idle").addTarget(nexButton_->buttonVisible, true);
    stater_.addState("flipping")
        .addTarget(nexButton_->buttonVisible, false)
        .onEnter([this] { beginPage(); })
        .onStep([this] { stepFlip(); })
        .onExit([this] { finishFlip(); });
    stater_.go("flipping");
}

void Intro::layOut() {
    const Layout& layout = env().layout;
    Text& label = *textField_->label();
    label.setWordWrap(true);
    label.setFixedWidth(layout.introTextWidth);
    label.setMultiLine(true);
    nexButton_->pos = Point(centered(width(), nexButton_->width()), layout.standardFooterButtonY);

    // The picture and one line of text are centred between a margin as high as the footer and a gap above the button.
    const double lineHeight = label.font()->lineHeight();
    const double margin = layout.kPixelHeight - layout.standardFooterButtonY;
    const double room = layout.standardFooterButtonY - layout.fromLandY(40) - margin;
    const double scale = layout.getFitScale(kImageW, kImageH, room - lineHeight);
    const double imageAndGap = scale * kImageH + layout.fromLandY(35);
    const double imageY = margin + centered(room, imageAndGap + lineHeight);
    for (Sprite* sprite : {curSprite_.get(), nexSprite_.get()}) {
        sprite->setScale(scale);
        sprite->setY(imageY);
    }
    textCenterY_ = std::floor(imageY + imageAndGap);
}

// A page without "when" is shown. Otherwise the condition is split at spaces, and the paths in it
// are looked up in this object's own `storyFacts_`.
bool Intro::shouldShow(const Xml& page) const {
    const std::string* when = page.find("when");
    return !when || ExpressionTester::testWithGlue(StringUtil::split(*when, " "), 0, [this](const std::string& path) {
        return storyFacts_.getValueText(path);
    });
}

// Skips pages whose condition fails. With page 1 ruled out, a click on page 0 makes the index 1
// and the loop here moves it to 2. The clips start with the old picture whole and the new one
// wholly hidden.
void Intro::beginPage() {
    curSprite_->setClip({0, 0, kFar, kFar});
    nexSprite_->setClip({kFar, 0, kFar, kFar});
    while (pageIndex_ < pages_.size() && !shouldShow(*pages_[pageIndex_])) ++pageIndex_;
    if (pageIndex_ >= pages_.size()) return;

    const Xml& page = *pages_[pageIndex_];
    if (const auto sound = page.get("sound")) {
        tweener().timer([this, id = *sound] { env().speaker.play(id); }, kSoundDelay);
    }
    setPageText(page);
    setPageImage(page);
}

// A text that starts with "$" names a fact, whose value is shown instead. The position is computed
// after setText, since it depends on the size of the new text.
void Intro::setPageText(const Xml& page) {
    const std::string& text = page.att("text");
    const std::string* color = page.find("color");
    textField_->label()->setColor(static_cast<Pixel>(color ? Num::parseInt(*color) : kDefaultTextColor));
    textField_->setText(text.starts_with('$') ? storyFacts_.getValueText(text.substr(1))
                                              : StringUtil::replace(text, "&quote;", "\""));
    textField_->pos = {centered(width(), textField_->width()), std::floor(textCenterY_ - textField_->height() / 2)};
    textField_->stepReveal();
}

void Intro::setPageImage(const Xml& page) {
    std::string image = page.att("image");
    if (image.starts_with('$')) {
        const std::string path = image.substr(1);
        // Without the fact, the sprite keeps the picture of the page before, so the wipe shows no
        // change.
        if (!storyFacts_.has(path)) return;
        image = storyFacts_.getValueText(path);
    }
    nexSprite_->setImage(env().res.getImage("assets/intro/" + image));
    nexSprite_->setX(centered(width(), nexSprite_->width()));
}

void Intro::stepFlip() {
    const double time = stater_.stateTime();
    const double left = curSprite_->x();
    // The edge travels from the old picture's right side to its left: for a picture at x = 10 and
    // 100 wide, it is at 110 at the start, 60 halfway and 10 at the end. The old picture is
    // clipped to what lies left of it, the new one to what lies right.
    const double edge = Num::roundToInt(Num::lerpScale(time, 0, kWipeDuration, left + curSprite_->width(), left));
    curSprite_->clip->w = edge;
    nexSprite_->clip->x = edge;
    nexSprite_->visible = true;
    // stepReveal is not called here until the wipe is over, so the typing waits for the picture.
    // The flip ends when it returns false.
    if (time > kWipeDuration && !textField_->stepReveal()) stater_.go("idle");
}

// Runs however the flip ends, so it must also complete one that was cut short: it reveals the rest
// of the text and drops the clip. stepFlip relies on that clip, which beginPage sets again.
void Intro::finishFlip() {
    curSprite_->setImage(nexSprite_->image());
    curSprite_->setX(nexSprite_->x());
    curSprite_->clip.reset();
    nexSprite_->visible = false;
    textField_->revealAll();
}

void Intro::nexButton_onClick() {
    if (++pageIndex_ < pages_.size()) {
        stater_.go("flipping");
    } else if (whenDone) {
        whenDone();
    }
}

void Intro::endFlipNow() {
    // Leaving the state is enough, as its exit handler does the finishing. In "idle" this does
    // nothing.
    if (flipping()) stater_.go("idle");
}

const std::string& Intro::text() const {
    return textField_->text();
}

double Intro::width() const {
    return env().layout.kPixelWidth;
}

double Intro::height() const {
    return env().layout.kPixelHeight;
}

void Intro::update() {
    stater_.step(env().clock.dt());
}

void Intro::react(Input& input) {
    if (!allowSkip_ || pageIndex_ == 0) return;
    Pointer* pointer = input.getPointerOver(*this, worldRect());
    if (!pointer) return;
    // Captured, so that the press does not go on to click the button that appears under it.
    if (pointer->down) pointer->captureUntilNextFrameEnd(*this);
    if (pointer->justDown) endFlipNow();
}

void Intro::draw(Drawer& drawer) {
    if (!visible) return;
    const Point at = worldPos();
    // On the first page there is no old picture yet, hence the check.
    if (curSprite_->hasImage()) drawer.add(at, curSprite_);
    if (nexSprite_->hasImage()) drawer.add(at, nexSprite_);
}

}  // namespace kestrova
