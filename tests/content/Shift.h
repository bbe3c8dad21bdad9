#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/plat/EncryptedStore.h"
#include "data/Db.h"
#include "play/AlltimeStats.h"
#include "play/GameTransition.h"
#include "play/Settings.h"
#include "play/day/BoothEngine.h"
#include "play/day/Day.h"
#include "support/data/TestPlatform.h"

namespace kestrova::content {

/// The shipped content as one kind of device sees it in one language.
struct Edition {
    explicit Edition(PlatformKind kind = PlatformKind::DESKTOP, const std::string& language = "en");

    /// Such as "phone-de".
    std::string name() const;

    TestPlatform device;
    const Db db;
    EncryptedStore store;
    Settings settings;
    AlltimeStats stats;
    GameTransition transition;
};

/// Runs the check for every layout in every language that has a pack.
void forEachEdition(const std::function<void(Edition&)>& check);

/// A column of one of the two day tables.
struct Column {
    int day;
    /// Null for a story day.
    const EndlessCourse* course = nullptr;

    std::string name() const;
};

/// The story's days, then the endless courses.
std::vector<Column> allColumns(const Db& db);

/// A working day at the booth without a scene.
class Shift {
public:
    Shift(Edition& edition, Column column, int seed = 1);

    /// Brings a traveller of that script to the window and lets him say his piece.
    void receive(const std::string& travelerId);
    /// Plays out whatever is waiting to be said or done.
    void settle();
    /// Takes prints and searches, as far as either is offered.
    void useTools();

    BoothEnv& env() { return engine.env; }

private:
    DayRun dayRun_;
    BoothEnvRun boothRun_;
    double time_ = 1;

public:
    Day day;
    BoothEngine engine;
};

}  // namespace kestrova::content
