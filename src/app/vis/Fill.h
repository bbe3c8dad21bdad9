#pragma once

#include "app/Geometry.h"
#include "app/vis/Color.h"
#include "app/vis/Visual.h"

namespace kestrova {

/// A rectangle of one colour: a curtain, a dimmer, a flash or a bar.
class Fill : public Visual, public Tinted {
public:
    explicit Fill(Color color, double width = 0, double height = 0);

    void setSize(double width, double height);
    /// Sets the position and the size.
    Fill& setRect(const Rect& rect);
    void setPosAndSizeFrom(const Fill& other);

    /// Its colour is overwritten with `color()` whenever it is drawn.
    Tile& tile() { return tiles.front(); }

    double width() const override { return tiles.front().dstRect.w; }
    double height() const override { return tiles.front().dstRect.h; }
    void buildTiles() override { tile().color = color(); }
    bool willDraw() const override;
};

}  // namespace kestrova
