/*
 * Keeps a budget line and its picture in step. The line object is shared, so setEnabled writes the
 * choice straight into it, then recolours the texts and swaps the two box sprites. Only optional
 * lines get those sprites, which is why setEnabled and flashCheck ask isOptional before using
 * them. After a click, whenClick lets the owner respond, and the owner may call setEnabled again.
 */
#include "play/night/ent/BudgetLineEnt.h"

#include <cmath>
#include <utility>

#include "app/Num.h"
#include "app/Tweener.h"
#include "app/aud/Speaker.h"
#include "app/ent/Drawer.h"
#include "app/ent/EntEnv.h"
#include "app/ent/Input.h"
#include "app/vis/Sprite.h"
#include "app/vis/Text.h"
#include "data/Db.h"
#include "data/Res.h"

namespace kestrova {

BudgetLineEnt::BudgetLineEnt(Ent& parent, std::shared_ptr<Budget::Line> budgetLine, double textWidth, bool tall)
    : Ent(parent),
      budgetLine_(std::move(budgetLine)),
      lineHeight_(tall ? kLineHeightTall : kLineHeightShort),
      totalWidth_(textWidth) {
    const FontPtr& font = env().db.fontLib.get(tall ? "title_tall" : "large");

    textFieldL_ = std::make_shared<Text>(font);
    textFieldL_->setText(budgetLine_->name);
    textFieldL_->setCapY(0);

    textFieldR_ = std::make_shared<Text>(font);
    textFieldR_->setText(std::to_string(budgetLine_->cost));
    // With the same font and the same y, the cost stands on the name's baseline.
    textFieldR_->pos = {textWidth - textFieldR_->width(), textFieldL_->y()};

    if (budgetLine_->isOptional()) addCheckBox(tall);
    // Changes no value but paints the line. It must follow addCheckBox, whose sprites it uses.
    setEnabled(enabled());
}

void BudgetLineEnt::addCheckBox(bool tall) {
    constexpr int kGap = 10;
    const ImagePtr strip = env().res.getImage("assets/BudgetLineCheck.png");
    const double size = strip->width();
    // With a textWidth of 200 and a box 12 wide, the box starts at 210 and totalWidth_, which
    // width() reports, grows to 222.
    const Point boxPos(std::trunc(totalWidth_ + kGap),
                       textFieldL_->y() + std::ceil((textFieldL_->height() - size) / 2) + (tall ? 0 : 1));

    checkEnabledSprite_ = std::make_shared<Sprite>(ImagePart(strip, Rect(0, 0, size, size)));
    checkDisabledSprite_ = std::make_shared<Sprite>(ImagePart(strip, Rect(0, size, size, size)));
    checkEnabledSprite_->pos = checkDisabledSprite_->pos = boxPos;
    totalWidth_ = boxPos.x + size;
}

void BudgetLineEnt::setEnabled(bool enabled) {
    budgetLine_->enabled = enabled;
    // A line that is not optional counts even if its flag is off, so it never gets the disabled
    // colour.
    const bool counts = enabled || !budgetLine_->isOptional();
    const Pixel color = !counts ? kDisabledColor : budgetLine_->cost < 0 ? kMinusColor : kPlusColor;
    textFieldL_->setColor(color);
    textFieldR_->setColor(color);

    if (!budgetLine_->isOptional()) return;
    checkEnabledSprite_->setColor(Color::fromUInt(color));
    checkDisabledSprite_->setColor(Color::fromUInt(color));
    showCheckBox(true);
}

void BudgetLineEnt::showCheckBox(bool shown) {
    checkEnabledSprite_->visible = shown && enabled();
    checkDisabledSprite_->visible = shown && !enabled();
}

Point BudgetLineEnt::checkCenter() const {
    return checkEnabledSprite_ ? pos + checkEnabledSprite_->hitRect().center() : pos;
}

void BudgetLineEnt::flashCheck() {
    constexpr double kFlashDuration = 2;
    if (budgetLine_->isOptional()) tweener().tween({this, &BudgetLineEnt::tween_flashCheck}, kFlashDuration);
}

void BudgetLineEnt::tween_flashCheck(double t) {
    // The nudge puts the very end into a sixth phase, in which the box shows.
    const int phase = Num::floorToInt((t + 0.01) * 5);
    // Odd phases show the box, so the blinking starts hidden: t 0.3 gives phase 1, shown; 0.5
    // gives 2, hidden; 1 gives 5, shown.
    showCheckBox(phase % 2 == 1);
}

void BudgetLineEnt::react(Input& input) {
    if (!budgetLine_->isOptional() || !input.checkPointerJustDown(*this, worldPos(), localRect())) return;
    // Switched before whenClick, so that the owner works with the new choice and can still undo
    // it. The sound follows the player's choice, not the owner's answer.
    setEnabled(!enabled());
    env().speaker.play(enabled() ? "button-drop" : "button-down");
    if (whenClick) whenClick();
}

void BudgetLineEnt::draw(Drawer& drawer) {
    const Point at = worldPos();
    drawer.add(at, textFieldL_);
    drawer.add(at, textFieldR_);
    drawer.add(at, checkEnabledSprite_);
    drawer.add(at, checkDisabledSprite_);
}

}  // namespace kestrova
