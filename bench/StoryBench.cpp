// Whole playthroughs by the automated player.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <iostream>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "app/plat/FileDisk.h"
#include "app/plat/Memory.h"
#include "host/aud/EnginePlatformAudio.h"
#include "host/social/LocalGameStore.h"
#include "host/social/SocialWrapper.h"
#include "play/save/GameDisk.h"
#include "support/app/TempDir.h"
#include "support/data/TestPlatform.h"
#include "test/autoplay/AutoGame.h"

namespace kestrova {
namespace {

using enum PlatformKind;

constexpr int kLongestRoute = 20;
constexpr int kSeed = 1;

/// A device that, unlike the tests' own, remembers nothing of what it is asked.
GameParams makeParams(PlatformKind kind) {
    // Only the size and the disk come from the test device. Callers that want real files replace
    // the disk before they build the game.
    const TestDevice device(kind);
    const Platform& like = *device.platform;
    return {.platform = std::make_shared<Platform>(kind, like.width, like.height, nullptr, like.disk),
            .randomSeed = kSeed};
}

AutoPlan makePlan() {
    AutoPlan plan = AutoPlan::makeDefault();
    plan.routeNums = {{{kLongestRoute, kLongestRoute}}};
    // The same seed as in makeParams, so the game and its automated player start from equal
    // numbers in each run.
    plan.randomSeed = kSeed;
    return plan;
}

// The number must belong to a route of the set, since the element found is read directly. Tracing
// goes off for the whole process, not just for this player.
AutoPlayer makePlayer(Game& game, int routeNum) {
    Trace::enabled = false;
    const AutoRouteSet routes(game.bootstrap().res);
    const AutoRoute& route = *std::ranges::find(routes.autoRoutes, routeNum, &AutoRoute::num);
    return {game.bootstrap(), game.screenFlash(), route, makePlan()};
}

Input makeIdleInput(const IGame& game) {
    return Input(Rect(0, 0, game.width(), game.height()));
}

void drawFrame(IGame& game) {
    // No renderer takes the quads here, so DoNotOptimize keeps the compiler from dropping reads
    // whose results nobody uses.
    for (QuadIter& quads = game.draw(); quads.hasNext();) benchmark::DoNotOptimize(quads.next().px);
}

void fastForward(benchmark::State& state, PlatformKind kind) {
    AutoGame game(makeParams(kind), makePlan());
    Input idle = makeIdleInput(game);
    for (auto _ : state) {
        // The game outlives the iteration, so a second one would find no automated player left and
        // measure nothing. This is why playOnce allows just one.
        while (game.autoPlayer()) {
            game.update(idle);
            drawFrame(game);
        }
    }
    if (game.playthroughs().front().status != PlaythroughStatus::COMPLETEDOK) state.SkipWithError("Wrong ending");
    state.counters["updates"] = static_cast<double>(game.updateCount());
    // kIsRate divides the count by the benchmark's time: 60000 updates in 20 seconds show as 3000.
    state.counters["rate"] = {static_cast<double>(game.updateCount()), benchmark::Counter::kIsRate};
}

/// One game plays every story route, the longest first.
void memoryAfterTwentyPlaythroughs(benchmark::State& state) {
    constexpr int kUpdatesPerDraw = 20;
    const TempDir saveDir;
    const GameParams params = makeParams(DESKTOP);
    // Must come before the game is built, so that it starts out with the real files.
    params.platform->disk = makeGameDisk(std::make_shared<FileDisk>(builtDataDir(), saveDir.path()));
    Game game(params);
    Input idle = makeIdleInput(game);

    std::vector<double> megabytes;
    for (auto _ : state) {
        for (int routeNum = kLongestRoute; routeNum >= 1; --routeNum) {
            AutoPlayer player = makePlayer(game, routeNum);
            for (int update = 0; !player.isDone(); ++update) {
                game.update(player.stepAndGetInput(idle));
                // Updates 0, 20, 40 and so on are drawn, so drawing takes part in the memory use
                // without dominating the run.
                if (update % kUpdatesPerDraw == 0) drawFrame(game);
            }
            // One sample per route, taken while its player still exists, so the first and the last
            // include the same kinds of things.
            megabytes.push_back(residentMemory() / kBytesPerMegabyte);
            // The automated player expects to find no saved days.
            params.platform->disk->setPersistentString("headers", std::nullopt);
        }
    }
    state.counters["firstMB"] = megabytes.front();
    state.counters["lastMB"] = megabytes.back();
    // Growth from the first playthrough to the last: 200 MB and then 220 MB give 1.1. As the
    // longest route comes first, the later ones have no greater length to excuse a rise.
    state.counters["ratio"] = megabytes.back() / megabytes.front();
}

/// Real time, less the time that this thread has spent in the queue for a processor. So waiting for the drive counts,
/// and other programs do not.
class UncrowdedClock {
public:
    UncrowdedClock() = default;
    // A copy would close the same descriptor a second time.
    UncrowdedClock(const UncrowdedClock&) = delete;
    UncrowdedClock& operator=(const UncrowdedClock&) = delete;
    ~UncrowdedClock() { close(statistics_); }

    // Reads the queue time on both sides of the stopwatch and tries again if it has moved, so that
    // the two figures belong together. With 0.5 seconds on the stopwatch and 20,000,000 ns in the
    // queue the result is 500 - 20 = 480. The queue count began with the thread and the stopwatch
    // with this object, so only the difference of two readings means anything.
    double milliseconds() const {
        while (true) {
            const long long queued = nanosecondsQueued();
            const double seconds = stopwatch_.seconds();
            if (queued == nanosecondsQueued()) return seconds * 1e3 - static_cast<double>(queued) / 1e6;
        }
    }

private:
    /// 0 where the kernel keeps no count.
    long long nanosecondsQueued() const {
        // One byte more than is read, so that the text ends in a zero.
        char text[96] = {};
        // Reading at offset 0 gives fresh figures from the same open descriptor. If the file could
        // not be opened, the descriptor is -1 and this fails as well, which leaves plain elapsed
        // time.
        if (pread(statistics_, text, sizeof text - 1, 0) <= 0) return 0;
        // The time in the queue is the second number, after the first blank: "200 5000 3" gives
        // 5000.
        return std::atoll(std::strchr(text, ' '));
    }

    Stopwatch stopwatch_;
    // The path is resolved on opening, so the clock has to be read on the thread that made it.
    int statistics_ = open("/proc/thread-self/schedstat", O_RDONLY);
};

struct FrameTime {
    float milliseconds;
    int dayId;
    int travelerNum;
    std::optional<ScreenClass> screen;
};

/// Plays the longest route with real files, sound and game service, and times each frame that is not all black.
std::vector<FrameTime> timeVisibleFrames(PlatformKind kind) {
    const TempDir saveDir;
    const auto audio = std::make_shared<EnginePlatformAudio>(builtDataDir() / "audio", AudioDevice::Output::Memory);
    const GameParams params = makeParams(kind);
    Platform& platform = *params.platform;
    platform.disk = makeGameDisk(std::make_shared<FileDisk>(builtDataDir(), saveDir.path()));
    platform.audio = audio;
    // The store takes the platform's disk, so the disk must have been replaced by now. All of the
    // services have to be in place before the game is built.
    platform.social = SocialWrapper::makePlatformSocial(std::make_unique<LocalGameStore>(platform.disk));

    Game game(params);
    AutoPlayer player = makePlayer(game, kLongestRoute);
    Input idle = makeIdleInput(game);

    const UncrowdedClock clock;
    std::vector<FrameTime> frames;
    // Starting with true leaves out the first frame. Each frame is judged by the one before it: if
    // frame 10 is the first black one, 10 is still listed and 11 is not.
    for (bool wasBlack = true; !player.isDone();) {
        Input& input = player.stepAndGetInput(idle);
        // The automated player has already made its move, so its own thinking is not part of the
        // time.
        const double start = clock.milliseconds();
        audio->update();
        game.update(input);
        drawFrame(game);
        const auto milliseconds = static_cast<float>(clock.milliseconds() - start);

        // While a frame is being made, the player looks at the one before.
        if (!std::exchange(wasBlack, game.screenFlash().fadeT() >= 1)) {
            // Read after the update, so the labels name the state that the frame led to.
            const AutoEnv& env = player.env;
            frames.push_back({milliseconds, env.getDayId(), env.getTravelerNum(), env.getCurGameScreenClass()});
        }
    }
    return frames;
}

/// A run replays frame for frame, so each frame is given its best time, which leaves out the accidents of one run.
void worstFrame(benchmark::State& state, PlatformKind kind) {
    constexpr int kRunCount = 2;
    constexpr float kBudget = 8;
    constexpr int kListedCount = 5;

    std::vector<FrameTime> frames;
    for (auto _ : state) {
        frames = timeVisibleFrames(kind);
        for (int run = 1; run < kRunCount; ++run) {
            const std::vector<FrameTime> again = timeVisibleFrames(kind);
            // The runs are matched by index, which makes sense only if both list the same number
            // of frames. Readings of 9 ms and 7 ms for one frame then become 7.
            if (again.size() != frames.size()) return state.SkipWithError("The route did not replay");
            for (size_t i = 0; i < frames.size(); ++i)
                frames[i].milliseconds = std::min(frames[i].milliseconds, again[i].milliseconds);
        }
    }

    // Falling order, on which the rest relies: the front is the worst frame, the middle one the
    // median, and the first five are the list. That list needs at least kListedCount frames.
    std::ranges::sort(frames, std::greater(), &FrameTime::milliseconds);
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["worstMs"] = frames.front().milliseconds;
    state.counters["medianMs"] = frames[frames.size() / 2].milliseconds;
    state.counters["over8ms"] = static_cast<double>(
        std::ranges::count_if(frames, [](const FrameTime& frame) { return frame.milliseconds > kBudget; }));
    for (const FrameTime& frame : std::span(frames).first(kListedCount)) {
        std::cerr << fmt::format("{:6.2f} ms: {}, day {}, traveller #{}\n", frame.milliseconds,
                                 frame.screen ? enumName(*frame.screen) : "no screen", frame.dayId, frame.travelerNum);
    }
}

void playOnce(benchmark::internal::Benchmark* benchmark) {
    // Without a fixed count the library would choose how often to repeat a playthrough.
    benchmark->Iterations(1)->Unit(benchmark::kSecond);
}

BENCHMARK(memoryAfterTwentyPlaythroughs)->Apply(playOnce);
BENCHMARK_CAPTURE(fastForward, desktop, DESKTOP)->Apply(playOnce);
BENCHMARK_CAPTURE(fastForward, tablet, TABLET)->Apply(playOnce);
BENCHMARK_CAPTURE(fastForward, phone, PHONE)->Apply(playOnce);
BENCHMARK_CAPTURE(worstFrame, desktop, DESKTOP)->Apply(playOnce);
BENCHMARK_CAPTURE(worstFrame, tablet, TABLET)->Apply(playOnce);
BENCHMARK_CAPTURE(worstFrame, phone, PHONE)->Apply(playOnce);

}  // namespace
}  // namespace kestrova
