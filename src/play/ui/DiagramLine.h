#pragma once

#include <vector>

#include "app/Geometry.h"
#include "app/vis/Color.h"
#include "app/vis/Visual.h"

namespace kestrova {

/// A dotted line through a list of points, with rounded corners, that can be drawn out from its first point. It has no
/// size to ask for.
class DiagramLine : public Visual {
public:
    explicit DiagramLine(Pixel color, double cornerRadius = 10);

    /// The fraction of the dots that shows. Cheap to change in every frame.
    double visibleT = 0;

    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double radius);

    const std::vector<Point>& points() const { return points_; }
    void clearPoints();
    /// The point is floored to a whole pixel. A corner given twice in a row is cut instead of rounded.
    void addPoint(Point p);

    /// The pixels of the whole line in order, no two neighbours touching.
    std::vector<Point> buildDots() const;
    void buildTiles() override;

private:
    Color color_;
    double cornerRadius_;
    std::vector<Point> points_;
    bool needsRebuild_ = true;
};

}  // namespace kestrova
