// The load screen's tree of saved days, and what a click on one of them does.

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/Num.h"
#include "app/Rand.h"
#include "app/StringUtil.h"
#include "app/Tweener.h"
#include "app/ent/EntEnv.h"
#include "app/ent/GroupEnt.h"
#include "data/Db.h"
#include "play/GameTransition.h"
#include "play/day/Day.h"
#include "play/night/Family.h"
#include "play/save/SaveManager.h"
#include "play/screen/LoadScreen.h"
#include "play/ui/Confirm.h"

namespace kestrova {
namespace {

constexpr double kRecenterDuration = 0.5;
constexpr int kMaxHeadlineLength = 30;

/// Of the paper that the saved day begins with.
std::string getHeadline(const Db& db, const FactSet& facts) {
    // A headline of more than 30 characters keeps its first 27, so that with the three dots it is
    // 30 long again.
    constexpr std::string_view kEllipsis = "...";
    const int dayId = facts.getValueInt("Game/Day", 1);
    // The seed is fixed, so what is drawn from it is the same each time a given day is described.
    Rand rand(0);
    const DayNews news(db, rand, facts, dayId, Day::dayIdToDate(dayId));
    const std::string headline = news.articles.empty() ? "" : news.articles.front().title.value_or("");
    if (StringUtil::length(headline) <= kMaxHeadlineLength) return headline;
    return StringUtil::substr(headline, 0, kMaxHeadlineLength - static_cast<int>(kEllipsis.size())).append(kEllipsis);
}

std::string describeSave(const Db& db, const SaveHeader& header, const FactSet& facts) {
    const Family::StorySummary summary = Family::getSummary(facts);
    return db.lang.repl("load_summary")
        .getNamed({{"day", header.day},
                   {"news", getHeadline(db, facts)},
                   {"savings", summary.savings},
                   {"family", summary.numFamily},
                   {"tokens", summary.numTokens},
                   {"apt", summary.apartment}});
}

}  // namespace

// Builds the buttons afresh from the manager's tree. The old ones leave the screen at once but are
// held until the end, because the new ones are matched against them to glide from where they were.
void LoadScreen::createLoadButtons() {
    const auto oldButtons = std::exchange(loadButtons_, {});
    for (const auto& button : oldButtons) button->removeFromParent();
    highestDay_ = 0;
    // addLoadButton gives the last track used, counted from 0, so one more is the number of
    // tracks. The old number is 0 on the first call, which centerTracks takes as a reason not to
    // animate.
    const int oldNumTracks = std::exchange(numTracks_, 1 + addLoadButton(nullptr, saveManager_.getRoot(), 0));

    for (const auto& button : loadButtons_) {
        const auto old =
            std::ranges::find_if(oldButtons, [&](const auto& other) { return button->getMatches(*other); });
        // A day that had no button before starts at its own place and so does not move.
        button->lerpFrom(old == oldButtons.end() ? button->pos : (*old)->pos);
    }
    showLabelsAndHints();
    centerTracks(oldNumTracks);
}

// The first child stays on its parent's track, and each later one goes one past the last track
// used so far. If the root on track 0 has children A and B, and A has two of its own, those get
// tracks 0 and 1, the call for A returns 1, and B goes to track 2.
int LoadScreen::addLoadButton(const LoadButton* parentButton, const std::shared_ptr<SaveNode>& node, int track) {
    highestDay_ = std::max(highestDay_, node->header.day);
    const auto button = loadButtonsHolder_->add<LoadButton>(
        dim_, parentButton, node, track, [this](const SaveNode& clicked) { loadButton_onClick(clicked); });
    loadButtons_.push_back(button);
    for (const auto& child : node->children) {
        track = addLoadButton(button.get(), child, child == node->children.front() ? track : track + 1);
    }
    return track;
}

void LoadScreen::showLabelsAndHints() {
    // Two visuals belong to each day, so halving the index gives the day counted from 0: with a
    // highest day of 3, indices 0 to 5 show.
    for (int i = 0; const auto& visual : dayHeaderVisuals_) visual->visible = i++ / 2 < highestDay_;
    for (const auto& hint : dragScrollSprites_) {
        hint->visible = std::ranges::any_of(loadButtons_, [&](const auto& button) { return button->x() > hint->x(); });
    }
}

void LoadScreen::centerTracks(int oldNumTracks) {
    const double to = getLoadButtonsHolderX(numTracks_);
    if (oldNumTracks == 0) return loadButtonsHolder_->setX(to);
    const double from = getLoadButtonsHolderX(oldNumTracks);
    tweener().tween([this, from, to](double t) { loadButtonsHolder_->setX(Num::lerp(from, to, t)); },
                    kRecenterDuration);
}

double LoadScreen::getLoadButtonsHolderX(int numTracks) const {
    if (dim_.horizontal) return 0;
    // The cells' own positions already include gridX, so it is taken off here. A width of 270 with
    // two tracks of 66 gives 39, unless the day labels are wider than that, since the tracks must
    // start clear of them.
    return std::max(dayHeadersWidth_, std::floor((width() - numTracks * dim_.cellWidth) / 2 - dim_.gridX));
}

void LoadScreen::setMode(LoadMode mode) {
    mode_ = mode;
    deleteButton_->setModeName(mode == LoadMode::NORMAL ? "normal" : "deleting");
    // Reaches just the buttons that exist now, so a rebuild of the tree has to come before it.
    for (const auto& button : loadButtons_) button->setMode(mode);
}

void LoadScreen::loadButton_onClick(const SaveNode& node) {
    // Continuing from a day that already has children starts a branch, which needs a new track, so
    // it is refused at five tracks. A day without children goes on along its own track and is
    // still allowed.
    if (mode_ == LoadMode::DELETING) {
        if (!node.header.isNew()) askToDelete(node);
    } else if (!node.children.empty() && numTracks_ >= kMaxTracks) {
        tell("load_confirm_full");
    } else if (node.header.isNew()) {
        env().gameTransition.loadToScreen(node.header, "intro");
    } else {
        askToContinue(node);
    }
}

void LoadScreen::askToContinue(const SaveNode& node) {
    const auto facts = saveManager_.tryLoad(node.header.id);
    if (!facts) return tell("load_unreadable");

    const Lang& lang = env().db.lang;
    const auto onAnswer = [this, header = node.header](const std::string& answer) {
        if (answer == "continue") env().gameTransition.loadToScreen(header, "news");
    };
    confirm_->show(onAnswer, describeSave(env().db, node.header, *facts),
                   {{.id = "continue", .text = lang.text("load_continue"), .freezeAfterClick = true},
                    {.id = "cancel", .text = lang.text("confirm_cancel")}});
}

void LoadScreen::askToDelete(const SaveNode& node) {
    const Lang& lang = env().db.lang;
    const int day = node.header.day;
    const int deepest = node.getDeepestDay();
    const auto onAnswer = [this, id = node.header.id](const std::string& answer) {
        if (answer != "delete") return;
        saveManager_.deleteSave(id);
        createLoadButtons();
        setMode(LoadMode::NORMAL);
    };
    // A day with nothing after it is its own deepest day. For day 4 with branches that reach day
    // 9, the question names both numbers.
    confirm_->show(onAnswer,
                   day == deepest ? lang.repl("load_confirm_delete_single").get(day)
                                  : lang.repl("load_confirm_delete_multi").get(day, deepest),
                   {{.id = "delete", .text = lang.text("load_delete"), .dangerous = true},
                    {.id = "cancel", .text = lang.text("confirm_cancel")}});
}

void LoadScreen::tell(std::string_view textId) {
    const Lang& lang = env().db.lang;
    confirm_->show(nullptr, lang.text(textId), {{.id = "ok", .text = lang.text("confirm_ok")}});
}

}  // namespace kestrova
