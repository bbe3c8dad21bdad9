/*
 * Keeps a sprite at the main pointer and picks its picture from the cursor wish that the pointer
 * carries. `react` chooses the picture and its offset, moves the entity and sets the visibility,
 * and `draw` hands the sprite over at the entity's place. The entity's position is the hot spot,
 * and the sprite's own position is the offset from there to the picture's corner.
 */
#include "play/ui/CursorEnt.h"

#include "app/ent/Drawer.h"
#include "app/ent/EntEnv.h"
#include "app/ent/Input.h"
#include "data/Res.h"

namespace kestrova {
namespace {

constexpr int kLayer = 100;
/// From the hot spot to the corner of each picture.
constexpr Point kArrowOffset(-1, -1);
constexpr Point kHandOffset(-6, -2);

}  // namespace

CursorEnt::CursorEnt(Ent& parent)
    : Ent(parent),
      arrowImage_(env().res.getImage("assets/CursorArrow.png")),
      handImage_(env().res.getImage("assets/CursorHand.png")),
      sprite_(std::make_shared<Sprite>(arrowImage_)) {
    sprite_->layer = kLayer;
    // Nothing shows until the first `react` has placed it.
    sprite_->visible = false;
}

void CursorEnt::react(Input& input) {
    const Pointer& pointer = input.getMainPointer();
    const auto& wish = pointer.cursor;
    // A picture of its own wins over the kind of cursor, and is centred on the pointer: one of 15
    // by 15 gets the offset -8, from -7.5 floored.
    if (wish && wish->image) {
        show(wish->image, (wish->image->rect().size() * -0.5).floored());
    } else if (wish && wish->kind == Cursor::HAND) {
        show(handImage_, kHandOffset);
    } else {
        show(arrowImage_, kArrowOffset);
    }
    // The pointer is in world coordinates, but `pos` counts from the parent.
    pos = parent()->convertWorldToLocal(pointer.unclampedWorldPos);
    sprite_->visible = input.wantVisibleCursor();
}

void CursorEnt::show(const ImagePtr& image, Point offset) {
    // Spares setting the picture again in the frames where it stays the same.
    if (sprite_->image() != image) sprite_->setImage(image);
    sprite_->pos = offset;
}

void CursorEnt::draw(Drawer& drawer) {
    drawer.add(worldPos(), sprite_);
}

}  // namespace kestrova
