#pragma once

#include <memory>
#include <string>
#include <vector>

#include "play/screen/GameScreen.h"
#include "play/screen/LoadButton.h"
#include "play/screen/LoadScreenDim.h"
#include "play/ui/KineticScroll.h"
#include "play/ui/Menu.h"

namespace kestrova {

class AlltimeStats;
class Confirm;
class GroupEnt;
class SaveManager;
class SaveNode;

/// The tree of saved days as a grid that is dragged about, with a track for each branch. The player starts a new story,
/// continues from any day, or deletes a day with all that were played from it.
class LoadScreen : public GameScreen {
public:
    static constexpr int kMaxTracks = 5;
    static constexpr int kMaxDays = 31;

    LoadScreen(Ent& parent, const AlltimeStats& alltimeStats, SaveManager& saveManager);

    /// Depth first, from the root.
    const std::vector<std::shared_ptr<LoadButton>>& loadButtons() const { return loadButtons_; }
    int numTracks() const { return numTracks_; }
    LoadMode mode() const { return mode_; }

    double width() const override;
    double height() const override;
    void update() override;
    void react(Input& input) override;

private:
    // The frame and the scrolling.
    std::shared_ptr<GroupEnt> addBands();
    void addHeaderVisuals(int endBits);
    void addFooterButtons();
    void addDayLabels();
    void addDragHints();
    void addPassthroughs();
    void scrollToShow(const LoadButton& button);
    Point scrollMax() const;
    void setScroll(Point scroll);

    // The tree and the questions about it.
    void createLoadButtons();
    /// Adds the node and its descendants, and gives the last track that they use.
    int addLoadButton(const LoadButton* parentButton, const std::shared_ptr<SaveNode>& node, int track);
    void showLabelsAndHints();
    void centerTracks(int oldNumTracks);
    double getLoadButtonsHolderX(int numTracks) const;
    void setMode(LoadMode mode);
    void loadButton_onClick(const SaveNode& node);
    void askToContinue(const SaveNode& node);
    void askToDelete(const SaveNode& node);
    void tell(std::string_view textId);

    SaveManager& saveManager_;
    const LoadScreenDim dim_;
    std::shared_ptr<GroupEnt> scroller_;
    std::shared_ptr<GroupEnt> header_;
    Menu menu_;
    /// Portrait only: the column of day labels, which stays at the left edge.
    std::shared_ptr<GroupEnt> dayHeaderScroller_;
    std::shared_ptr<GroupEnt> loadButtonsHolder_;
    std::shared_ptr<Button> deleteButton_;
    std::shared_ptr<Confirm> confirm_;
    /// For each day its caption, then its number.
    std::vector<std::shared_ptr<Visual>> dayHeaderVisuals_;
    double dayHeadersWidth_ = 0;
    std::vector<std::shared_ptr<Sprite>> dragScrollSprites_;

    std::vector<std::shared_ptr<LoadButton>> loadButtons_;
    int highestDay_ = 0;
    int numTracks_ = 0;
    LoadMode mode_ = LoadMode::NORMAL;

    Point scroll_;
    KineticScroll kineticScrollX_;
    KineticScroll kineticScrollY_;
};

}  // namespace kestrova
