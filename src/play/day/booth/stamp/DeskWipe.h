#pragma once

#include <memory>

#include "app/Stater.h"
#include "app/vis/Image.h"

namespace kestrova {

class Drawer;
class Fill;
class Layout;
class Sprite;

/// The desk top that a phone lays over the carousel for stamping and for the rifle keys. Its halves are uncovered from
/// the outer edges inwards while the rest of the booth darkens. Its coordinates are those of `Layout::stampDesk`.
class DeskWipe {
public:
    /// The halves meet at `splitX()`.
    DeskWipe(const Layout& layout, ImagePart left, ImagePart right);

    static double splitX(const Layout& layout);

    /// Make the wipe a part of the transition into a state.
    void addOpeningTargets(Stater::State& state);
    void addClosingTargets(Stater::State& state);

    /// From the start of the opening to the end of the closing.
    bool visible() const { return visible_; }
    /// For whatever is to come and go with the left half.
    const std::shared_ptr<Rect>& leftClip() const;

    void draw(Point hostPos, Drawer& drawer) const;

private:
    const Layout& layout_;
    bool visible_ = false;
    std::shared_ptr<Sprite> left_;
    std::shared_ptr<Sprite> right_;
    std::shared_ptr<Fill> darkenFill_;
};

}  // namespace kestrova
