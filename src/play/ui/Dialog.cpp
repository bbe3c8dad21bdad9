/*
 * Gives modal dialogs their dark backdrop, box and cancel button, and shields the canvas from
 * input. The dialog reports the canvas size as its own, which centres the box. `draw` puts the
 * backdrop first and then `visuals_` in the order they were added, so a subclass adds its box
 * before whatever lies on it.
 */
#include "play/ui/Dialog.h"

#include "app/ent/Drawer.h"
#include "app/ent/EntEnv.h"
#include "app/ent/Input.h"
#include "app/plat/Layout.h"
#include "app/vis/Frame.h"
#include "data/Db.h"
#include "data/Res.h"
#include "play/screen/GameScreen.h"
#include "play/ui/Button.h"
#include "play/ui/Compose.h"

namespace kestrova {

using compose::centered;

Dialog::Dialog(Ent& parent) : Ent(parent), backFill_(compose::curtain(env().layout, 0.5)) {}

std::shared_ptr<Frame> Dialog::addBox() {
    constexpr int kBorder = 10;
    const ImagePtr image = env().res.getImage("assets/ConfirmBox.png");
    const Rect whole = image->rect();
    // The inner rectangle lies 10 pixels in from each edge of the picture and tells the frame
    // where its border ends.
    auto box = std::make_shared<Frame>(image, whole.expanded(-kBorder, -kBorder));
    box->setOuterRect(whole.translated({centered(width(), whole.w), centered(height(), whole.h)}));
    visuals_.push_back(box);
    return box;
}

std::shared_ptr<Button> Dialog::addCancelButton(const Rect& box, double padding) {
    auto button = GameScreen::makePushButton(*this, env().db.lang.text("confirm_cancel"));
    button->id = "cancel";
    // The button's lower edge stays `padding` above the foot of the box: with the foot at 150, a
    // padding of 12 and a button 19 high, it begins at 119.
    button->pos = {box.x + centered(box.w, button->width()), box.b() - padding - button->height()};
    button->setAsBackButton();
    return button;
}

double Dialog::width() const {
    return env().layout.kPixelWidth;
}

double Dialog::height() const {
    return env().layout.kPixelHeight;
}

void Dialog::react(Input& input) {
    // The mask lasts for one frame and so is set again in each. The buttons have reacted by then
    // and are not shut out by it.
    input.maskAreaUntilFrameEnd(worldRect());
}

void Dialog::draw(Drawer& drawer) {
    const Point at = worldPos();
    drawer.add(at, backFill_);
    drawer.addMultiple(at, visuals_);
}

}  // namespace kestrova
