/*
 * Sets up a still scene once, in the constructor, and feeds the same visuals to the drawer on
 * every draw. The host drives it from outside: update notes new clicks and keys, then gives the
 * test's callback its turn, and draw returns an iterator over the refilled drawer. The sprites
 * share one image object, so a change to it needs no rebuilding of the scene.
 */
#include "SceneGame.h"

#include "app/ent/Input.h"
#include "app/vis/Fill.h"
#include "app/vis/Font.h"
#include "app/vis/Frame.h"
#include "app/vis/Sprite.h"
#include "app/vis/Text.h"
#include "data/FontLib.h"
#include "data/Mogrifier.h"
#include "data/loc/Lang.h"
#include "data/loc/Uppercaser.h"
#include "support/app/Sketch.h"

namespace kestrova {

SceneGame::SceneGame(const GameParams& params)
    : params(params),
      picture(imageOf({"rgb.w", "w.bgr", "kwrrg"})),
      wishedKind(params.platform->kind),
      layout_(*params.platform),
      res_(params.platform->disk, std::nullopt, nullptr) {
    ++liveCount;
    visuals_.emplace_back(Point(), std::make_shared<Fill>(Color::fromUInt(0xFF204060), width(), height()));
    addSprites();
    addFramedText();
}

void SceneGame::addSprites() {
    // More of one image than a batch holds, then images that take turns.
    const ImagePtr other = imageOf({"bw", "wr"});
    // Sixty to a row, 4 apart: sprite 61 lands at (4, 104). The first 1052 share one image, then
    // even indexes from 1052 on take the other.
    for (int i = 0; i < 1100; ++i) {
        const ImagePtr image = i > 1050 && i % 2 == 0 ? other : picture;
        visuals_.emplace_back(Point(i % 60 * 4, 100 + i / 60 * 4), std::make_shared<Sprite>(image));
    }
    auto mirrored = std::make_shared<Sprite>(picture);
    mirrored->setScale(3);
    mirrored->tile().srcFlip = Tile::SRCFLIP_X;
    visuals_.emplace_back(Point(-3, 60), mirrored);
    visuals_.emplace_back(Point(40.5, 60.5), std::make_shared<Sprite>(picture));
}

void SceneGame::addFramedText() {
    auto frame = std::make_shared<Frame>(imageOf({"rgb", "gkg", "bwr"}), Rect(1, 1, 1, 1));
    frame->setOuterRect(Rect(0, 0, 201, 33));
    visuals_.emplace_back(Point(9, 9), frame);

    const Uppercaser uppercaser(res_);
    const Lang lang(res_, uppercaser);
    auto text = std::make_shared<Text>(FontLib(res_, lang).get("regular"));
    text->setText("Grüße from the border, 0123456789!");
    text->setColor(0xFFF0C040);
    visuals_.emplace_back(Point(15, 20), text);
}

void SceneGame::update(Input& input) {
    ++frames;
    if (const Pointer& pointer = input.getMainPointer(); pointer.justDown) clicks.push_back(pointer.worldPos);
    // Keys pressed in the same frame are noted in the order of their numbers, not of the presses.
    for (int index = 0; index < KeySet::kCount; ++index) {
        if (input.getKeyJustDown(static_cast<Key>(index))) keys.push_back(static_cast<Key>(index));
    }
    // Comes last, so that the callback already sees this frame's clicks and keys.
    if (whenUpdated) whenUpdated(*this);
}

QuadIter& SceneGame::draw() {
    drawer_.reset();
    for (const auto& [pos, visual] : visuals_) drawer_.add(pos, visual);
    return quadIter_.begin(drawer_);
}

}  // namespace kestrova
