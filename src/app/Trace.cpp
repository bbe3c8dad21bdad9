/*
 * Builds diagnostic lines and passes them through `customPrint` to the redirect or to standard
 * output. The switches are tested before `print` is called, in the header's templates, while
 * `callstack` tests `enabled` itself.
 */
#include "app/Trace.h"

#include <execinfo.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace kestrova {
namespace {

constexpr int kMaxStackFrames = 64;

std::string callStackText() {
    std::array<void*, kMaxStackFrames> frames{};
    const int count = backtrace(frames.data(), kMaxStackFrames);
    // The names and the array come from `backtrace_symbols` as one allocation, so a single `free`
    // releases both. It returns null when memory runs out.
    const std::unique_ptr<char*, void (*)(void*)> names(backtrace_symbols(frames.data(), count), std::free);
    return names ? fmt::format("{}", fmt::join(names.get(), names.get() + count, "\n")) : std::string();
}

}  // namespace

void Trace::init(Redirect newRedirect, bool newEnabled) {
    redirect = std::move(newRedirect);
    enabled = newEnabled;
}

void Trace::callstack(std::string_view className, std::string_view message) {
    if (!enabled) return;
    customPrint(className, message);
    // The whole stack is one message, so a redirect receives it in one call with line breaks
    // inside.
    customPrint(className, callStackText());
}

void Trace::customPrint(std::string_view className, std::string_view message) {
    const std::string line =
        className.empty() ? std::string(message) : fmt::format("[{}] {}", shortClassName(className), message);
    if (redirect) {
        redirect(line);
    } else {
        // `puts` adds the line break; a redirect gets the line without one.
        std::puts(line.c_str());
    }
}

std::string_view Trace::shortClassName(std::string_view className) {
    const size_t separator = className.find_last_of(".:");
    return separator == std::string_view::npos ? className : className.substr(separator + 1);
}

void Trace::print(std::string_view className, fmt::string_view format, fmt::format_args args) {
    customPrint(className, fmt::vformat(format, args));
}

}  // namespace kestrova
