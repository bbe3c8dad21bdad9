/*
 * Makes texts, sprites and fills from the fonts and images of `Db` and the canvas size of
 * `Layout`, a new visual in each call, which the caller still has to add to whatever draws it.
 */
#include "play/ui/Compose.h"

#include "app/plat/Layout.h"
#include "data/Db.h"
#include "data/Res.h"

namespace kestrova::compose {

std::shared_ptr<Text> label(const Db& db, std::string_view fontId, std::string_view text, Pixel color) {
    auto made = std::make_shared<Text>(db.fontLib.get(fontId));
    made->setColor(color);
    made->setText(text);
    return made;
}

std::shared_ptr<Text> paragraph(const Db& db, std::string_view fontId, std::string_view text, int wrapWidth,
                                Text::Align align, Pixel color) {
    auto made = label(db, fontId, text, color);
    made->setMultiLine(true);
    // A width of 0 or less turns wrapping off, but is still passed on as the fixed width.
    made->setWordWrap(wrapWidth > 0);
    made->setFixedWidth(wrapWidth);
    made->setAlign(align);
    return made;
}

std::shared_ptr<Sprite> sprite(const Db& db, std::string_view imagePath) {
    return std::make_shared<Sprite>(db.res.getImage(imagePath));
}

std::shared_ptr<Sprite> centeredSprite(const Db& db, const Layout& layout, std::string_view imagePath) {
    auto made = sprite(db, imagePath);
    // The size comes from the picture, so the sprite has to exist before it can be placed. On a
    // canvas 320 wide, a sprite 81 wide begins at 119, because 119.5 is floored.
    made->pos = {centered(layout.kPixelWidth, made->width()), centered(layout.kPixelHeight, made->height())};
    return made;
}

std::shared_ptr<Fill> fill(Pixel color, const Rect& rect) {
    auto made = std::make_shared<Fill>(Color::fromUInt(color));
    made->setRect(rect);
    return made;
}

std::shared_ptr<Fill> curtain(const Layout& layout, double alpha) {
    return std::make_shared<Fill>(Color::BLACK.withA(alpha), layout.kPixelWidth, layout.kPixelHeight);
}

}  // namespace kestrova::compose
