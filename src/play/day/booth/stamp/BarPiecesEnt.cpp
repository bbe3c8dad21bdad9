/*
 * Stacks three pictures into a bar that carries stamps, and turns a press on it into a call of
 * whenClickBar. Visibility, clip and layer are passed on to the stamps present at the time of the
 * call. The clip arrives in the parent's coordinates, but the sprites need it in the bar's own, so
 * one shared rectangle holds the converted copy.
 */
#include "play/day/booth/stamp/BarPiecesEnt.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/ent/Drawer.h"
#include "app/ent/EntEnv.h"
#include "app/ent/Input.h"
#include "app/plat/Layout.h"
#include "app/vis/Sprite.h"
#include "data/Res.h"

namespace kestrova {

BarPiecesEnt::Pieces BarPiecesEnt::Pieces::load(const Res& res, std::string_view name) {
    const auto piece = [&](std::string_view which) {
        return res.getImage(fmt::format("assets/{}{}.png", name, which));
    };
    return {piece("Top"), piece("Mid"), piece("Bot")};
}

BarPiecesEnt::BarPiecesEnt(Ent& parent, const Pieces& pieces)
    : Ent(parent),
      topSprite_(std::make_shared<Sprite>(pieces.top)),
      midSprite_(std::make_shared<Sprite>(pieces.mid)),
      botSprite_(std::make_shared<Sprite>(pieces.bot)) {
    midSprite_->setY(topSprite_->height());
    botSprite_->setY(midSprite_->y() + midSprite_->height());
}

void BarPiecesEnt::setVisible(bool visible) {
    visible_ = visible;
    for (const auto& stamp : stamps_) stamp->visible = visible;
}

void BarPiecesEnt::setClipInParent(const Rect& clip) {
    clipInParent_ = clip;
    clipInLocal_ = std::make_shared<Rect>(clip.translated(-pos));
    topSprite_->clip = midSprite_->clip = botSprite_->clip = clipInLocal_;
    for (const auto& stamp : stamps_) stamp->setClipInParent(clipInLocal_);
}

void BarPiecesEnt::setVisualsLayer(int layer) {
    topSprite_->layer = midSprite_->layer = botSprite_->layer = layer;
    for (const auto& stamp : stamps_) stamp->setVisualsLayer(layer);
}

void BarPiecesEnt::react(Input& input) {
    constexpr double kReach = 10000;
    if (!visible_ || !whenClickBar) return;
    // The area may begin left of the bar and runs far past its right side. With the bar at x 560,
    // a screen 570 wide and a grace of 20, it begins at 550.
    Rect area = worldRect();
    area.x = std::min(area.x, env().layout.kPixelWidth - env().layout.stampBarEdgeGrace);
    area.w = kReach;

    Pointer* pointer = input.getPointerOver(*this, area);
    if (!pointer || !testHit(convertWorldToLocal(pointer->worldPos))) return;
    pointer->setCursorHand();
    if (!pointer->justDown) return;
    pointer->captureUntilNextFrameEnd(*this);
    whenClickBar();
}

bool BarPiecesEnt::testHit(Point local) const {
    // Beside the bar, the rows of the top and middle pictures count. Within its width the middle
    // counts as a whole, the top only where its pixel has some alpha, and the bottom has no test
    // of its own.
    const bool besideBar = local.x < 0 || local.x >= width();
    if (besideBar) return local.y >= 0 && local.y < botSprite_->y();
    if (midSprite_->hitRect().contains(local)) return true;
    if (!topSprite_->hitRect().contains(local)) return false;

    const ImagePart& top = topSprite_->imagePart();
    const Point inImage = top.bounds().xy() + local;
    return pixel::a(top.image->getClamped(Num::toInt(inImage.x), Num::toInt(inImage.y))) != 0;
}

void BarPiecesEnt::draw(Drawer& drawer) {
    if (!visible_) return;
    // Written through the pointer, not replaced, because the sprites and stamps hold this very
    // rectangle. A clip at y 0 becomes y -30 when the bar stands at y 30.
    if (clipInLocal_) *clipInLocal_ = clipInParent_.translated(-pos);
    const Point at = worldPos();
    drawer.add(at, topSprite_);
    drawer.add(at, botSprite_);
    for (const auto& stamp : stamps_) stamp->drawInBar(drawer);
    drawer.add(at, midSprite_);
}

double BarPiecesEnt::topHeight() const {
    return topSprite_->height();
}

double BarPiecesEnt::width() const {
    return midSprite_->width();
}

double BarPiecesEnt::height() const {
    return botSprite_->y() + botSprite_->height();
}

}  // namespace kestrova
