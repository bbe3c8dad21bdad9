/*
 * Slides a drawer with a three-state machine and finds its contents by walking the desk items of
 * another group. The states drive one number, openT_, which setOpenT turns into the drawer's
 * position and the height of the clip rectangle that the back, the policy and the count share.
 * Each update steps the machine and refreshes the count, while react offers input to the contents
 * before a press toggles the drawer. The constructor's order matters: addBack sets the sprite and
 * shiftY_ that later steps measure from, and the states must be added before the first go.
 */
#include "play/day/booth/desk/Filer.h"

#include <cmath>
#include <numbers>
#include <string>

#include "app/aud/Speaker.h"
#include "app/ent/Drawer.h"
#include "app/ent/EntEnv.h"
#include "app/ent/Input.h"
#include "app/ent/SafeChildIter.h"
#include "app/plat/Layout.h"
#include "app/vis/Sprite.h"
#include "app/vis/Text.h"
#include "data/Db.h"
#include "data/Res.h"
#include "play/day/booth/desk/DeskItem.h"

namespace kestrova {
namespace {

constexpr double kHandleHeight = 8;
constexpr double kBigHandleExtraHeight = 5;
constexpr Point kFirstSlot{3, 20};

}  // namespace

Filer::Filer(Ent& parent, Ent& deskItemGroupEnt, std::string_view policyText)
    : Ent(parent), deskItemGroupEnt_(deskItemGroupEnt) {
    addBack();
    pos.x = env().layout.filer.x;
    // Both heights need the shiftY_ that addBack may have set. A closed drawer shows 5 + 8 = 13
    // with the big handle and 8 without it.
    openHeight_ = shiftY_ + backSprite_->height();
    closedHeight_ = shiftY_ + kHandleHeight;
    addPolicy(policyText);
    if (env().layout.filerCountCenter) addCount();
    addStates();
    stater_.go("closed", true);
}

void Filer::addBack() {
    const ImagePtr back = env().res.getImage("assets/Filer.png");
    backSprite_ = std::make_shared<Sprite>(back);
    backSprite_->clip = clipRect_;
    visuals_.push_back(backSprite_);
    if (!env().layout.filerUseBigHandle) return;

    // The handle rows are wiped from a clone, so that the image handed out by env().res stays as
    // it was.
    const auto withoutHandle = back->clone();
    withoutHandle->fill(0, Rect(0, 0, back->width(), kHandleHeight));
    backSprite_->setImage(withoutHandle);
    // The back moves down by 5 to make room for the taller handle, whose sprite stays at the
    // drawer's top and gets no clip rectangle. Anything placed against the back has to add shiftY_
    // as well.
    backSprite_->pos.y = shiftY_ = kBigHandleExtraHeight;
    visuals_.push_back(std::make_shared<Sprite>(env().res.getImage("assets/FilerBigHandle.png")));
}

void Filer::addPolicy(std::string_view policyText) {
    constexpr int kWidth = 116;
    constexpr double kCenterY = 157;
    const auto text = std::make_shared<Text>(env().db.fontLib.get("regular"));
    text->setAlign(Text::Align::CENTER);
    text->setColor(0xff352d29);
    text->setMultiLine(true);
    text->setLineSpacing(-1);
    text->setFixedWidth(kWidth);
    text->setWordWrap(true);
    text->setText(policyText);
    // Placed last, because the height depends on how the text wraps. A text 40 high on a drawer
    // with the big handle starts at 5 + 157 - 20 = 142.
    text->pos = Point((width() - text->width()) * 0.5, shiftY_ + kCenterY - text->height() * 0.5).floored();
    text->clip = clipRect_;
    visuals_.push_back(text);
}

void Filer::addCount() {
    countText_ = std::make_shared<Text>(env().db.fontLib.get("tiny"));
    countText_->setAlign(Text::Align::CENTER);
    countText_->setColor(0xff7c796f);
    countText_->clip = clipRect_;
    visuals_.push_back(countText_);
}

void Filer::addStates() {
    constexpr double kSlideDuration = 0.5;
    constexpr double kBumpDuration = 0.5;
    constexpr double kBumpHeight = 0.1;
    constexpr double kQuietAfterBump = 0.6;
    const Property openness(*this, &Filer::openT, &Filer::setOpenT);

    stater_.addState("closed")
        .setInterpDuration(kSlideDuration)
        .addTarget(openness, Interp::BOUNCEBACK(0, 0.1, 1))
        .onEnter([this] {
            // A bump has already played this sound and enters this state after 0.5 seconds, still
            // inside its 0.6 seconds of quiet, so the sound is not repeated.
            if (env().clock.time() > ignoreCloseSoundUntilTime_) env().speaker.play("filer-close");
        });
    stater_.addState("open")
        .setInterpDuration(kSlideDuration)
        .addTarget(openness, Interp::INVPOW(1, 3))
        .onEnter([this] {
            env().speaker.play("filer-open");
            if (whenOpened) whenOpened();
        });
    // Over 0.5 seconds the sine makes half a wave: 0 at the start, 1 after 0.25 seconds and 0
    // again at the end. The openness thus peaks at 0.1 and is back at the closed position when
    // "closed" takes over.
    stater_.addState("bumping")
        .onEnter([this] {
            env().speaker.play("filer-close");
            ignoreCloseSoundUntilTime_ = env().clock.time() + kQuietAfterBump;
        })
        .onStep([this] { setOpenT(std::sin(2 * std::numbers::pi * stater_.stateTime()) * kBumpHeight); })
        .setDuration(kBumpDuration, "closed");
}

void Filer::setOpen(bool wantOpen) {
    // A drawer in mid-bump counts as not open, so asking it to open cuts the bump short, while
    // asking it to close lets the bump finish.
    if (wantOpen != open()) stater_.go(wantOpen ? "open" : "closed");
}

void Filer::bumpIfClosed() {
    if (stater_.isInState("closed")) stater_.go("bumping");
}

void Filer::setOpenT(double t) {
    openT_ = t;
    // With a closed height of 8 and an open one of 208, a t of 0.25 puts the top 58 above
    // layout.filer.y. The clip height must come after this line, because height() is worked out
    // from pos.y.
    pos.y = env().layout.filer.y - Num::lerp(closedHeight_, openHeight_, t);
    clipRect_->h = height();
}

int Filer::getCount() const {
    // No child matches null, so the walk covers the whole group.
    return countBefore(nullptr);
}

Point Filer::getLocalSlotPos(const DeskItem& deskItem) const {
    // Slots follow the order of the group, not the order of filing. With two filed items ahead and
    // a spacing of 12, y is 20 + shiftY_ + 24.
    return kFirstSlot + Point(0, shiftY_ + env().layout.filerEnvelopeSpacingY * countBefore(&deskItem));
}

int Filer::countBefore(const Ent* end) const {
    int count = 0;
    for (const auto& child : deskItemGroupEnt_.children()) {
        if (child.get() == end) break;
        const DeskItem* item = DeskItem::from(*child);
        if (item && item->isInFiler()) ++count;
    }
    return count;
}

void Filer::update() {
    stater_.step(env().clock.dt());
    if (countText_) updateCount();
}

void Filer::updateCount() {
    const int count = getCount();
    // prevCount_ starts at -1, so that a first count of 0 is written too.
    if (count == prevCount_) return;
    prevCount_ = count;
    countText_->setText(std::to_string(count));
    const Point size(countText_->width(), countText_->height());
    // Centred anew for each new number, since its width changes with its digits.
    countText_->pos = (*env().layout.filerCountCenter - size * 0.5).floored();
}

void Filer::react(Input& input) {
    letContentsReact(input);
    Pointer* pointer = input.getPointerOver(*this, worldRect());
    if (!pointer) return;
    pointer->setCursorHand();
    if (!pointer->justDown) return;
    pointer->captureUntilNextFrameEnd(*this);
    setOpen(!open());
}

// The contents are drawn over the drawer but come before it in the tree, so it would take their presses.
void Filer::letContentsReact(Input& input) {
    // Later siblings get the input before earlier ones.
    for (auto children = SafeChildIter::reverse(deskItemGroupEnt_); children.hasNext();) {
        Ent* child = children.next();
        DeskItem* item = child ? DeskItem::from(*child) : nullptr;
        if (item && item->isInFiler() && !input.isCapturing(*item)) item->react(input);
    }
}

void Filer::draw(Drawer& drawer) {
    drawer.addMultiple(worldPos(), visuals_);
}

double Filer::width() const {
    return backSprite_->width();
}

double Filer::height() const {
    return env().layout.filer.y - pos.y;
}

}  // namespace kestrova
