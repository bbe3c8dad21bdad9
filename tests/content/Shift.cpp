/*
 * Builds a playable day from the shipped data and drives it without a scene. An Edition holds the
 * device, the data, the settings and the stats; a Column picks a story day or an endless course; a
 * Shift joins the two into a Day and a started engine. The Shift keeps using what the Edition
 * owns, so the Edition must outlive it. Tests then call receive before useTools if they want a
 * traveller at the window.
 */
#include "content/Shift.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/Failure.h"
#include "data/people/FaceCycler.h"
#include "data/people/NameCycler.h"
#include "play/StoryState.h"
#include "play/day/Endless.h"

namespace kestrova::content {
namespace {

// Hands back the same Res, so that the Edition's initialiser can load the language before Db is
// built from it.
const Res& inLanguage(Res& res, const std::string& language) {
    if (!res.loadLanguage(language)) throw Failure("No usable language pack: " + language);
    return res;
}

std::shared_ptr<StoryState> makeStory(Edition& edition, Column column) {
    StoryState::Purpose purpose = StoryState::SkipToDay{column.day};
    if (column.course) purpose = StoryState::ForEndless{};
    return std::make_shared<StoryState>(purpose, edition.stats, edition.device.platform->kind);
}

std::shared_ptr<Endless> makeRun(Edition& edition, Column column, int seed) {
    if (!column.course) return nullptr;
    const EndlessLib& lib = edition.db.endlessLib;
    const EndlessId id(lib, lib.defaultStyle().id, column.course->id);
    return std::make_shared<Endless>(edition.device.speaker, edition.stats, edition.transition, id, seed);
}

}  // namespace

// The members are built in the order of their declaration, and each leans on earlier ones: db and
// store on device, settings on store, stats on both store and device.
Edition::Edition(PlatformKind kind, const std::string& language)
    : device(kind),
      db(inLanguage(device.res, language)),
      store(device.disk),
      settings(store, language),
      stats(store, device.platform->social) {}

std::string Edition::name() const {
    const PlatformKind kind = device.platform->kind;
    const char* layout = kind == PlatformKind::PHONE ? "phone" : kind == PlatformKind::TABLET ? "tablet" : "desktop";
    return fmt::format("{}-{}", layout, settings.languageCode());
}

void forEachEdition(const std::function<void(Edition&)>& check) {
    for (PlatformKind kind : kAllPlatformKinds) {
        for (const std::string& language : TestDevice().disk->getAvailableLanguageCodes()) {
            Edition edition(kind, language);
            SCOPED_TRACE(edition.name());
            check(edition);
        }
    }
}

std::string Column::name() const {
    return course ? "course " + course->id : fmt::format("day {}", day);
}

// The course pointers lead into the data of db, so db must outlive the columns.
std::vector<Column> allColumns(const Db& db) {
    std::vector<Column> columns;
    for (int day = 1; day <= db.dayLib.getNumDays(); ++day) columns.push_back({day});
    for (const EndlessCourse& course : db.endlessLib.getCourses()) columns.push_back({course.dayId, &course});
    return columns;
}

// The booth shares the day's story state and face cycler rather than getting its own. Faces and
// names are seeded with seed + day, so day 5 with seed 1 uses 6 and comes out the same on each
// run.
Shift::Shift(Edition& edition, Column column, int seed)
    : dayRun_{edition.db,
              makeStory(edition, column),
              edition.settings,
              edition.device.platform->kind,
              std::make_shared<FaceCycler>(seed + column.day),
              seed},
      boothRun_{edition.db,         dayRun_.storyState,
                edition.settings,   edition.device.layout.shape,
                dayRun_.faceCycler, std::make_shared<NameCycler>(edition.device.res, seed + column.day, nullptr),
                edition.stats},
      day(dayRun_, column.day, makeRun(edition, column, seed)),
      engine(boothRun_, day) {
    engine.start();
}

void Shift::receive(const std::string& travelerId) {
    day.makeTravelerTest({travelerId});
    using enum EngineEvent;
    // No scene is there to send these events, so they are fed in by hand, in the order of one
    // traveller's arrival.
    for (EngineEvent event : {WORKING_FINISH, EMPTY_START, ENTERING_START, ENTERING_FINISH, WELCOMING_START,
                              WORKING_START, WORKING_INTRO}) {
        engine.handleEvent(event);
    }
    settle();
}

// Each step moves the clock on by one until no operation is left. time_ is kept between calls, so
// a later call never goes back in time.
void Shift::settle() {
    while (engine.applyNextQuedOp(++time_)) {
    }
}

void Shift::useTools() {
    if (engine.getEnabled(EngineAction::FINGERPRINT)) {
        engine.clickAction(EngineAction::FINGERPRINT);
        engine.givePaperToTraveler("FingerprintsBlank");
    }
    if (engine.getEnabled(EngineAction::SEARCH)) {
        engine.clickAction(EngineAction::SEARCH);
        engine.printSearchPhoto();
    }
    settle();
}

}  // namespace kestrova::content
