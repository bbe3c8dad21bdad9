#pragma once

#include <chrono>
#include <ctime>
#include <string>

#include <fmt/chrono.h>

namespace kestrova {

/// Measures real seconds, which the game's clocks no longer do once the automated player runs.
class Stopwatch {
public:
    double seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

inline std::tm localTimeNow() {
    return fmt::localtime(std::time(nullptr));
}

/// As in "2025-12-31 23:59:00".
inline std::string formatDateTime(const std::tm& time) {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", time.tm_year + 1900, time.tm_mon + 1, time.tm_mday,
                       time.tm_hour, time.tm_min, time.tm_sec);
}

}  // namespace kestrova
