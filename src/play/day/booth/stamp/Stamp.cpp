/*
 * Builds a stamp from a handle, a body and a dated ink picture, and plays its press. A press
 * enters "down", which lowers the stamp, pushes the handle and hands the ink to whenApplyInk, and
 * after pressDuration "up" undoes the motion in reverse order. The entity's y carries both
 * sprites, while the handle also moves on its own. update must run for any of this to advance, and
 * the bar draws the stamp through drawInBar.
 */
#include "play/day/booth/stamp/Stamp.h"

#include <cmath>
#include <string>

#include "app/StringUtil.h"
#include "app/aud/Speaker.h"
#include "app/ent/Drawer.h"
#include "app/ent/EntEnv.h"
#include "app/ent/Input.h"
#include "app/vis/Sprite.h"
#include "app/vis/Text.h"
#include "data/Db.h"
#include "data/Res.h"
#include "play/Settings.h"

namespace kestrova {

namespace {

// restY is added to the bar's base offset; the other numbers are in the stamp's own coordinates.
struct Model {
    std::string name;
    std::string topImage;
    std::string botImage;
    double restY;
    double bodyY;
    double handlePressedY;
    double inkX;
};

Model modelFor(StampApprovalKind kind) {
    if (kind == StampApprovalKind::REASONED) {
        return {"Reason", "assets/ReasonStampTop.png", "assets/ReasonStampBot.png", 24, 2, 6, 0};
    }
    // Any kind other than REASONED and APPROVED gets the denied pictures.
    const std::string name = kind == StampApprovalKind::APPROVED ? "Approved" : "Denied";
    return {name, "assets/StampTop.png", "assets/StampBot" + name + ".png", -19, 20, 10, 2};
}

ImagePtr makeDatedInk(const EntEnv& env, const std::string& name, double date) {
    // The date is drawn into a clone, which keeps it out of the picture that the resources hand
    // out. Without an ink definition the clone stays undated.
    const auto ink = env.res.getImage("assets/Ink" + name + ".png")->clone();
    if (const InkDef* def = env.db.paperDefLib.getInkDef(StringUtil::toLower(name))) {
        Text text(env.db.fontLib.get(def->dateFont));
        // Forces full alpha: 0x00123456 becomes 0xFF123456.
        text.setColor(def->dateColor | 0xFF000000);
        text.setText(env.settings.formatDate(date));
        text.pos = def->datePos;
        text.renderToImage(*ink);
    }
    return ink;
}

}  // namespace

Stamp::Stamp(Ent& parent, StampApprovalKind approvalType, double date, double baseOffsetY, double pressDuration)
    : Ent(parent), approvalType_(approvalType) {
    constexpr double kTravel = 15;
    constexpr double kInkInset = 2;
    const Model model = modelFor(approvalType);
    const double restY = baseOffsetY + model.restY;
    const double loweredY = restY + kTravel;

    name = "stamp-" + model.name;
    topSprite_ = std::make_shared<Sprite>(env().res.getImage(model.topImage));
    botSprite_ = std::make_shared<Sprite>(env().res.getImage(model.botImage));
    // Centres the handle on whole pixels: widths of 50 and 31 give 9, not 9.5.
    topSprite_->setX(std::floor((botSprite_->width() - topSprite_->width()) / 2));
    botSprite_->setY(model.bodyY);
    inkImage_ = makeDatedInk(env(), model.name, date);
    inkInLocalX_ = model.inkX;
    // The ink's top in the parent, worked out for the lowered stamp so that the motion cannot
    // shift it. If the lowered body starts at 16 and is 60 high, ink 40 high goes to 16 + 60 - 2 -
    // 40 = 34.
    inkInParentY_ = loweredY + model.bodyY + botSprite_->height() - kInkInset - inkImage_->height();

    stater_.addState("up")
        .setInterpDuration(0.2)
        .addTarget(prop::y(*topSprite_), Interp::LINEAR(0).seg(0, 0.5))
        .addTarget(prop::y(*this), Interp::LINEAR(restY).seg(0.5, 1))
        .atInterp(0.2, [this] { env().speaker.play("stamp-up"); });
    // The stamp is down at 0.5 and the handle follows, so the ink at 0.6 falls after the body has
    // landed.
    stater_.addState("down")
        .setInterpDuration(0.1)
        .addTarget(prop::y(*this), Interp::LINEAR(loweredY).seg(0, 0.5))
        .addTarget(prop::y(*topSprite_), Interp::LINEAR(model.handlePressedY).seg(0.5, 1))
        .atInterp(0.1, [this] { env().speaker.play("stamp-down"); })
        .atInterp(0.6, [this] { applyInk(); })
        .setDuration(pressDuration, "up");
    stater_.go("up", true);
}

void Stamp::stamp() {
    // A press during a press is ignored, so it cannot restart the motion and ink twice.
    if (!stamping()) stater_.go("down");
}

void Stamp::applyInk() {
    // Without a handler or a parent to convert the position, the press leaves no ink.
    if (!whenApplyInk || !parent()) return;
    whenApplyInk(approvalType_, inkImage_,
                 parent()->convertLocalToWorld({x() + inkInLocalX_, inkInParentY_}).floored());
}

bool Stamp::testHit(Point worldPos) const {
    const Point local = convertWorldToLocal(worldPos);
    return topSprite_->hitRect(false).contains(local) || botSprite_->hitRect(false).contains(local);
}

void Stamp::setVisualsLayer(int layer) {
    topSprite_->layer = botSprite_->layer = layer;
}

void Stamp::setClipInParent(std::shared_ptr<const Rect> clip) {
    clipInParent_ = std::move(clip);
    // One rectangle for both sprites, empty until drawInBar fills it in.
    topSprite_->clip = botSprite_->clip = std::make_shared<Rect>();
}

Point Stamp::autoClickWorldPos() const {
    return convertLocalToWorld({width() / 2, topSprite_->height() + 1});
}

void Stamp::update() {
    stater_.step(env().clock.dt());
}

void Stamp::react(Input& input) {
    if (!visible) return;
    Pointer* pointer = input.getPointerOver(*this, worldRect());
    if (!pointer || !testHit(pointer->worldPos)) return;
    pointer->setCursorHand();
    if (!pointer->justDown) return;
    pointer->captureUntilNextFrameEnd(*this);
    stamp();
}

void Stamp::drawInBar(Drawer& drawer) {
    if (!visible) return;
    // The stamp moves under a clip fixed in the bar, so the local copy is renewed at each draw.
    // Writing it through the body's pointer serves the handle too.
    if (clipInParent_) *botSprite_->clip = clipInParent_->translated(-pos);
    const Point at = worldPos();
    drawer.add(at, botSprite_);
    drawer.add(at, topSprite_);
}

double Stamp::width() const {
    return botSprite_->width();
}

// Measured down to the bottom of the body; the handle's own size and motion do not enter.
double Stamp::height() const {
    return botSprite_->y() + botSprite_->height();
}

}  // namespace kestrova
