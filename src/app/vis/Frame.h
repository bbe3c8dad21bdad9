#pragma once

#include <memory>
#include <optional>

#include "app/Geometry.h"
#include "app/vis/Color.h"
#include "app/vis/Image.h"
#include "app/vis/Visual.h"

namespace kestrova {

/// A nine-slice frame: the corners of a small image keep their size while its edges and its middle stretch.
class Frame : public Visual, public Tinted {
public:
    Frame(ImagePtr image, std::optional<Rect> scale9Rect);

    /// An outline one pixel thick.
    static std::shared_ptr<Frame> makeBasic(Color color);

    /// Without either of these two, nothing is drawn and the borders are 0.
    ImagePtr image;
    std::optional<Rect> scale9Rect;  ///< The middle of the image.
    Point outerSize;

    double borderL() const;
    double borderR() const;
    double borderT() const;
    double borderB() const;
    double borderLR() const { return borderL() + borderR(); }
    double borderTB() const { return borderT() + borderB(); }

    void setOuterRect(const Rect& rect);
    /// Places the frame around the rectangle.
    void setInnerRect(Rect rect);
    /// Grows the rectangle by the borders.
    void applyBorder(Rect& rect) const;

    double width() const override { return outerSize.x; }
    double height() const override { return outerSize.y; }
    void buildTiles() override;
    bool willDraw() const override;
};

}  // namespace kestrova
