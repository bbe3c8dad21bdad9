#pragma once

#include <memory>
#include <optional>

#include "app/ent/Ent.h"
#include "app/vis/Color.h"

namespace kestrova {

class Fill;

/// Hides the pointers inside a rectangle from everything drawn beneath it, and can fill that rectangle with a colour.
class MaskEnt : public Ent {
public:
    /// In the parent's coordinates. Its position counts only at construction, its size at all times.
    const std::shared_ptr<Rect> rect;
    /// Null without a colour.
    std::shared_ptr<Fill> fill;

    MaskEnt(Ent& parent, std::shared_ptr<Rect> rect, std::optional<Color> color = std::nullopt);
    MaskEnt(Ent& parent, const Rect& rect, std::optional<Color> color = std::nullopt);

    void draw(Drawer& drawer) override;
    void react(Input& input) override;
    double width() const override { return rect->w; }
    double height() const override { return rect->h; }
};

}  // namespace kestrova
