#pragma once

#include <array>
#include <memory>

#include "app/ent/Ent.h"

namespace kestrova {

class Sprite;

/// The blinking lamp by which a phone says that a denial needs its reason. It slides down into view.
class ReasonLight : public Ent {
public:
    explicit ReasonLight(Ent& parent);

    bool visible = false;

    void setClipRect(const std::shared_ptr<Rect>& clip);

    void update() override;
    void draw(Drawer& drawer) override;
    double width() const override;
    double height() const override;

private:
    double visibleT_ = 0;
    std::array<std::shared_ptr<Sprite>, 2> frames_;
};

}  // namespace kestrova
