#pragma once

#include "app/Clock.h"
#include "app/CommandLine.h"
#include "app/Unbug.h"
#include "app/ent/Trunk.h"

namespace kestrova {

class Db;
class GameTransition;
class Layout;
class Res;
class Settings;
class Speaker;

/// The services that every entity reaches through `env()`, and the tree itself. It owns the game clock and the trunk;
/// everything else must outlive it. A change of language makes a new one.
struct EntEnv {
    /// `res` is the registry that `db` was built with.
    EntEnv(Db& db, Res& res, Settings& settings, const Layout& layout, Unbug& unbug, Speaker& speaker,
           GameTransition& gameTransition, const CommandLine& commandLine)
        : db(db),
          res(res),
          speaker(speaker),
          layout(layout),
          unbug(unbug),
          settings(settings),
          gameTransition(gameTransition),
          commandLine(commandLine),
          trunk(clock, unbug, this) {}

    Db& db;
    Res& res;
    Speaker& speaker;
    Clock clock;
    const Layout& layout;
    Unbug& unbug;
    Settings& settings;
    GameTransition& gameTransition;
    const CommandLine& commandLine;
    Trunk trunk;
};

}  // namespace kestrova
