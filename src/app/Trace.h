#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace kestrova {

/// The diagnostic channel. `Trace::info("Speaker", "Playing {}", id)` writes "[Speaker] Playing horn"; an empty class
/// name writes no prefix. Nothing is formatted while the channel is off, but the arguments are still evaluated: test
/// `enabled` first where they cost something.
class Trace {
public:
    using Redirect = std::function<void(const std::string& line)>;

    static inline bool enabled = false;
    static inline bool showVerbose = false;
    /// Where lines go; standard output when empty.
    static inline Redirect redirect;

    static void init(Redirect redirect, bool enabled = false);

    template <class... Args>
    static void info(std::string_view className, fmt::format_string<Args...> format, Args&&... args) {
        if (enabled) print(className, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void verbose(std::string_view className, fmt::format_string<Args...> format, Args&&... args) {
        if (enabled && showVerbose) print(className, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void error(std::string_view className, fmt::format_string<Args...> format, Args&&... args) {
        if (enabled) print(className, format, fmt::make_format_args(args...));
    }
    /// Writes whatever the switches say.
    template <class... Args>
    static void always(std::string_view className, fmt::format_string<Args...> format, Args&&... args) {
        print(className, format, fmt::make_format_args(args...));
    }
    /// Writes the message and then the call stack, when the channel is on.
    static void callstack(std::string_view className, std::string_view message);

    /// Writes one line, whatever the switches say.
    static void customPrint(std::string_view className, std::string_view message);
    /// The part after the last "." or "::".
    static std::string_view shortClassName(std::string_view className);

private:
    static void print(std::string_view className, fmt::string_view format, fmt::format_args args);
};

}  // namespace kestrova
