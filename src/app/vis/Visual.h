#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Geometry.h"
#include "app/vis/Image.h"
#include "app/vis/Quad.h"

namespace kestrova {

/// Anything that can be shown. An entity hands its visuals to the drawer in each frame, and each describes itself as a
/// list of tiles.
class Visual {
public:
    Visual() = default;
    Visual(const Visual&) = delete;
    Visual& operator=(const Visual&) = delete;
    virtual ~Visual() = default;

    std::string name;  ///< A label for the owner's use.
    bool visible = true;
    Point pos;  ///< Relative to the entity that draws it.
    /// In the same space as `pos`. Shared, so that one moving rectangle can clip many visuals.
    std::shared_ptr<Rect> clip;
    int layer = 0;  ///< Higher layers are drawn later.

    /// Only the first `tileCount` are in use. They stay where they are until more are allocated.
    std::vector<Tile> tiles;
    int tileCount = 0;
    Point hostPos;  ///< Where the drawer last put the entity that draws it.

    double x() const { return pos.x; }
    double y() const { return pos.y; }
    void setX(double x) { pos.x = x; }
    void setY(double y) { pos.y = y; }
    /// Takes a clip rectangle of its own.
    void setClip(const Rect& rect) { clip = std::make_shared<Rect>(rect); }

    /// Both throw for a visual that has no size to tell.
    virtual double width() const;
    virtual double height() const;
    /// Brings `tiles` and `tileCount` up to date.
    virtual void buildTiles() = 0;
    /// Whether there is anything to see. The drawer does not ask.
    virtual bool willDraw() const { return true; }

    /// The area covered, in the same space as `pos`.
    Rect hitRect(bool applyClip = true) const;

    /// Draws in software, visible or not. A tile at its natural size is pasted, neither clipped nor mirrored.
    void renderToImage(Image& image, Point at = {}, PasteMode pasteMode = PasteMode::BLEND);

    /// Sets `tileCount`, adding tiles as needed. None is ever removed.
    void allocateTiles(int count);
};

}  // namespace kestrova
