#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/ent/Ent.h"

namespace kestrova {

class DiagramLine;
class Sprite;
class Text;

/// The outline that draws itself round the booth's microphone when a discrepancy can be put to the traveller. It acts
/// on the press, not on the release, and only over the outline.
class InterrogateButton : public Ent {
public:
    InterrogateButton(Ent& parent, const Rect& rect, std::string_view text, std::string id, bool centerText);

    /// The id of the script steps that it runs.
    const std::string id;
    /// The diagram reveals only an enabled button.
    bool enabled = true;
    std::function<void(InterrogateButton&)> whenClick;

    bool visible() const { return revealT_ > 0; }
    double revealT() const { return revealT_; }
    /// The outline, then the stem, then the rule and the label.
    void setRevealT(double t);

    void react(Input& input) override;
    void draw(Drawer& drawer) override;
    double width() const override { return size_.x; }
    double height() const override { return size_.y; }

private:
    void buildLines();
    void revealLabel(double t);

    Point size_;
    bool centerText_;
    double revealT_ = 0;
    std::shared_ptr<Text> label_;
    std::shared_ptr<Sprite> fillSprite_;
    /// The two halves of the outline, the stem, and the two halves of the rule.
    std::array<std::shared_ptr<DiagramLine>, 5> lines_;
};

}  // namespace kestrova
