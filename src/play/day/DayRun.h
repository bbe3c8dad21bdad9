#pragma once

#include <memory>

#include "app/plat/PlatformKind.h"
#include "app/plat/Shape.h"

// The two bundles of services that day and booth code work with. Both are made anew with each database, and must
// outlive whatever is built from them. Their story is replaced when another one begins.

namespace kestrova {

class AlltimeStats;
class Db;
class FaceCycler;
class NameCycler;
class Settings;
class StoryState;

/// What a day needs to build itself.
struct DayRun {
    const Db& db;
    std::shared_ptr<StoryState> storyState;
    const Settings& settings;
    PlatformKind platformKind;
    std::shared_ptr<FaceCycler> faceCycler;
    /// The launch seed.
    int storySeed;
};

/// What the booth needs to make travellers and their papers.
struct BoothEnvRun {
    const Db& db;
    std::shared_ptr<StoryState> storyState;
    const Settings& settings;
    Shape layoutShape;
    std::shared_ptr<FaceCycler> faceCycler;
    std::shared_ptr<NameCycler> nameCycler;
    AlltimeStats& alltimeStats;
};

}  // namespace kestrova
