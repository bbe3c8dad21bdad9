#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/ent/Ent.h"
#include "app/vis/Image.h"
#include "play/day/booth/stamp/Stamp.h"

namespace kestrova {

class Res;

/// A bar that carries stamps: three stacked pictures, of which the middle one passes in front of the stamps.
class BarPiecesEnt : public Ent {
public:
    struct Pieces {
        /// The pictures "assets/NAMETop.png", "assets/NAMEMid.png" and "assets/NAMEBot.png".
        static Pieces load(const Res& res, std::string_view name);

        ImagePart top;
        ImagePart mid;
        ImagePart bot;
    };

    BarPiecesEnt(Ent& parent, const Pieces& pieces);

    /// Without it the bar ignores the pointer.
    std::function<void()> whenClickBar;

    /// Makes a `Stamp(*this, args...)`. Add the stamps before setting the clip or the layer.
    template <class... Args>
    std::shared_ptr<Stamp> addStamp(Args&&... args) {
        return stamps_.emplace_back(add<Stamp>(std::forward<Args>(args)...));
    }

    bool visible() const { return visible_; }
    /// These three reach the stamps as well.
    void setVisible(bool visible);
    void setClipInParent(const Rect& clip);
    void setVisualsLayer(int layer);

    double topHeight() const;

    void react(Input& input) override;
    void draw(Drawer& drawer) override;
    double width() const override;
    double height() const override;

private:
    bool testHit(Point local) const;

    bool visible_ = true;
    std::shared_ptr<Sprite> topSprite_;
    std::shared_ptr<Sprite> midSprite_;
    std::shared_ptr<Sprite> botSprite_;
    std::vector<std::shared_ptr<Stamp>> stamps_;
    Rect clipInParent_;
    /// Null while the bar is not clipped.
    std::shared_ptr<Rect> clipInLocal_;
};

}  // namespace kestrova
