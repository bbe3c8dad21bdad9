/*
 * Runs the report from building its parts to the click on sleep. The constructor first creates the
 * family, whose messages and budget lines the rest is made from, then tries fonts and line heights
 * until messages and tally fit, and divides the rectangle between the two blocks. A state machine
 * reveals the messages and then the rows. A click on a line leads to updateBudgetTotal, which
 * balances the budget and starts a flash by noting the time; update blinks the total on top of
 * what the state machine has shown.
 */
#include "play/night/ent/BudgetEnt.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/Num.h"
#include "app/aud/Speaker.h"
#include "app/ent/Drawer.h"
#include "app/ent/EntEnv.h"
#include "app/ent/GroupEnt.h"
#include "app/plat/Layout.h"
#include "app/vis/Sprite.h"
#include "app/vis/Text.h"
#include "data/Db.h"
#include "data/Res.h"
#include "play/Settings.h"
#include "play/night/ent/BudgetLineEnt.h"
#include "play/night/ent/FamilyVisuals.h"
#include "play/screen/GameScreen.h"
#include "play/ui/Button.h"
#include "play/ui/Compose.h"
#include "play/ui/DiagramLine.h"
#include "play/ui/RevealTextEnt.h"

namespace kestrova {
namespace {

constexpr Pixel kHeaderColor = 0xFF556855;
constexpr Pixel kTitleColor = 0xFF000000;

/// Between the tally line and the total.
constexpr int kTotalGap = 5;

struct ReportLayout {
    Rect budgetRect;
    double sleepButtonY;
    double titleCenterY;
    bool narrowHeader;
};

// On a wide portrait screen 400 high the rectangle runs from 110 to 303 and the button stands at
// 307. In landscape the rectangle keeps its x of 185 whatever the screen's width.
ReportLayout reportLayoutFor(const Layout& layout) {
    const int middle = layout.kPixelWidth / 2;
    const double height = layout.kPixelHeight;
    switch (layout.shape) {
        case Shape::PORTRAIT_WIDE: return {Rect(middle - 100, 110, 200, height - 207), height - 93, 19, false};
        case Shape::PORTRAIT_THIN: return {Rect(middle - 90, 100, 160, height - 175), height - 75, 25, true};
        case Shape::LANDSCAPE: break;
    }
    return {Rect(185, 34, 200, height - 38), height - 42, 19, false};
}

int messageWidth(const Layout& layout) {
    // On a desktop the tokens and the family stand on either side, and a longer row would run across them.
    constexpr int kRoomBetweenColumns = 380;
    return layout.shape == Shape::LANDSCAPE ? std::min(layout.nightMessageWidth, kRoomBetweenColumns)
                                            : layout.nightMessageWidth;
}

double centeredX(const Layout& layout, double width) {
    return compose::centered(layout.kPixelWidth, width);
}

}  // namespace

// The order matters: updateBudgetTotal writes to the sleep button, the lines and the total, and
// the off state hides messages and tally, so all of these must exist by then.
BudgetEnt::BudgetEnt(Ent& parent, AlltimeStats& alltimeStats, StoryState& storyState, Summary daySummary,
                     std::function<void(Family&)> whenClickSleep)
    : Ent(parent),
      family_(env().db, alltimeStats, storyState, std::move(daySummary), env().settings.easyMode()),
      whenClickSleep_(std::move(whenClickSleep)) {
    const ReportLayout report = reportLayoutFor(env().layout);
    budgetRect_ = report.budgetRect;

    const auto paper = std::make_shared<Sprite>(env().res.getImage("assets/NightReport.png"));
    paper->setX(centeredX(env().layout, paper->width()));
    visuals_.push_back(paper);

    FamilyVisuals familyVisuals(env().db, env().layout, storyState, family_);
    // The visuals are shared, so fitMessages can still hide the divider through familyVisuals
    // after they have been copied here.
    visuals_.insert(visuals_.end(), familyVisuals.visuals().begin(), familyVisuals.visuals().end());

    addSleepButton(report.sleepButtonY);
    addHeadings(report.titleCenterY, report.narrowHeader);

    messagesParentEnt_ = add<Ent>();
    const Fit fit = fitMessages(familyVisuals);
    arrange(fit.messagesHeight, addTally(fit.tallLines));
    updateBudgetTotal();

    addStates();
    stater_.go("off", true);
}

void BudgetEnt::addSleepButton(double y) {
    constexpr int kLeastWidthForCorner = 258;
    constexpr int kCornerMargin = 23;
    const Layout& layout = env().layout;
    const bool inCorner = layout.kPixelWidth >= kLeastWidthForCorner;

    sleepButton_ = GameScreen::makePushButton(*this, env().db.lang.text("budget_sleep"),
                                              inCorner ? Text::Align::RIGHT : Text::Align::CENTER);
    sleepButton_->id = "sleep";
    const double width = sleepButton_->width();
    // In the corner the button's right edge keeps 23 from the screen's: on a width of 300, a
    // button 80 wide starts at 197.
    sleepButton_->pos = {inCorner ? layout.kPixelWidth - kCornerMargin - width : centeredX(layout, width), y};
    sleepButton_->whenClick = [this](Button&) { sleepButton_onClick(); };
}

void BudgetEnt::addHeadings(double titleCenterY, bool narrow) {
    const Db& db = env().db;
    const Layout& layout = env().layout;

    const auto title =
        compose::label(db, "title_tall", db.lang.repl("night_day").get(family_.daySummary().id), kTitleColor);
    title->pos = {centeredX(layout, title->width()), std::floor(titleCenterY - title->height() / 2)};

    const auto header =
        compose::label(db, "regular_short", db.lang.text("night_endof"), narrow ? kTitleColor : kHeaderColor);
    if (narrow) {
        header->pos = Point(layout.kPixelWidth / 2 - 60, std::floor(26 - header->height() / 2));
        // The header shows only if more than 4 pixels are left before the title. With the header
        // at 30 and the title at 80, a header 45 wide shows and one 46 wide does not.
        header->visible = header->x() + header->width() < title->x() - 4;
    } else {
        header->setX(centeredX(layout, header->width()));
        header->setBaselineY(9);
    }
    visuals_.push_back(header);
    visuals_.push_back(title);
}

// Gives way step by step, each createMessageTexts replacing the texts before it: large text with
// tall lines, large with short lines, regular, then regular_short2 over nearly the full width. The
// height returned belongs to the texts left standing.
BudgetEnt::Fit BudgetEnt::fitMessages(FamilyVisuals& familyVisuals) {
    const int numLines = static_cast<int>(family_.budget().lines().size());
    const int totalHeight = kTotalGap + env().db.fontLib.get("title_tall")->ascent();
    const auto roomBesides = [&](int lineHeight) { return budgetRect_.h - numLines * lineHeight - totalHeight; };

    double height = createMessageTexts("large", false);
    // With a rectangle 193 high, six lines and an ascent of 11, tall lines leave 193 - 102 - 16 =
    // 75 and short ones 99. Messages 80 high thus stay large but get short lines.
    if (height < roomBesides(BudgetLineEnt::kLineHeightTall)) return {height, true};

    const double room = roomBesides(BudgetLineEnt::kLineHeightShort);
    if (height >= room) height = createMessageTexts("regular", false);
    if (height > room) height = createMessageTexts("regular_short2", true);
    if (height > room) familyVisuals.hideTopDivider();
    return {height, false};
}

// Positions are relative to messagesParentEnt_, which arrange moves afterwards. Each text is set
// in full here, because its wrapped height places the next one; stepRevealText types it out later.
double BudgetEnt::createMessageTexts(std::string_view fontId, bool asWideAsPossible) {
    for (const auto& message : messageTextFields_) message->removeFromParent();
    messageTextFields_.clear();

    const Layout& layout = env().layout;
    double top = 0;
    for (const std::string& text : family_.messages()) {
        const auto message = messagesParentEnt_->add<RevealTextEnt>(fontId);
        Text& label = *message->label();
        label.setAlign(Text::Align::CENTER);
        label.setColor(kMessageColor);
        label.setFixedWidth(asWideAsPossible ? layout.kPixelWidth - 2 : messageWidth(layout));
        label.setWordWrap(true);
        label.setMultiLine(true);
        message->setText(text);
        message->setX(centeredX(layout, message->width()));
        message->setCapY(top);
        top += message->height() + kLineSpacing;
        messageTextFields_.push_back(message);
    }
    // Taken from the last text, since `top` has one line spacing too many. No messages give 0, for
    // which calcSplit has its own case.
    return messageTextFields_.empty() ? 0 : messageTextFields_.back()->bottomY();
}

// Stacks everything from y 0 in the group's own space. Six short lines put the rule at 78 and the
// top of the total at 83; the height returned ends at the total's baseline.
double BudgetEnt::addTally(bool tallLines) {
    constexpr int kTallyLineOverhang = 4;
    tallyGroupEnt_ = add<GroupEnt>();

    double y = 0;
    for (const auto& line : family_.budget().lines()) {
        const auto lineEnt = tallyGroupEnt_->add<BudgetLineEnt>(line, budgetRect_.w, tallLines);
        lineEnt->pos = {budgetRect_.x, y};
        lineEnt->whenClick = [this] { updateBudgetTotal(); };
        y += lineEnt->height();
        // The index here must match the budget's, since updateBudgetTotal finds the rejected line
        // by it.
        budgetLineEnts_.push_back(lineEnt);
    }

    budgetLineCantSprite_ = std::make_shared<Sprite>(env().res.getImage("assets/BudgetLineCant.png"));
    budgetLineCantSprite_->visible = false;
    budgetLineCantSprite_->layer = 1;

    budgetDiagramLine_ = std::make_shared<DiagramLine>(kTallyLineColor);
    budgetDiagramLine_->addPoint({budgetRect_.x - kTallyLineOverhang, 0});
    budgetDiagramLine_->addPoint({budgetRect_.r() + kTallyLineOverhang, 0});
    budgetDiagramLine_->visibleT = 1;
    budgetDiagramLine_->setY(y);

    budgetTotalTextField_ = compose::label(env().db, "title_tall", "0", kMessageColor);
    budgetTotalTextField_->setCapY(y + kTotalGap);

    tallyGroupEnt_->visuals = {budgetLineCantSprite_, budgetDiagramLine_, budgetTotalTextField_};
    return budgetTotalTextField_->baselineY();
}

// With y 100, h 200, messages 30 high and a tally of 90, the split falls at 100 + 30 / 120 * 200 =
// 150. The tally is centred below it, at 180, and the messages between 100 and 180, at 125.
// Without messages the tally is centred in the whole rectangle, at 155.
BudgetEnt::Split BudgetEnt::calcSplit(const Rect& budgetRect, double messagesHeight, double tallyHeight) {
    const double top = budgetRect.y;
    if (messagesHeight < 1) return {top, std::floor(std::floor(top + budgetRect.h / 2) - tallyHeight / 2)};

    const double split = top + messagesHeight / (messagesHeight + tallyHeight) * budgetRect.h;
    const double tallyTop = std::ceil(split + (budgetRect.b() - split) / 2 - tallyHeight / 2);
    return {std::floor((top + tallyTop) / 2 - messagesHeight / 2), tallyTop};
}

void BudgetEnt::arrange(double messagesHeight, double tallyHeight) {
    constexpr int kSqueeze = 3;
    const Split split = calcSplit(budgetRect_, messagesHeight, tallyHeight);
    if (messagesHeight + split.messagesTop >= split.tallyTop - budgetRect_.y - kLineSpacing) {
        // The first message stays, the second moves up 3 and the third 6, which narrows each gap
        // by 3.
        for (int i = 1; i < std::ssize(messageTextFields_); ++i) messageTextFields_[i]->pos.y -= kSqueeze * i;
    }
    messagesParentEnt_->setY(split.messagesTop);
    tallyGroupEnt_->setY(split.tallyTop);
}

void BudgetEnt::updateBudgetTotal() {
    Budget& budget = family_.budget();
    if (const auto rejected = budget.balance().rejectedLineIndex) {
        Sprite& mark = *budgetLineCantSprite_;
        mark.pos = budgetLineEnts_.at(*rejected)->checkCenter() - Point(mark.width(), mark.height()) * 0.5;
        budgetTotalFlashStartTime_ = env().clock.time();
    } else {
        budgetTotalFlashStartTime_ = kNoFlash;
    }
    // Balancing can switch a line off in the budget itself; setting each line to the state it
    // already has repaints it.
    for (const auto& lineEnt : budgetLineEnts_) lineEnt->setEnabled(lineEnt->enabled());

    budgetTotalTextField_->setText("$" + std::to_string(budget.total()));
    budgetTotalTextField_->setX(budgetRect_.r() - budgetTotalTextField_->width());
    sleepButton_->findMode("normal")
        ->setText(budget.getRenameSleepButton().value_or(env().db.lang.text("budget_sleep")))
        .apply();
}

// The usual path is off, revealText, revealBudget, on. skipRevealAnimation can enter on from an
// earlier state, so on completes the texts and the tally itself.
void BudgetEnt::addStates() {
    stater_.addState("off").setDuration(1, "revealText").onEnter([this] {
        for (const auto& message : messageTextFields_) message->visible = false;
        showTally(0);
    });
    stater_.addState("revealText").onStep([this] { stepRevealText(); });
    // The check boxes blink when this state is left, whether it ran out or was skipped; a skip
    // from an earlier state passes the blinking by.
    stater_.addState("revealBudget").onStep([this] { stepRevealBudget(); }).onExit([this] {
        for (const auto& lineEnt : budgetLineEnts_) lineEnt->flashCheck();
    });
    stater_.addState("on").onEnter([this] {
        for (const auto& message : messageTextFields_) {
            message->visible = true;
            message->revealAll();
        }
        showTally(numTallyRows());
    });
}

void BudgetEnt::stepRevealText() {
    for (const auto& message : messageTextFields_) {
        message->visible = true;
        // True means that this message is still being typed, so later ones wait. Without messages
        // the first step goes straight on.
        if (message->stepReveal()) return;
    }
    stater_.go("revealBudget");
}

void BudgetEnt::stepRevealBudget() {
    constexpr double kRowsPerSecond = 4;
    // With six lines the rule comes at 1.5 seconds, the total at 1.75 and the end at 2. The sound
    // is decided before showTally overwrites numVisibleRows_, and the step past the last row is
    // silent.
    const int numRows = Num::floorToInt(stater_.stateTime() * kRowsPerSecond);
    if (numRows != numVisibleRows_ && numRows <= numTallyRows()) env().speaker.play("text-reveal");
    showTally(numRows);
    if (numRows > numTallyRows()) stater_.go("on");
}

// The rows are the budget lines and then the total; the rule comes with the last line.
// budgetTotalVisible_ is kept apart from the text's own visibility because update blinks the
// latter.
void BudgetEnt::showTally(int numRows) {
    const int numLines = static_cast<int>(budgetLineEnts_.size());
    numVisibleRows_ = numRows;
    for (int i = 0; i < numLines; ++i) budgetLineEnts_[i]->setActive(i < numRows);
    budgetDiagramLine_->visible = numRows >= numLines;
    budgetTotalVisible_ = numRows > numLines;
    budgetTotalTextField_->visible = budgetTotalVisible_;
}

void BudgetEnt::sleepButton_onClick() {
    // Emptying the member before the call makes a second click do nothing, even one that comes
    // during the callback.
    if (const auto callback = std::exchange(whenClickSleep_, nullptr)) callback(family_);
}

void BudgetEnt::update() {
    constexpr double kFlashDuration = 2.1;
    constexpr double kFlashPeriod = 0.3;
    stater_.step(env().clock.dt());

    const double flashTime = env().clock.time() - budgetTotalFlashStartTime_;
    const bool flashing = flashTime < kFlashDuration;
    // Each period of 0.3 starts dark: 0.1 into a flash the total is hidden, at 0.2 it is lit, and
    // seven periods fill the 2.1. Until its row is revealed it stays hidden whatever the flash
    // does.
    const bool lit = !flashing || std::fmod(flashTime, kFlashPeriod) > kFlashPeriod / 2;
    budgetTotalTextField_->visible = budgetTotalVisible_ && lit;
    budgetLineCantSprite_->visible = budgetTotalTextField_->visible && flashing;
}

void BudgetEnt::draw(Drawer& drawer) {
    drawer.addMultiple(worldPos(), visuals_);
}

}  // namespace kestrova
