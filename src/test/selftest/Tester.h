#pragma once

#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <source_location>
#include <string>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/plat/Platform.h"
#include "app/vis/Image.h"
#include "test/selftest/Equal.h"

namespace kestrova {

class Bootstrap;

/// A harness for checks that are to run inside the shipped program, on a real device. It compares what the game makes
/// with the files in truth/, and leaves what it made in guess/ and the evidence of a failure in extra/.
///
/// Derive from it, and list the tests in `runBasicTests` and `runComplexTests`.
class Tester {
public:
    using Test = std::function<void(Tester&)>;

    /// Throws when the test folder has no truth/. Makes the other two.
    Tester(const std::filesystem::path& testDir, Platform platform, std::ostream& out = std::cout);
    virtual ~Tester() = default;

    /// All end with a separator.
    const std::filesystem::path testDir;
    const std::filesystem::path truthDir;
    const std::filesystem::path guessDir;
    const std::filesystem::path extraDir;
    const Platform platform;

    /// Throws a report that shows the caller's line and both values.
    template <class T>
    void assertEqual(const T& a, const T& b, std::source_location pos = std::source_location::current()) const {
        if (!isEqual(a, b)) fail(describe(a), describe(b), pos);
    }
    void assertFilesMatch(const std::filesystem::path& a, const std::filesystem::path& b) const;

    template <class T>
    bool isEqual(const T& a, const T& b) const {
        return Equal::equals(a, b);
    }
    /// Images that differ are saved as fail-a.png and fail-b.png in extra/.
    bool isEqual(const Image& a, const Image& b) const;

    std::shared_ptr<Image> loadTruthImage(const std::string& filename) const;
    void saveGuessImage(const Image& image, const std::string& filename) const { image.save(guessDir / filename); }
    void saveExtraImage(const Image& image, const std::string& filename) const { image.save(extraDir / filename); }
    void saveGuessText(std::string_view text, const std::string& filename) const;

    template <class T>
    void print(const T& value) const {
        out_ << describe(value) << std::endl;
    }

    void runBasicTest(const std::string& name, const Test& func);
    void runComplexTest(const std::string& name, const Test& func) { runBasicTest(name, func); }
    virtual void runBasicTests() {}
    virtual void runComplexTests() {}

    /// All of the game's services, silent, and over a disk that keeps its saves in memory.
    std::unique_ptr<Bootstrap> makeBootstrap(int randomSeed = 0) const;

private:
    template <class T>
    static std::string describe(const T& value) {
        if constexpr (requires { value.toString(); }) {
            return value.toString();
        } else if constexpr (fmt::is_formattable<T>()) {
            return fmt::format("{}", value);
        } else {
            return "?";
        }
    }

    [[noreturn]] static void fail(const std::string& a, const std::string& b, std::source_location pos);

    std::ostream& out_;
};

}  // namespace kestrova
