#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/Stater.h"
#include "app/ent/Drawer.h"
#include "app/ent/QuadIter.h"
#include "app/plat/GameParams.h"
#include "app/plat/IGame.h"
#include "play/Bootstrap.h"
#include "play/screen/ScreenFlash.h"

namespace kestrova {

class CursorEnt;
class Day;
class GameScreen;
class PauseScreen;
class Trunk;
struct StashedGame;
enum class StashedGameScreen;

/// The game as the host runs it. It owns the services, the current screen and the day that the screens share, runs
/// each frame, and handles every GameTransition request, fading from one screen to the next.
class Game final : public IGame {
public:
    /// Starts on the title screen, or where an interrupted day stood.
    explicit Game(GameParams params);
    ~Game() override;

    void update(Input& input) override;
    QuadIter& draw() override;
    void flush() override;

    int width() const override;
    int height() const override;
    int subpixelCount() const override;
    std::shared_ptr<const Image> phantomCursorImage() const override;
    std::shared_ptr<const Image> deviceTestMaskImage() const override;
    bool wantSoak() const override { return wantSoak_; }
    PlatformKind wantPlatformKind() const override;

    Bootstrap& bootstrap() { return bootstrap_; }
    /// A change of language replaces it.
    Trunk& trunk() const;
    /// Null only in the frame after a change of language.
    GameScreen* gameScreen() const { return gameScreen_.get(); }
    /// Null outside a working day.
    Day* day() const { return day_.get(); }
    /// The fade: "on", "off", "off-instant", "flashing-to-title" or "paused".
    const Stater& stater() const { return stater_; }

    const ScreenFlash& screenFlash() const { return screenFlash_; }

    /// Holds the frame after `draw`, for whoever wants to add to it.
    Drawer& drawer() { return drawer_; }

    /// Shows the title at once, without the fade and without touching the snapshot.
    void fadeToTitle(bool instant);

    /// For developers: raises the score of the course that the endless screen shows.
    void devMenu_setLeaderboardScore(int delta);

    /// From a slider's position to a loudness.
    static double convertVolume(double v) { return v * v; }

private:
    struct ScreenChange {
        std::string screenName;
        GameTransitionKind gameTransitionKind;
        /// For the advance to the next day: `flush` has already done it.
        bool advanced = false;
    };

    void createDefaultEnts();
    void createStater();
    void freezeScreen();
    void enterPause();
    void exitPause();
    void syncSettings();
    void applySettings();
    void changeLanguage();
    void noteFailedWrite(const std::string& name);
    void reportFailedWrite();
    void saveScreenshot();

    void applyTransition(const GameTransitionKind& kind);
    void requestPlatformChange(PlatformKind kind);
    void queueScreenChange(const std::string& screenName, const GameTransitionKind& kind = {}, bool instant = false);
    int dayIdAfter(const GameTransitionKind& kind) const;
    void applyPendingScreenChange();
    void applyScreenChange(const ScreenChange& change);
    void removeScreen();
    /// Once the old screen is gone, so are the pictures that only it held.
    void forgetOldScreensPictures();
    void prepareStory(const ScreenChange& change);
    void startEndlessDay(const EndlessId& endlessId);
    void skipToDay(int dayId);
    void skipToTraveler(const transition::SkipToTraveler& skip);
    void saveNextDay();
    std::shared_ptr<GameScreen> makeScreen(const ScreenChange& change);
    const std::shared_ptr<Day>& getDaySafe();

    StashedGame beginStash(StashedGameScreen screen) const;
    void stashSaveDay();
    void stashSaveNight();
    void stashSaveEnd(const std::string& endId);
    bool restoreStoredStash();
    bool restoreFromStash(const StashedGame& stashedGame);

    GameParams params_;
    Bootstrap bootstrap_;
    ScreenFlash screenFlash_;
    Stater stater_;
    Drawer drawer_;
    QuadIter quadIter_;

    std::shared_ptr<Day> day_;
    std::shared_ptr<GameScreen> gameScreen_;
    std::shared_ptr<PauseScreen> pauseScreen_;
    std::shared_ptr<CursorEnt> cursorEnt_;
    std::optional<ScreenChange> pendingScreenChange_;
    bool mustForgetPictures_ = false;

    uint32_t settingsGeneration_ = 0;
    bool wantSoak_ = false;
    PlatformKind wantPlatformKind_;
    bool writeEverFailed_ = false;
    bool mustReportFailedWrite_ = false;
};

}  // namespace kestrova
