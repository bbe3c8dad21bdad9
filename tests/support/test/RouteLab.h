#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/Clock.h"
#include "app/plat/GameParams.h"
#include "support/app/TempDir.h"

namespace kestrova {

/// The built game with a route list of the test's own, and an empty save directory.
class RouteLab {
public:
    explicit RouteLab(const std::string& routeList);
    ~RouteLab() { Clock::fixedFrameDelta = 0; }

    std::filesystem::path dataDir() const { return dir_ / "data"; }
    std::filesystem::path saveDir() const { return dir_ / "saves"; }
    GameParams params(PlatformKind kind = PlatformKind::DESKTOP) const;

    /// A file of the save directory.
    std::optional<std::string> read(const std::string& name) const;
    void write(const std::string& name, const std::string& content) const;

    /// For the "default" node: runs into the first ending, debt, on the first night.
    static constexpr const char* kIntoDebt = "default\n\t*\n\t\tstamp WRONG\n\t\tgiveall\n\tNIGHT\n";

private:
    TempDir dir_;
};

}  // namespace kestrova
