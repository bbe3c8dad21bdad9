#pragma once

#include <memory>

#include "app/ent/Ent.h"
#include "app/vis/Sprite.h"

namespace kestrova {

/// Draws the mouse cursor that was asked for in this frame. Add it before the screens: it then reacts after them, and
/// sees what they asked for.
class CursorEnt : public Ent {
public:
    explicit CursorEnt(Ent& parent);

    void react(Input& input) override;
    void draw(Drawer& drawer) override;

private:
    void show(const ImagePtr& image, Point offset);

    ImagePtr arrowImage_;
    ImagePtr handImage_;
    std::shared_ptr<Sprite> sprite_;
};

}  // namespace kestrova
