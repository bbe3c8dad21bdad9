#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/plat/PlatformDiskMemWrapper.h"
#include "play/Game.h"
#include "test/autoplay/AutoPlayer.h"
#include "test/autoplay/ProgressVisuals.h"

namespace kestrova {

/// The real game, played by the automated player along each route that a plan selects, with its progress drawn on top.
///
/// It keeps saves and settings in memory and has no game service, so the person's own are never touched. It appends to
/// "auto.log" in the documents directory, and saves audits there. After the last route the game goes on under the real
/// input.
class AutoGame final : public IGame {
public:
    /// A minute of game time.
    static constexpr int kMaxUpdatesPerFrame = 1200;

    /// Starts the first playthrough.
    AutoGame(const GameParams& gameParams, AutoPlan autoPlan);

    /// Updates the game once, or while fast-forwarding many times.
    void update(Input& input) override;
    QuadIter& draw() override;

    int width() const override { return game_.width(); }
    int height() const override { return game_.height(); }
    int subpixelCount() const override { return game_.subpixelCount(); }
    ImagePtr phantomCursorImage() const override { return game_.phantomCursorImage(); }
    ImagePtr deviceTestMaskImage() const override { return game_.deviceTestMaskImage(); }
    bool wantSoak() const override { return false; }
    PlatformKind wantPlatformKind() const override { return platformKind_; }

    Game& game() { return game_; }
    const std::vector<Playthrough>& playthroughs() const { return playthroughs_; }
    /// Of the current playthrough; null after the last.
    AutoPlayer* autoPlayer() { return autoPlayer_.get(); }
    /// How often the game has been updated.
    std::int64_t updateCount() const { return updateCount_; }

    /// Fails the current playthrough, and starts the next from the title screen.
    void abandonPlaythrough();

private:
    GameParams makeSandboxParams(GameParams params) const;
    std::vector<Playthrough> selectPlaythroughs();
    void createAuditDir() const;
    bool skipFrameInSlowMode(const Input& input);
    void updateGame(Input& input);

    void finishPlaythrough(const std::optional<EndReport>& endReport);
    void advanceToNextPlaythrough();
    void saveAudit(const AutoRoute& route) const;

    void log(std::string_view str) const;
    void logPlaythroughStarting(size_t index) const;
    void logPlaythroughFinished(const AutoRoute& route, const std::optional<EndReport>& endReport);

    const AutoPlan autoPlan_;
    const PlatformKind platformKind_;
    const Stopwatch stopwatch_;
    const std::shared_ptr<PlatformDiskMemWrapper> memDisk_;
    /// Without one there is neither a log nor an audit.
    const std::optional<std::filesystem::path> documentsDir_;
    Game game_;
    std::vector<Playthrough> playthroughs_;
    ProgressVisuals progressVisuals_;
    std::unique_ptr<AutoPlayer> autoPlayer_;
    size_t numStarted_ = 0;
    int slowCountup_ = 0;
    std::int64_t updateCount_ = 0;
    std::string finalStatus_;
};

}  // namespace kestrova
