/*
 * Provides the self-tests with their directories, file and image checks, and a game to run.
 * Expected data is read from the truth directory, while results go to the guess and extra
 * directories. A failed check throws a Failure, which ends the test and passes through
 * runBasicTest to its caller.
 */
#include "test/selftest/Tester.h"

#include "app/Failure.h"
#include "app/plat/Files.h"
#include "app/plat/PlatformDiskMemWrapper.h"
#include "play/Bootstrap.h"

namespace kestrova {
namespace {

// Throws when the file cannot be read, so assertFilesMatch cannot mistake two unreadable files for
// equal ones.
std::string readWhole(const std::filesystem::path& path) {
    auto content = files::read(path);
    if (!content) throw Failure("Cannot read " + path.string());
    return std::move(*content);
}

}  // namespace

// Joining with an empty path adds a trailing separator: "a/test" becomes "a/test/".
Tester::Tester(const std::filesystem::path& testDir, Platform platform, std::ostream& out)
    : testDir(testDir / ""),
      truthDir(testDir / "truth/"),
      guessDir(testDir / "guess/"),
      extraDir(testDir / "extra/"),
      platform(std::move(platform)),
      out_(out) {
    // Checked before anything is created, so that a wrong path gets no new directories.
    if (!std::filesystem::is_directory(truthDir)) {
        throw Failure("Missing test/truth dir: \"" + truthDir.string() + "\"");
    }
    std::filesystem::create_directories(guessDir);
    std::filesystem::create_directories(extraDir);
}

void Tester::assertFilesMatch(const std::filesystem::path& a, const std::filesystem::path& b) const {
    assertEqual(readWhole(a), readWhole(b));
}

// Saves both images when they differ, so the difference can be looked at after the run.
bool Tester::isEqual(const Image& a, const Image& b) const {
    if (Equal::equals(a, b)) return true;
    saveExtraImage(a, "fail-a.png");
    saveExtraImage(b, "fail-b.png");
    return false;
}

std::shared_ptr<Image> Tester::loadTruthImage(const std::string& filename) const {
    return Image::fromPng(readWhole(truthDir / filename));
}

void Tester::saveGuessText(std::string_view text, const std::string& filename) const {
    files::replace(guessDir / filename, text);
}

void Tester::runBasicTest(const std::string& name, const Test& func) {
    print("> Testing " + name + "...");
    func(*this);
    // Reached only when func returns without throwing.
    print(std::string("> Passed"));
}

// Keeps the kind, size and system of the tester's platform but puts a new wrapper around its disk
// for each call.
std::unique_ptr<Bootstrap> Tester::makeBootstrap(int randomSeed) const {
    const Platform sandbox(platform.kind, platform.width, platform.height, platform.sys,
                           std::make_shared<PlatformDiskMemWrapper>(platform.disk));
    return std::make_unique<Bootstrap>(sandbox, CommandLine(), randomSeed);
}

// The source position belongs to the check that failed, so the message points there and not at
// this method.
void Tester::fail(const std::string& a, const std::string& b, std::source_location pos) {
    throw Failure(fmt::format("{0}\n  TEST FAILED\n  {1} line {2}\n  a:{3}\n  b:{4}\n{0}\n", "- - - - - - - - - -",
                              pos.file_name(), pos.line(), a, b));
}

}  // namespace kestrova
