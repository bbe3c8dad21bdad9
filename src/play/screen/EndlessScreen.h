#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Maps.h"
#include "data/story/EndlessLib.h"
#include "play/day/EndlessResult.h"
#include "play/screen/GameScreen.h"
#include "play/ui/Menu.h"

namespace kestrova {

class AlltimeStats;
class Confirm;
class DiagramLine;

/// The menu of the endless mode: a style of scoring, a course, and the best score of each course in that style.
class EndlessScreen : public GameScreen {
public:
    /// This many quick taps in the top right corner, after the first, offer to clear the achievements.
    static constexpr int kResetAchievementsTaps = 9;

    /// With the result of a run, the screen opens on a dialog that tells it. Only its one button closes it.
    EndlessScreen(Ent& parent, AlltimeStats& alltimeStats, const std::optional<EndlessResult>& endlessResult);

    /// The current choice, which is kept in the settings.
    EndlessId endlessId() const;
    void select(const EndlessId& id);

    /// What stands under that course while that style is chosen.
    const std::string& scoreText(const EndlessId& id) const;

    void update() override;
    void react(Input& input) override;

private:
    /// Where the first of a row or column of buttons goes, and how far it is to the next.
    struct Run {
        Point first;
        Point step;
    };
    struct Arrangement {
        Run styles;
        Run courses;
    };
    struct Score {
        std::shared_ptr<Text> textField;
        EndlessId endlessId;
        double centerX;
    };

    bool isThin() const;
    /// The outline lies on a layer above them, and would show through.
    bool hasDialog() const;
    void addMenuButtons();
    void addTitle(double headerBottom);
    Arrangement arrange(double headerBottom) const;
    std::shared_ptr<Button> addChoiceButton(const std::string& id, std::string_view imagePath, Point at);
    void addStyleButton(const EndlessStyle& style, Point at);
    void addCourseButton(const EndlessCourse& course, Point at);
    void outline(const Rect& style, const Rect& course);
    void refreshScoreTexts();
    void setLeaderboardsButtonActive(bool active);
    void menu_onClick(const std::string& id);
    void askToClearAchievements();

    AlltimeStats& alltimeStats_;
    int alltimeStatsGeneration_ = 0;
    Menu menu_;
    std::shared_ptr<Button> backButton_;
    double backButtonDefaultX_ = 0;
    std::shared_ptr<Button> leaderboardsButton_;
    NameMap<std::shared_ptr<Button>> styleButtons_;
    NameMap<std::shared_ptr<Button>> courseButtons_;
    std::vector<Score> scores_;
    std::shared_ptr<DiagramLine> diagramLine_;
    std::shared_ptr<Confirm> confirm_;
    int resetAchievementsTapCount_ = 0;
    double resetAchievementsTapTime_ = 0;
};

}  // namespace kestrova
