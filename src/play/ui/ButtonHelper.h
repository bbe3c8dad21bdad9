#pragma once

#include <optional>
#include <string>

#include "app/Geometry.h"
#include "app/ent/HostState.h"

namespace kestrova {

class Ent;
class Input;

/// Turns presses on an entity into clicks. A click is the release, inside the entity, of a pointer that went down
/// inside it, or the release of its shortcut key.
class ButtonHelper {
public:
    /// An empty sound id plays nothing.
    ButtonHelper(Ent& ent, std::string pressSoundId, std::string clickSoundId);

    /// Call it from the entity's react. True in the frame of a click. The key is ignored while a masked area touches
    /// the entity, so that a dialog silences the shortcuts beneath it.
    bool react(Input& input, std::optional<Key> shortcutKey = std::nullopt);

    /// Whether the entity should look pressed.
    bool pressing() const { return pressing_; }

    /// Lets presses this far outside the entity count as inside.
    void setReactMargin(double left, double right, double top, double bottom);

private:
    Rect hitRect() const;
    bool reactToPointer(Input& input, const Rect& area);
    void play(const std::string& soundId) const;

    Ent& ent_;
    std::string pressSoundId_;
    std::string clickSoundId_;
    Point marginTopLeft_;
    Point marginBottomRight_;
    bool pressing_ = false;
};

}  // namespace kestrova
