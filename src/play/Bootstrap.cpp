/*
 * Builds the long-lived objects of a run from the platform, the command line and a seed, then
 * those that depend on the language and the story. The story state comes first, then the language,
 * then the database and the environments made from both. Changing the language rebuilds that last
 * group, while a new story is handed to the runs that already exist.
 */
#include "play/Bootstrap.h"

#include <algorithm>

#include "app/Num.h"
#include "app/ent/EntEnv.h"
#include "data/Db.h"
#include "data/Mogrifier.h"
#include "data/SoundDefLib.h"
#include "data/people/FaceCycler.h"
#include "data/people/NameCycler.h"
#include "play/day/DayRun.h"

namespace kestrova {

namespace {

constexpr const char* kBaseLanguage = "en";

Rand makeEndlessSeedGen(int launchSeed) {
    // The addition wraps, so a seed near the top of the integer range is allowed.
    return Rand(Num::wrappingAdd(launchSeed, 26));
}

}  // namespace

// The platform and command line parameters are moved from, so later initialisers read the members
// instead. Those members must be declared ahead of what uses them, because C++ initialises in
// declaration order.
Bootstrap::Bootstrap(Platform inPlatform, CommandLine inCommandLine, int inRandomSeed)
    : platform(std::move(inPlatform)),
      commandLine(std::move(inCommandLine)),
      randomSeed(inRandomSeed),
      endlessSeedGenRand(makeEndlessSeedGen(randomSeed)),
      layout(platform),
      encryptedStore(platform.disk),
      settings(encryptedStore, platform.defaultLanguageCode()),
      saveManager(encryptedStore),
      alltimeStats(encryptedStore, platform.social),
      faceCycler(std::make_shared<FaceCycler>(randomSeed)),
      res(platform.disk, platform.resOverrideDir(), Mogrifier::makeForPlatform(platform.kind)),
      nameCycler(std::make_shared<NameCycler>(res, randomSeed, &encryptedStore)),
      speaker(platform.audio, std::make_unique<SoundDefLib>(res)),
      music(speaker) {
    platform.sys->setFullscreen(settings.fullscreen());
    // Must precede rebuildForLanguage, which passes the story state to the runs it makes. Neither
    // run exists yet, so startStory only sets the state here.
    startStory(StoryState::Normal{});
    loadFirstLanguage();
    rebuildForLanguage();
}

Bootstrap::~Bootstrap() = default;

void Bootstrap::loadFirstLanguage() {
    // The archive itself is in the base language, so the game can do without even that pack.
    if (!loadLanguage(settings.languageCode()) && !loadLanguage(kBaseLanguage)) languageCode_ = kBaseLanguage;
    // Stores the language really in use, which replaces a saved code that could not be loaded.
    settings.setLanguageCode(languageCode_);
}

bool Bootstrap::loadLanguage(const std::string& languageCode) {
    // The code comes from a stored file and becomes part of a path.
    if (std::ranges::count(platform.disk->getAvailableLanguageCodes(), languageCode) == 0) return false;
    // The current code changes only after the pack has loaded, so a failure leaves the old one
    // standing.
    if (!res.loadLanguage(languageCode)) return false;
    languageCode_ = languageCode;
    return true;
}

void Bootstrap::rebuildForLanguage() {
    // The environment was built on the current database, so it goes before that is replaced.
    entEnv_.reset();
    db_ = std::make_unique<Db>(res);
    dayRun_ = std::make_unique<DayRun>(*db_, storyState_, settings, platform.kind, faceCycler, randomSeed);
    boothEnvRun_ =
        std::make_unique<BoothEnvRun>(*db_, storyState_, settings, layout.shape, faceCycler, nameCycler, alltimeStats);
    entEnv_ = std::make_unique<EntEnv>(*db_, res, settings, layout, unbug, speaker, gameTransition, commandLine);
}

// The runs keep their own pointer to the story state, so each existing one must be given the new
// state or it would carry on with the old story.
void Bootstrap::startStory(const StoryState::Purpose& purpose) {
    storyState_ = std::make_shared<StoryState>(purpose, alltimeStats, platform.kind);
    if (dayRun_) dayRun_->storyState = storyState_;
    if (boothEnvRun_) boothEnvRun_->storyState = storyState_;
}

// Repeats the constructor's seeding, so the generator and both cyclers start over as they did at
// launch.
void Bootstrap::autoReapplyRandomSeed() {
    // In place, because the two bundles hold these very objects.
    endlessSeedGenRand = makeEndlessSeedGen(randomSeed);
    *faceCycler = FaceCycler(randomSeed);
    *nameCycler = NameCycler(res, randomSeed, &encryptedStore);
}

}  // namespace kestrova
