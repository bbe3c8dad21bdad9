#pragma once

#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/Rand.h"
#include "app/Unbug.h"
#include "app/aud/Music.h"
#include "app/aud/Speaker.h"
#include "app/plat/EncryptedStore.h"
#include "app/plat/Layout.h"
#include "app/plat/Platform.h"
#include "data/Res.h"
#include "play/AlltimeStats.h"
#include "play/GameTransition.h"
#include "play/Settings.h"
#include "play/StoryState.h"
#include "play/save/SaveManager.h"

namespace kestrova {

class Db;
class FaceCycler;
class NameCycler;
struct BoothEnvRun;
struct DayRun;
struct EntEnv;

/// Builds and owns every long-lived service, in the order of the members below.
class Bootstrap {
public:
    /// Loads everything; throws when the archive or the data in it is bad.
    Bootstrap(Platform platform, CommandLine commandLine, int randomSeed);
    ~Bootstrap();

    /// The language of the database.
    const std::string& languageCode() const { return languageCode_; }
    /// The first half of a change of language. False, with nothing changed, when its pack cannot be read.
    bool loadLanguage(const std::string& languageCode);
    /// The second half: makes a new database, new bundles, and a new entity environment with its clock and an empty
    /// tree. Let go of all entities and days first, and never call it from inside an entity.
    void rebuildForLanguage();

    /// Makes faces, names and endless seeds start over, as at launch.
    void autoReapplyRandomSeed();

    const std::shared_ptr<StoryState>& storyState() const { return storyState_; }
    /// Replaces the story, for the day and booth code too.
    void startStory(const StoryState::Purpose& purpose);

    Db& db() const { return *db_; }
    DayRun& dayRun() const { return *dayRun_; }
    BoothEnvRun& boothEnvRun() const { return *boothEnvRun_; }
    EntEnv& entEnv() const { return *entEnv_; }

    const Platform platform;
    const CommandLine commandLine;
    /// The launch seed.
    const int randomSeed;
    Rand endlessSeedGenRand;
    Unbug unbug;
    GameTransition gameTransition;
    const Layout layout;
    EncryptedStore encryptedStore;
    Settings settings;
    SaveManager saveManager;
    AlltimeStats alltimeStats;
    const std::shared_ptr<FaceCycler> faceCycler;
    Res res;
    const std::shared_ptr<NameCycler> nameCycler;
    Speaker speaker;
    Music music;

private:
    void loadFirstLanguage();

    std::string languageCode_;
    std::shared_ptr<StoryState> storyState_;
    std::unique_ptr<Db> db_;
    std::unique_ptr<DayRun> dayRun_;
    std::unique_ptr<BoothEnvRun> boothEnvRun_;
    std::unique_ptr<EntEnv> entEnv_;
};

}  // namespace kestrova
