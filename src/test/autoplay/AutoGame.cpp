/*
 * Runs the selected playthroughs one after another inside a single `Game`. Each `update` takes an
 * input from the current player, feeds it to the game and, while fast-forwarding, repeats this
 * within the same host frame. When the player is done, `finishPlaythrough` records the result and
 * `advanceToNextPlaythrough` puts a new player in its place. `numStarted_` counts the playthroughs
 * begun, so the current one is at `numStarted_ - 1`. A null `autoPlayer_` means that no
 * playthrough is in progress, and the host's input then goes straight to the game.
 */
#include "test/autoplay/AutoGame.h"

#include <fstream>

#include "app/Failure.h"
#include "app/Num.h"
#include "app/StringUtil.h"
#include "app/Version.h"
#include "app/ent/Input.h"
#include "app/plat/Files.h"

namespace kestrova {
namespace {

constexpr int kSlowSkippedFrames = 10;
constexpr std::string_view kAuditDirName = "audits";

}  // namespace

// The order of the members matters: `makeSandboxParams` needs `autoPlan_` and `memDisk_` before
// `game_` is built, and `selectPlaythroughs` reads the resources of the finished `game_`.
AutoGame::AutoGame(const GameParams& gameParams, AutoPlan autoPlan)
    : autoPlan_(std::move(autoPlan)),
      platformKind_(gameParams.platform->kind),
      memDisk_(std::make_shared<PlatformDiskMemWrapper>(gameParams.platform->disk)),
      documentsDir_(memDisk_->getDocumentsDirectory()),
      game_(makeSandboxParams(gameParams)),
      playthroughs_(selectPlaythroughs()),
      progressVisuals_(game_.bootstrap(), playthroughs_) {
    createAuditDir();
    if (autoPlan_.traceEnabled) {
        Trace::showVerbose = true;
    } else {
        Trace::enabled = false;
    }
    finalStatus_ = fmt::format("{} {} {} #{}\n", formatDateTime(localTimeNow()), Version::str, toString(platformKind_),
                               autoPlan_.randomSeed);
    log("\n" + std::string(53, '-') + "\n" + finalStatus_);
    advanceToNextPlaythrough();
}

GameParams AutoGame::makeSandboxParams(GameParams params) const {
    // A new `Platform` is made first, so that exchanging its disk and social service leaves the
    // caller's platform as it was.
    params.platform = std::make_shared<Platform>(*params.platform);
    params.platform->disk = memDisk_;
    params.platform->social = std::make_shared<PlatformSocial>();
    params.randomSeed = autoPlan_.randomSeed;
    params.restoreFromStashIfPossible = false;
    return params;
}

std::vector<Playthrough> AutoGame::selectPlaythroughs() {
    std::vector<Playthrough> selected;
    // Playthroughs follow the order of the route set, not that of the plan, and a route covered by
    // two ranges is still played once.
    for (const AutoRoute& route : AutoRouteSet(game_.bootstrap().res).autoRoutes) {
        if (autoPlan_.selectsRoute(route.num)) selected.emplace_back(route);
    }
    return selected;
}

void AutoGame::createAuditDir() const {
    if (autoPlan_.auditKinds.empty() || !documentsDir_) return;
    const auto dir = *documentsDir_ / kAuditDirName;
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    // A failure is only traced. `saveAudit` looks for the directory again and writes nothing if it
    // is missing.
    if (error) Trace::always("AutoGame", "Failed to create audit dir ({}): {}", dir.string(), error.message());
}

void AutoGame::update(Input& hostInput) {
    if (!autoPlayer_) return updateGame(hostInput);
    if (skipFrameInSlowMode(hostInput)) return;

    // Only the first update sees the host's input, or a key pressed once would count in each of them.
    Input* input = &hostInput;
    // The limit hands control back to the host during a long fast-forward, so that a frame can be
    // drawn. The rest continues in the next call.
    for (int i = 0; i < kMaxUpdatesPerFrame; ++i) {
        input = &autoPlayer_->stepAndGetInput(*input);
        updateGame(*input);
        // Comes after the game's update, so that a captured frame already shows the effect of the
        // input.
        autoPlayer_->checkCapture();
        // Has to leave the loop, because `finishPlaythrough` replaces the player, and `input` may
        // point to an `Input` which that player owns.
        if (autoPlayer_->isDone()) return finishPlaythrough(autoPlayer_->endReport());
        if (!autoPlayer_->wantFastForward()) return;
    }
}

// In slow mode ten frames are skipped and the eleventh is played, which sets the count back to 0.
// A change in the host's input ends the skipping early, so that a key press is not missed.
bool AutoGame::skipFrameInSlowMode(const Input& input) {
    const bool skip = autoPlan_.slow && !autoPlayer_->wantFastForward() && slowCountup_ < kSlowSkippedFrames &&
                      !input.hasChangedSinceLastFrame();
    slowCountup_ = skip ? slowCountup_ + 1 : 0;
    return skip;
}

void AutoGame::updateGame(Input& input) {
    ++updateCount_;
    game_.update(input);
}

QuadIter& AutoGame::draw() {
    QuadIter& quads = game_.draw();
    Drawer& drawer = game_.drawer();
    if (autoPlayer_) autoPlayer_->draw(drawer);
    progressVisuals_.draw(drawer, game_.bootstrap().platform.sys->memUsage(), autoPlayer_.get());
    return quads.begin(drawer);
}

void AutoGame::abandonPlaythrough() {
    if (!autoPlayer_) return;
    // The next player usually begins by waiting for the title screen, so the game is sent there
    // first.
    game_.bootstrap().gameTransition.fadeToScreen("title", true);
    finishPlaythrough(std::nullopt);
}

void AutoGame::finishPlaythrough(const std::optional<EndReport>& endReport) {
    Playthrough& playthrough = playthroughs_[numStarted_ - 1];
    playthrough.finish(endReport);
    logPlaythroughFinished(playthrough.route, endReport);
    // The audit belongs to the current player, so it must be saved before the advance replaces
    // that player.
    saveAudit(playthrough.route);
    advanceToNextPlaythrough();
}

void AutoGame::advanceToNextPlaythrough() {
    // Empties the disk in memory, so that a route does not find the saves of the one before.
    memDisk_->clear();
    // The first playthrough runs on the seed from the game's params. Later ones set it again, so
    // that their random numbers do not depend on the routes already played.
    if (numStarted_ > 0) game_.bootstrap().autoReapplyRandomSeed();
    if (numStarted_ < playthroughs_.size()) {
        logPlaythroughStarting(numStarted_);
        Playthrough& playthrough = playthroughs_[numStarted_++];
        playthrough.start();
        autoPlayer_ =
            std::make_unique<AutoPlayer>(game_.bootstrap(), game_.screenFlash(), playthrough.route, autoPlan_);
    } else if (autoPlayer_) {
        const std::string finished = "Finished in " + StringUtil::formatTime(stopwatch_.seconds());
        log(finished);
        finalStatus_ += finished;
        progressVisuals_.stop(finalStatus_);
        autoPlayer_.reset();
    }
}

void AutoGame::saveAudit(const AutoRoute& route) const {
    if (autoPlan_.auditKinds.empty() || !documentsDir_) return;
    const auto dir = *documentsDir_ / kAuditDirName;
    const std::string name = fmt::format("{}-{}.png", route.num, route.id);
    // The route's id becomes part of a file name, such as "7-abc.png" for route 7 with the id
    // "abc", so it must not lead to another directory.
    if (!files::isPlainName(name)) throw Failure("The id of a route cannot name a file: " + route.id);
    if (std::error_code ignored; std::filesystem::is_directory(dir, ignored)) autoPlayer_->audit().save(dir / name);
}

// A log that cannot be written is no reason to stop a run.
void AutoGame::log(std::string_view str) const {
    if (documentsDir_) std::ofstream(*documentsDir_ / "auto.log", std::ios::app) << str;
}

void AutoGame::logPlaythroughStarting(size_t index) const {
    const AutoRoute& route = playthroughs_[index].route;
    // Leaves the line open, and `logPlaythroughFinished` completes it. The first of 12
    // playthroughs is shown as "[ 1/12]".
    log(fmt::format("[{:2}/{}] {:3} {:>44}", index + 1, playthroughs_.size(), route.num, route.description()));
}

void AutoGame::logPlaythroughFinished(const AutoRoute& route, const std::optional<EndReport>& endReport) {
    std::string_view verdict = "ERROR";
    std::string cost;
    if (endReport) {
        // An endless route has no expected ending, so any report counts as "OK". "ERROR" remains
        // for a playthrough that ended without a report.
        verdict = route.isEndless() || endReport->endNum == route.expectedEndNum() ? "OK" : "FAIL";
        cost = fmt::format("{:>5}s {:3}MB ", StringUtil::formatTime(endReport->totalSeconds),
                           Num::toInt(endReport->memUsage / kBytesPerMegabyte));
    }
    log(fmt::format(" -> {}{}\n", cost, verdict));
    finalStatus_ += fmt::format("  {:3} {}\n", route.num, verdict);
}

}  // namespace kestrova
