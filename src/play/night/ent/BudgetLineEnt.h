#pragma once

#include <functional>
#include <memory>

#include "app/ent/Ent.h"
#include "app/vis/Pixel.h"
#include "play/night/Budget.h"

namespace kestrova {

class Sprite;
class Text;

/// One line of the night report's budget. An optional line has a check box, and a click anywhere on it switches it.
class BudgetLineEnt : public Ent {
public:
    static constexpr Pixel kPlusColor = 0xFFFFFFFF;
    static constexpr Pixel kMinusColor = 0xFFCC2E2E;
    static constexpr Pixel kDisabledColor = 0xFF556855;
    static constexpr int kLineHeightTall = 17;
    static constexpr int kLineHeightShort = 13;

    /// The name and the cost share `textWidth`; the box stands to the right of it.
    BudgetLineEnt(Ent& parent, std::shared_ptr<Budget::Line> budgetLine, double textWidth, bool tall);

    /// Called after the player has switched the line.
    std::function<void()> whenClick;

    const Budget::Line& budgetLine() const { return *budgetLine_; }

    bool enabled() const { return budgetLine_->enabled; }

    /// Switches the budget's line and shows it accordingly.
    void setEnabled(bool enabled);

    /// The middle of the box in the parent's space; the line's own position when it has no box.
    Point checkCenter() const;

    /// The same on the screen, where the automated player clicks.
    Point autoGetCheckWorldPos() const { return worldPos() + checkCenter() - pos; }

    /// Blinks the box for two seconds, to show that it can be clicked.
    void flashCheck();

    void react(Input& input) override;
    void draw(Drawer& drawer) override;
    double width() const override { return totalWidth_; }
    double height() const override { return lineHeight_; }

private:
    void addCheckBox(bool tall);
    void showCheckBox(bool shown);
    void tween_flashCheck(double t);

    std::shared_ptr<Budget::Line> budgetLine_;
    int lineHeight_;
    double totalWidth_;
    std::shared_ptr<Text> textFieldL_;
    std::shared_ptr<Text> textFieldR_;
    std::shared_ptr<Sprite> checkEnabledSprite_;
    std::shared_ptr<Sprite> checkDisabledSprite_;
};

}  // namespace kestrova
