// What a desk item shows, where that is cut off, and where it can be hit.

#include <algorithm>
#include <ranges>

#include "app/Num.h"
#include "app/ent/Drawer.h"
#include "app/ent/EntEnv.h"
#include "app/plat/Layout.h"
#include "app/vis/Fill.h"
#include "app/vis/ImageTools.h"
#include "app/vis/Sprite.h"
#include "play/day/PaperInnerVisuals.h"
#include "play/day/booth/desk/DeskItem.h"

namespace kestrova {
namespace {

/// Changes the rectangle in place, because others may share it.
void setClipRect(Visual& visual, const Rect& rect) {
    if (visual.clip) {
        *visual.clip = rect;
    } else {
        visual.setClip(rect);
    }
}

/// Where no pixel is translucent, the page itself tinted black draws just as its silhouette would, with no copy. This
/// runs each time a page is shown.
void showShadowOf(Sprite& shadow, const ImagePtr& image) {
    // The shadow's opacity lives in its color, so it is read before the color is replaced.
    const double alpha = shadow.alpha();
    if (ImageTools::hasTranslucentPixels(*image)) {
        shadow.setImage(ImageTools::createShadow(*image, Color::BLACK.toUInt()));
        // The copy is already black, so a white tint leaves its color as it is and only sets the
        // opacity.
        shadow.setColor(Color::WHITE.withA(alpha));
    } else {
        shadow.setImage(image);
        shadow.setColor(Color::BLACK.withA(alpha));
    }
}

}  // namespace

// Shows the one picture that belongs to the place. It also hides the shadow and the give icon, so
// callers that want them show them afterwards. Position and clipping are left to the caller.
// Without a filer, FILER becomes INNER.
void DeskItem::setPlacement(DeskItemPlacement placement) {
    placement_ = placement == DeskItemPlacement::FILER && !filer_ ? DeskItemPlacement::INNER : placement;
    outerSprite_->visible = isOnCounter();
    innerSprite_->visible = isOnDesk();
    filerSprite_->visible = isInFiler();
    if (mountSprite_) mountSprite_->visible = isOnWall();
    innerShadowSprite_->visible = false;
    giveIconSprite_->visible = false;
}

void DeskItem::setPlacementKeepingCenter(DeskItemPlacement placement) {
    // size() means the old picture here and the new one after setPlacement. A 300 by 400 page at
    // (100, 100) has its center at (250, 300), so a picture of 101 by 60 lands at (199, 270).
    const Point center = (pos + size() * 0.5).floored();
    setPlacement(placement);
    pos = (center - size() * 0.5).floored();
}

void DeskItem::setOuterImage(ImagePtr outerImage) {
    // The size is taken before the image is moved into the sprite.
    outerSize_ = outerImage->rect().size();
    outerSprite_->setImage(std::move(outerImage));
    // Centers the icon above the item: for a width of 60, an icon of 20 by 16 goes to (20, -16).
    giveIconSprite_->pos = Point((outerSize_.x - giveIconSprite_->width()) / 2, -giveIconSprite_->height()).floored();
    updateClipRects();
}

void DeskItem::setInnerImage(ImagePtr innerImage, bool innerIsOddShape) {
    innerIsOddShape_ = innerIsOddShape;
    innerSize_ = innerImage->rect().size();
    // The shadow needs the image too, so it is built before the image is moved away.
    showShadowOf(*innerShadowSprite_, innerImage);
    innerShadowSprite_->visible = isControlledByCarousel() && controlledByCarouselShowInnerShadow_;
    // The visuals belong to the old page, so those of the new one have to be added after this
    // call.
    innerVisuals_.clear();
    innerSprite_->setImage(std::move(innerImage));
    updateClipRects();
}

void DeskItem::addInnerVisual(std::shared_ptr<Visual> innerVisual) {
    // Takes the page's clip object itself and not a copy, so updating the page's clip moves the
    // limits of its visuals as well.
    innerVisual->clip = innerSprite_->clip;
    innerVisual->layer = innerSprite_->layer;
    innerVisuals_.push_back(std::move(innerVisual));
}

void DeskItem::setFilerImage(ImagePtr filerImage) {
    filerSprite_->setImage(std::move(filerImage));
    // Starts with the whole picture, and gives addFilerVisual a rectangle to share.
    setClipRect(*filerSprite_, filerSprite_->hitRect(false));
}

void DeskItem::addFilerVisual(std::shared_ptr<Visual> filerVisual) {
    filerVisual->clip = filerSprite_->clip;
    filerVisual->layer = filerSprite_->layer;
    filerVisuals_.push_back(std::move(filerVisual));
}

// Items that are never given a mount picture have no mountSprite_, which is why other methods test
// it for null.
void DeskItem::setMountImage(ImagePtr mountImage) {
    mountSprite_ = std::make_shared<Sprite>(std::move(mountImage));
    mountSprite_->layer = Layout::layerMountedDeskItem;
    mountSprite_->visible = isOnWall();
}

void DeskItem::setRackImage(ImagePtr rackImage) {
    rackSprite_ = std::make_shared<Sprite>(std::move(rackImage));
}

Point DeskItem::innerShadowOffset() const {
    return innerShadowSprite_->pos;
}

void DeskItem::setInnerShadowOffset(Point offset) {
    innerShadowSprite_->pos = offset;
}

void DeskItem::setInnerVisualsLayer(int layer) {
    innerSprite_->layer = layer;
    for (const auto& visual : innerVisuals_) visual->layer = layer;
    // The ink sprite exists only after the first stamp, and takes its layer from the page when it
    // is created.
    if (innerStampInkSprite_) innerStampInkSprite_->layer = layer;
}

bool DeskItem::applyStampInkToInner(const Image& inkImage, Point inkWorldPos) {
    if (!isOnDesk()) return false;
    // In page coordinates the ink may start outside. A stamp of 50 by 20 at (-30, 5) still covers
    // x from 0 to 20 and counts as a hit, while one that misses the page creates no ink image.
    const Point corner = convertWorldToLocal(inkWorldPos);
    if (!inkImage.rect().offset(corner).intersect({0, 0, innerSize_.x, innerSize_.y}).valid()) return false;

    if (!innerStampInk_) {
        innerStampInk_ = std::make_shared<Image>(Num::toInt(innerSize_.x), Num::toInt(innerSize_.y));
        innerStampInkSprite_ = std::make_shared<Sprite>(innerStampInk_);
        innerStampInkSprite_->clip = innerSprite_->clip;
        innerStampInkSprite_->layer = innerSprite_->layer;
    }
    innerStampInk_->paste(inkImage, corner.x, corner.y, std::nullopt, PasteMode::OVERLAY);
    return true;
}

void DeskItem::clip(Visual& visual, const Rect& bounds) const {
    // The picture is moved into the parent's space, cut and moved back. A page at x 100 that is
    // 300 wide, in bounds from 150 to 500, keeps 50 to 300 of its own width.
    setClipRect(visual, visual.hitRect(false).offset(pos).intersect(bounds).offset(-pos));
}

// Clips are relative to the item, so this has to run after pos, placement or state changes. With
// the carousel, only the counter and filer pictures are cut.
void DeskItem::updateClipRects() {
    const Layout& layout = env().layout;
    clipOuter();
    if (carousel_) {
        if (isInFiler()) clip(*filerSprite_, *layout.boothCarouselFilerClip);
        return;
    }
    clip(*innerSprite_, layout.boothInnerClip);
    clip(*innerShadowSprite_, layout.boothInnerClip);
    clip(*filerSprite_, layout.boothInnerClip);
    if (mountSprite_) clip(*mountSprite_, layout.wall);
}

void DeskItem::clipOuter() {
    const Layout& layout = env().layout;
    const bool revealing = state_ == DeskItemState::REVEALING;
    if (isGiving() || (carousel_ && revealing)) {
        // Only what rises above the counter's edge shows. With the edge at 300, the item at 280
        // and a height of 60, that is the top 20.
        const double aboveCounter = Num::clamp(layout.counterTopEdgeY - pos.y, 0, outerSize_.y);
        setClipRect(*outerSprite_, {0, 0, outerSize_.x, aboveCounter});
    } else if (carousel_) {
        outerSprite_->clip.reset();
    } else if (revealing || isHiding()) {
        // Hides what is still above the slot: with the slot's center at 100 and the item at 70,
        // the picture begins 30 down.
        const double aboveSlot = std::max(0.0, layout.slotCenter.y - pos.y);
        setClipRect(*outerSprite_, {0, aboveSlot, outerSize_.x, outerSize_.y});
    } else {
        clip(*outerSprite_, dockPoint_ && dockPoint_->clip ? *dockPoint_->clip : layout.boothOuter);
    }
}

void DeskItem::draw(Drawer& drawer) {
    if (!visible || !worldRect().intersects(env().layout.booth)) return;
    const Point origin = worldPos();
    const auto show = [&](const auto& visual) {
        // Mount and ink sprites may be null, so the pointer is tested first.
        if (visual && visual->visible && visual->willDraw()) drawer.add(origin, visual);
    };
    for (const auto* sprite :
         {&innerShadowSprite_, &innerSprite_, &outerSprite_, &filerSprite_, &giveIconSprite_, &mountSprite_}) {
        show(*sprite);
    }
    if (isOnDesk()) {
        std::ranges::for_each(innerVisuals_, show);
        // The ink is added after the page's visuals, so that it lies over the print.
        show(innerStampInkSprite_);
    } else if (isInFiler()) {
        std::ranges::for_each(filerVisuals_, show);
    }

    if (!env().unbug.showDesktopItemHitRects) return;
    if (!debugHitRectFill_) debugHitRectFill_ = std::make_shared<Fill>(Color::RED.withA(0.3));
    debugHitRectFill_->setRect(worldRect());
    drawer.add(Point::ZERO, debugHitRectFill_);
}

const Sprite* DeskItem::spriteFor(std::optional<DeskItemPlacement> placement) const {
    if (!placement) return nullptr;
    switch (*placement) {
        case DeskItemPlacement::OUTER: return outerSprite_.get();
        case DeskItemPlacement::INNER: return innerSprite_.get();
        case DeskItemPlacement::FILER: return filerSprite_.get();
        // Null for an item without a mount picture. Its size then counts as zero, and its
        // worldRect as empty.
        case DeskItemPlacement::MOUNT: return mountSprite_.get();
    }
    return nullptr;
}

Point DeskItem::autoGetSizeForPlacement(DeskItemPlacement forPlacement) const {
    const Sprite* sprite = spriteFor(forPlacement);
    return sprite ? Point(sprite->width(), sprite->height()) : Point::ZERO;
}

Point DeskItem::size() const {
    return placement_ ? autoGetSizeForPlacement(*placement_) : Point::ZERO;
}

double DeskItem::filerHeight() const {
    return filerSprite_->height();
}

Rect DeskItem::worldRect() const {
    // A paper that is half inside its dock can still be grabbed whole.
    const bool inDock = isOnCounter() && dockPoint_ && dockPoint_->clip;
    const Sprite* sprite = spriteFor(placement_);
    const Rect rect = sprite ? sprite->hitRect(!inDock) : Rect();
    // A picture clipped away completely gives an invalid rectangle, which is replaced by an empty
    // one at the item's position.
    return (rect.valid() ? rect : Rect()).translated(worldPos());
}

// Each visual is widened by the layout's touch margin, so neighbours can both be hit and the
// callers have to choose or list them.
bool DeskItem::hits(const Visual& visual, Point localPoint) const {
    return visual.visible &&
           visual.hitRect().containsWithExpansionXY(localPoint.x, localPoint.y, env().layout.touchTargetExpand);
}

bool DeskItem::isLink(const Visual* visual) const {
    return visual && testHasLink && testHasLink(visual->name);
}

bool DeskItem::confirmHitTestPointVisible(Point stagePos) const {
    constexpr unsigned kMaxClearAlpha = 8;
    // Only a page of odd shape on the desk has its pixels looked at. There an alpha of 8 or less
    // counts as clear, and so does any point outside the image.
    if (!isOnDesk() || !innerIsOddShape_) return true;
    const Point local = convertWorldToLocal(stagePos);
    const int x = Num::toInt(local.x);
    const int y = Num::toInt(local.y);
    const Image& page = *innerSprite_->image();
    return page.contains(x, y) && pixel::a(page.get(x, y)) > kMaxClearAlpha;
}

bool DeskItem::autoTestHit(Point worldPoint) const {
    return worldRect().contains(worldPoint) && confirmHitTestPointVisible(worldPoint);
}

// Returns the page itself when no visual on it is hit, so a result does not yet mean a link. That
// is for isLink to tell. Off the desk, or beside the page, it is null.
std::shared_ptr<Visual> DeskItem::getInnerVisualAt(Point worldPoint) const {
    const Point local = convertWorldToLocal(worldPoint);
    if (!isOnDesk() || !hits(*innerSprite_, local)) return nullptr;
    std::shared_ptr<Visual> best;
    for (const auto& visual : innerVisuals_) {
        if (!hits(*visual, local)) continue;
        // A later visual replaces the best one unless the comparison yields 1, so on other results
        // the one added last wins.
        if (!best || PaperInnerVisuals::compareProximity(local, visual->hitRect(), best->hitRect()) != 1) best = visual;
    }
    return best ? best : innerSprite_;
}

DeskItem::Visuals DeskItem::getInnerVisualsAt(std::optional<Point> worldPoint) const {
    if (!isOnDesk()) return {};
    Visuals found;
    if (worldPoint) {
        const Point local = convertWorldToLocal(*worldPoint);
        if (!hits(*innerSprite_, local)) return {};
        // Walked backwards, so what was added last comes first and the page itself ends the list.
        // Without a point, the visible visuals keep the order in which they were added.
        for (const auto& visual : std::views::reverse(innerVisuals_)) {
            if (hits(*visual, local)) found.push_back(visual);
        }
    } else {
        std::ranges::copy_if(innerVisuals_, std::back_inserter(found), &Visual::visible);
    }
    found.push_back(innerSprite_);
    return found;
}

std::shared_ptr<Visual> DeskItem::getOuterVisualAt(std::optional<Point> worldPoint) const {
    // Without a point, this only asks whether the item is on the counter.
    const bool hit = isOnCounter() && (!worldPoint || hits(*outerSprite_, convertWorldToLocal(*worldPoint)));
    return hit ? outerSprite_ : nullptr;
}

std::shared_ptr<Image> DeskItem::autoRenderInnerVisualsToImage() const {
    auto image = std::make_shared<Image>(Num::toInt(innerSize_.x), Num::toInt(innerSize_.y));
    // The page is drawn first, so that the visuals land on top of it in the order in which they
    // were added.
    innerSprite_->renderToImage(*image);
    for (const auto& visual : innerVisuals_) visual->renderToImage(*image);
    return image;
}

}  // namespace kestrova
