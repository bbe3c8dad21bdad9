#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/ent/Ent.h"

namespace kestrova {

class Button;
class Fill;
class Frame;
class Visual;

/// The base of everything modal: it darkens the canvas and keeps all input from what lies beneath. Its buttons are its
/// children, so they react before it does.
class Dialog : public Ent {
public:
    explicit Dialog(Ent& parent);

    double width() const override;
    double height() const override;
    void react(Input& input) override;
    void draw(Drawer& drawer) override;

protected:
    /// Adds the dialog box at its picture's size, in the middle of the canvas.
    std::shared_ptr<Frame> addBox();
    /// Adds the back button "cancel" at the foot of a box.
    std::shared_ptr<Button> addCancelButton(const Rect& box, double padding);

    const std::shared_ptr<Fill> backFill_;
    /// Drawn over the darkened canvas, in order.
    std::vector<std::shared_ptr<Visual>> visuals_;
};

}  // namespace kestrova
