// The real program under a virtual display, against a bare SDL window.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "app/Failure.h"
#include "app/plat/Files.h"
#include "support/data/TestPlatform.h"
#include "support/host/VirtualDisplay.h"
#include "test/autoplay/WallTime.h"

namespace kestrova {
namespace {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;

/// Starts a program of the build folder, silenced.
pid_t start(const char* program, const TempDir& saveDir, const std::string& preload = "") {
    const auto path = builtDataDir() / program;
    const pid_t child = fork();
    if (child < 0) throw Failure("Cannot start a process");
    if (child > 0) return child;

    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);
    dup2(nowhere, STDERR_FILENO);
    setenv("LD_PRELOAD", preload.c_str(), 1);
    execl(path.c_str(), program, "savedir", saveDir.path().c_str(), nullptr);
    _exit(127);
}

struct Cost {
    double seconds;
    /// Of all its threads together.
    double cpuSeconds;
};

double toSeconds(timeval time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

Cost costOfFirstFrame(const char* program, const TempDir& saveDir) {
    const Stopwatch stopwatch;
    int status = 0;
    rusage usage{};
    wait4(start(program, saveDir, builtDataDir() / "libkestrova_stop_at_first_frame.so"), &status, 0, &usage);
    if (status != 0) throw Failure(std::string(program) + " showed no frame");
    return {stopwatch.seconds(), toSeconds(usage.ru_utime) + toSeconds(usage.ru_stime)};
}

/// The two take turns, and the best of each counts, which leaves out what other programs did to them.
void startToFirstFrame(benchmark::State& state) {
    const VirtualDisplay display(kScreenWidth, kScreenHeight);
    const TempDir saveDir;
    std::vector<Cost> bare;
    std::vector<Cost> game;
    for (auto _ : state) {
        bare.push_back(costOfFirstFrame("kestrova-bare-window", saveDir));
        game.push_back(costOfFirstFrame("kestrova", saveDir));
    }
    const auto best = [](const std::vector<Cost>& costs, double Cost::*field) {
        return std::ranges::min(costs, {}, field).*field * 1000;
    };
    state.counters["bareMs"] = best(bare, &Cost::seconds);
    state.counters["gameMs"] = best(game, &Cost::seconds);
    state.counters["ratio"] = best(game, &Cost::seconds) / best(bare, &Cost::seconds);
    state.counters["bareCpuMs"] = best(bare, &Cost::cpuSeconds);
    state.counters["gameCpuMs"] = best(game, &Cost::cpuSeconds);
}
BENCHMARK(startToFirstFrame)->Iterations(8)->Unit(benchmark::kSecond);

/// Asked of the live process, because the figure that comes with its exit status includes what it had from this one.
double peakMegabytes(pid_t process) {
    const std::string status = files::read(fmt::format("/proc/{}/status", process)).value_or("");
    const size_t field = status.find("VmHWM:");
    if (field == status.npos) throw Failure("The program ended early");
    return std::stod(status.substr(field + 6)) / 1024;
}

/// Runs the program until `isDone` says so, and gives the most memory that it has had.
double peakMegabytesOf(const char* program, const TempDir& saveDir, const std::function<bool()>& isDone) {
    const VirtualDisplay display(kScreenWidth, kScreenHeight);
    const pid_t process = start(program, saveDir);
    // Without a window manager nobody else gives the game the focus that it needs to run.
    display.xdotool("search --sync --onlyvisible --name '^(Kestrova|Bare)$' windowfocus");
    double peak = 0;
    do {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        peak = peakMegabytes(process);
    } while (!isDone());
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
    return peak;
}

void peakMemory(benchmark::State& state) {
    const TempDir saveDir;
    const auto atOnce = [] { return true; };
    const auto storyIsOver = [&] {
        return files::read(saveDir / "auto.log").value_or("").find("Finished") != std::string::npos;
    };

    for (auto _ : state) {
        state.counters["bareMB"] = peakMegabytesOf("kestrova-bare-window", saveDir, atOnce);
        state.counters["titleMB"] = peakMegabytesOf("kestrova", saveDir, atOnce);
        files::replace(saveDir / "auto.plan", "routes\n\t20\nffw\n\tday 1000\nseed 1\n");
        state.counters["storyMB"] = peakMegabytesOf("kestrova", saveDir, storyIsOver);
    }
}
BENCHMARK(peakMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace kestrova
