/*
 * Plays through a plan of routes without a window and turns the outcome into text and an exit
 * status. runSoak sets up the disk, plan and platform, then hands them to Soak. Soak::run takes
 * the playthroughs in order, and play pumps frames until the status changes, the Watchdog loses
 * patience or a frame throws. All playthroughs share one AutoGame, so the update count and the
 * achievements run on from one to the next.
 */
#include "test/Soak.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>

#include "app/ArrayUtil.h"
#include "app/StringUtil.h"
#include "app/Version.h"
#include "app/ent/HostState.h"
#include "app/plat/Memory.h"
#include "app/vis/SoftwareRenderer.h"
#include "play/AlltimeStats.h"

namespace kestrova {
namespace {

class HeadlessSys final : public PlatformSys {
public:
    explicit HeadlessSys(std::ostream& err) : err_(err) {}

    void log(std::string_view line) override { err_ << std::string(line) + '\n'; }
    double memUsage() const override { return residentMemory(); }
    // There is no window to change; the flag is kept so that getFullscreen agrees with the last
    // request.
    void setFullscreen(bool fullscreen) override { fullscreen_ = fullscreen; }
    bool getFullscreen() const override { return fullscreen_; }

    /// Not the machine's locale, so that a run is the same everywhere unless it is asked to differ.
    std::string defaultLanguageISO639_1() const override {
        const char* code = std::getenv("KESTROVA_LANGUAGE");
        return code ? code : "en";
    }

private:
    std::ostream& err_;
    bool fullscreen_ = false;
};

// Phones and tablets get upright screens; any other kind gets the wide one.
std::pair<int, int> screenSizeFor(PlatformKind kind) {
    if (kind == PlatformKind::PHONE) return {1080, 1920};
    if (kind == PlatformKind::TABLET) return {1536, 2048};
    return {1140, 640};
}

/// For a playthrough that failed although it ran to its end.
std::string explainFailure(const Playthrough& playthrough) {
    // The order matters: the ending can be compared only when there is a report, and the last line
    // needs at least one error in it, since front() on an empty list is undefined.
    const auto& report = playthrough.endReport;
    if (!report) return "left the game without reaching an ending";
    if (report->endNum != playthrough.route.expectedEndNum()) return fmt::format("reached ending #{}", report->endNum);
    return "sentry error: " + report->sentryErrors.front().toString();
}

/// A line on what the whole run has earned; nothing when it has earned none.
std::string describeAchievements(const AlltimeStats& stats) {
    const std::vector<std::string> earned = stats.achievementIds();
    if (earned.empty()) return {};
    const auto isEarned = [&](const std::string& id) { return ArrayUtil::contains(earned, id); };
    if (std::ranges::all_of(AlltimeStats::kAllAchievementIds, isEarned)) return "earned every achievement\n";
    return "earned " + StringUtil::join(earned, " ") + "\n";
}

}  // namespace

bool Watchdog::isStuck(std::int64_t updateCount, int dayId, int travelerNum) {
    // emplace reports true only for a pair not seen before, so going back to an earlier day does
    // not count as progress. Traveller 201 and later are not even recorded, which lets an endless
    // day run out of patience. With the last progress at update 5000, 5000 + kPatience is still
    // allowed and the next update is stuck.
    if (travelerNum <= kMaxTravelersPerDay && seen_.emplace(dayId, travelerNum).second) lastProgress_ = updateCount;
    return updateCount - lastProgress_ > kPatience;
}

// idleInput_ takes its size from autoGame_, so it must stay declared after it in the class.
Soak::Soak(const GameParams& params, const AutoPlan& plan, std::ostream& out)
    : out_(out),
      documentsDir_(params.platform->disk->getDocumentsDirectory()),
      autoGame_(params, plan),
      idleInput_(Rect(0, 0, autoGame_.width(), autoGame_.height())) {}

bool Soak::run() {
    const Stopwatch stopwatch;
    int numPassed = 0;
    int numFailed = 0;
    // Held by reference, because play waits for the status to change while the game runs.
    for (const Playthrough& playthrough : autoGame_.playthroughs()) {
        const auto failure = play(playthrough);
        ++(failure ? numFailed : numPassed);
        out_ << fmt::format("{} {} {}{}", failure ? "FAILED" : "passed", playthrough.route.num,
                            playthrough.route.description(), failure ? ": " + *failure : "")
             << std::endl;
    }
    out_ << describeAchievements(autoGame_.game().bootstrap().alltimeStats);
    out_ << fmt::format("{} updates in {:.2f} s\n", autoGame_.updateCount(), stopwatch.seconds());
    out_ << fmt::format("{} passed, {} failed", numPassed, numFailed) << std::endl;
    // A run that played nothing counts as a failure, so an empty plan cannot pass unnoticed.
    return numPassed > 0 && numFailed == 0;
}

/// Says what went wrong, if anything did.
std::optional<std::string> Soak::play(const Playthrough& playthrough) {
    // The count does not restart with a playthrough, so each new watchdog begins from the current
    // value.
    Watchdog watchdog(autoGame_.updateCount());
    std::optional<std::string> trouble;
    while (playthrough.status == PlaythroughStatus::RUNNING && !trouble) {
        const AutoEnv& env = autoGame_.autoPlayer()->env;
        if (watchdog.isStuck(autoGame_.updateCount(), env.getDayId(), env.getTravelerNum())) {
            // The description and the picture must be taken before abandonPlaythrough, while the
            // stuck player is still the current one.
            trouble = "stuck " + describeWhereabouts() + saveScreenshot(playthrough.route);
            break;
        }
        try {
            runFrame();
        } catch (const std::exception& error) {
            // Once the status has moved on, the error can no longer be put down to this
            // playthrough. It goes up to runSoak, which ends the whole run with status 1.
            if (playthrough.status != PlaythroughStatus::RUNNING) throw;
            trouble = fmt::format("\"{}\" {}", error.what(), describeWhereabouts());
        }
    }
    if (trouble) {
        autoGame_.abandonPlaythrough();
        return trouble;
    }
    if (playthrough.status == PlaythroughStatus::COMPLETEDOK) return std::nullopt;
    return explainFailure(playthrough);
}

// Nobody looks, but drawing can fail too.
void Soak::runFrame() {
    idleInput_.update(HostState());
    autoGame_.update(idleInput_);
    // The quads are fetched and dropped, which exercises the drawing code without a renderer.
    for (QuadIter& quads = autoGame_.draw(); quads.hasNext();) quads.next();
}

std::string Soak::describeWhereabouts() {
    const AutoPlayer& player = *autoGame_.autoPlayer();
    // The list needs a name because the span below does not own its strings. Its first entry is
    // left out, so it must not be empty: "a", "b", "c" gives "b > c".
    const std::vector<std::string> status = player.status();
    return fmt::format("on day {}, traveller #{} {}, at step {}", player.env.getDayId(), player.env.getTravelerNum(),
                       player.env.getTravelerId(), StringUtil::join(std::span(status).subspan(1), " > "));
}

/// Gives the words that point to the file.
std::string Soak::saveScreenshot(const AutoRoute& route) {
    // Without a documents directory the failure is still reported, just with no picture to point
    // to.
    if (!documentsDir_) return {};
    const auto path = *documentsDir_ / fmt::format("stuck-{}.png", route.num);
    SoftwareRenderer renderer(autoGame_.width(), autoGame_.height(), 2);
    renderer.renderFromQuadIter(autoGame_.game().draw());
    renderer.image()->save(path);
    return "; see " + path.string();
}

int runSoak(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            const std::filesystem::path& dataDir) {
    try {
        const CommandLine commandLine = CommandLine::fromArgs(args);
        const auto disk = std::make_shared<FileDisk>(dataDir, FileDisk::findSaveDir(commandLine.savedir));
        disk->requireArchive();
        disk->requireWritableSaveDir();
        if (commandLine.trace) err << Version::str << '\n';

        AutoPlan plan = AutoPlan::make(*disk, commandLine);
        if (!plan.valid) {
            err << "Nothing to play: give \"soak auto\", or put an auto.plan with routes into "
                << disk->getDocumentsDirectory().value_or("the save directory") << '\n';
            // The run goes on with a default plan instead of returning here; the exit status still
            // comes from Soak::run.
            plan = AutoPlan();
        }
        const PlatformKind kind = Settings::getPlatformKindOverride(*disk).value_or(PlatformKind::DESKTOP);
        const auto [width, height] = screenSizeFor(kind);
        const auto platform = std::make_shared<Platform>(kind, width, height, std::make_shared<HeadlessSys>(err), disk);
        // The fixed seed keeps the random numbers from differing between runs.
        return Soak({.platform = platform, .commandLine = commandLine, .randomSeed = 0}, plan, out).run() ? 0 : 1;
    } catch (const std::exception& error) {
        err << "kestrova-soak: " << error.what() << '\n';
        return 1;
    }
}

}  // namespace kestrova
