#pragma once

#include <memory>

#include "app/vis/Fill.h"

namespace kestrova {

class Drawer;

/// The black that every change of screen fades through, and the white flash of a catastrophe. It is no entity: the game
/// draws it after the whole tree.
class ScreenFlash {
public:
    ScreenFlash(double width, double height);

    /// How opaque the black is. Nothing shows until it is first set.
    double fadeT() const { return fadeFill_->alpha(); }
    void setFadeT(double t);
    /// The same for the white, which lies over the black.
    double flashT() const { return flashFill_->alpha(); }
    void setFlashT(double t);
    bool isFading() const;

    /// Takes away the white.
    void clear() { setFlashT(0); }
    /// Prepares a flash in which the screen turns white, and then from white to black.
    void startFlash(double flashDuration, double flashFadeDuration);
    /// Shows the flash as it is `time` seconds in. False once it is over.
    bool applyFlash(double time);

    void draw(Drawer& drawer) const;

private:
    std::shared_ptr<Fill> fadeFill_;
    std::shared_ptr<Fill> flashFill_;
    double flashDuration_ = 0;
    double flashFadeDuration_ = 0;
};

}  // namespace kestrova
