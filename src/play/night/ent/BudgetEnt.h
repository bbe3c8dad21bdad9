#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/Stater.h"
#include "app/ent/Ent.h"
#include "app/vis/Pixel.h"
#include "play/night/Family.h"

namespace kestrova {

class BudgetLineEnt;
class Button;
class DiagramLine;
class FamilyVisuals;
class GroupEnt;
class RevealTextEnt;
class Sprite;
class Text;
class Visual;

/// The night report. It types out the night's messages, lists the budget line by line, lets the player choose what to
/// pay, and hands the family back when they go to sleep. Making it runs the night's events.
class BudgetEnt : public Ent {
public:
    static constexpr Pixel kMessageColor = 0xFFFFFFFF;
    static constexpr Pixel kTallyLineColor = 0xFFE0E9C7;
    static constexpr int kLineSpacing = 5;

    struct Split {
        double messagesTop = 0;
        double tallyTop = 0;
    };

    /// `whenClickSleep` is called at most once, and is the one to call `Family::applyBudget`.
    BudgetEnt(Ent& parent, AlltimeStats& alltimeStats, StoryState& storyState, Summary daySummary,
              std::function<void(Family&)> whenClickSleep);

    /// Shares the rectangle between the messages and the tally in proportion to their heights.
    static Split calcSplit(const Rect& budgetRect, double messagesHeight, double tallyHeight);

    Family& family() { return family_; }
    const Family& family() const { return family_; }

    /// In the budget's order.
    const std::vector<std::shared_ptr<BudgetLineEnt>>& budgetLineEnts() const { return budgetLineEnts_; }

    /// Balances the budget and shows the outcome. A line that had to go is marked, and the total flashes.
    void updateBudgetTotal();

    /// Shows the whole report at once.
    void skipRevealAnimation() { stater_.go("on", true); }

    bool autoIsAnimating() const { return !stater_.isInState("on"); }

    void update() override;
    void draw(Drawer& drawer) override;

private:
    static constexpr double kNoFlash = -100;

    /// How the messages and lines were made to fit.
    struct Fit {
        double messagesHeight = 0;
        bool tallLines = false;
    };

    void addSleepButton(double y);
    void addHeadings(double titleCenterY, bool narrow);
    Fit fitMessages(FamilyVisuals& familyVisuals);

    /// This and `addTally` return the height of what they made.
    double createMessageTexts(std::string_view fontId, bool asWideAsPossible);
    double addTally(bool tallLines);
    void arrange(double messagesHeight, double tallyHeight);
    void addStates();
    void stepRevealText();
    void stepRevealBudget();
    void showTally(int numRows);
    int numTallyRows() const { return static_cast<int>(budgetLineEnts_.size()) + 1; }
    void sleepButton_onClick();

    Family family_;
    std::function<void(Family&)> whenClickSleep_;
    Stater stater_;
    Rect budgetRect_;

    std::vector<std::shared_ptr<Visual>> visuals_;
    std::shared_ptr<Button> sleepButton_;
    std::shared_ptr<Ent> messagesParentEnt_;
    std::vector<std::shared_ptr<RevealTextEnt>> messageTextFields_;
    std::shared_ptr<GroupEnt> tallyGroupEnt_;
    std::vector<std::shared_ptr<BudgetLineEnt>> budgetLineEnts_;
    std::shared_ptr<DiagramLine> budgetDiagramLine_;
    std::shared_ptr<Text> budgetTotalTextField_;
    std::shared_ptr<Sprite> budgetLineCantSprite_;

    int numVisibleRows_ = 0;
    bool budgetTotalVisible_ = false;
    double budgetTotalFlashStartTime_ = kNoFlash;
};

}  // namespace kestrova
