/*
 * Drives the booth engine without a scene. TestStory builds the services that a day needs, and
 * TestBooth sends the engine the events of a visit in a fixed order: admit, then tools,
 * interrogations and stamps, then dismiss. Time passes only in wait, which moves the clock, the
 * tweener and the engine's queue together. The steps of a visit settle, so that queued work is
 * done before the test looks at the result.
 */
#include "support/play/DayFixture.h"

#include <utility>

#include "data/SoundDefLib.h"
#include "data/people/FaceCycler.h"
#include "data/people/NameCycler.h"

namespace kestrova {
namespace {

constexpr double kStep = 0.25;

Shape shapeOf(PlatformKind kind) {
    if (kind == PlatformKind::DESKTOP) return Shape::LANDSCAPE;
    return kind == PlatformKind::TABLET ? Shape::PORTRAIT_WIDE : Shape::PORTRAIT_THIN;
}

}  // namespace

// Members are built in the order of their declaration, and later ones use earlier ones. Faces,
// names and the day run share one seed, and both runs share one face cycler.
TestStory::TestStory(const Db& db, PlatformKind kind, int seed)
    : device(kind),
      store(device.disk),
      settings(store, "en"),
      stats(store, std::make_shared<PlatformSocial>()),
      speaker(device.audio, std::make_unique<SoundDefLib>(db.res)),
      state(std::make_shared<StoryState>(StoryState::Normal{}, stats, kind)),
      dayRun{db, state, settings, kind, std::make_shared<FaceCycler>(seed), seed},
      boothEnvRun{
          db,   state, settings, shapeOf(kind), dayRun.faceCycler, std::make_shared<NameCycler>(db.res, seed, nullptr),
          stats} {}

std::shared_ptr<Endless> TestStory::makeEndless(std::string_view styleId, std::string_view courseId) {
    return std::make_shared<Endless>(speaker, stats, transition, EndlessId(dayRun.db.endlessLib, styleId, courseId),
                                     dayRun.storySeed);
}

TestBooth::TestBooth(TestStory& story, Day& day) : engine(story.boothEnvRun, day, &tweener), env(engine.env) {
    engine.whenSpeak = [this](const std::string& text, bool fromInspector) {
        spoken.push_back((fromInspector ? "@" : "") + text);
    };
    engine.whenWantLeaveEarly = [this] { finishWork(); };
    engine.whenWantEnd = [this](const std::string& id) { endId = id; };
    // Uses up the update that merely starts the clock, so that the first wait passes its full
    // time.
    clock_.update(kStep);
    engine.start();
}

Traveler& TestBooth::admit(bool before6PM) {
    engine.handleEvent(EngineEvent::EMPTY_START);
    engine.handleEvent(EngineEvent::ENTERING_START, before6PM);
    engine.handleEvent(EngineEvent::ENTERING_FINISH);
    engine.handleEvent(EngineEvent::WELCOMING_START);
    // Drops what was said on the way in. working_ is set before the event, because finishWork
    // ignores a wish to leave early while it is false.
    spoken.clear();
    working_ = true;
    engine.handleEvent(EngineEvent::WORKING_START);
    wait(0.5);
    engine.handleEvent(EngineEvent::WORKING_INTRO);
    settle();
    return *env.traveler;
}

// Time moves in whole steps, so wait(0.6) passes 0.75 seconds.
void TestBooth::wait(double seconds) {
    for (double waited = 0; waited < seconds; waited += kStep) {
        clock_.update(kStep);
        tweener.stepAll(clock_);
        engine.applyNextQuedOp(clock_.time());
    }
}

void TestBooth::settle() {
    while (engine.opQueHasItems() || tweener.count() > 0) wait(kStep);
}

void TestBooth::interrogate(std::string pathA, std::string pathB) {
    engine.interrogateFactPaths(std::vector{std::move(pathA), std::move(pathB)});
    settle();
}

// Prints come first when both tools are on offer.
bool TestBooth::useOfferedTool() {
    if (engine.getEnabled(EngineAction::FINGERPRINT)) {
        engine.clickAction(EngineAction::FINGERPRINT);
        engine.givePaperToTraveler("FingerprintsBlank");
    } else if (engine.getEnabled(EngineAction::SEARCH)) {
        engine.clickAction(EngineAction::SEARCH);
        engine.printSearchPhoto();
    } else {
        return false;
    }
    settle();
    return true;
}

void TestBooth::stampAndReturn(const std::string& idWithIndex, StampApprovalKind kind) {
    engine.stampPaper(idWithIndex, kind);
    engine.givePaperToTraveler(idWithIndex);
    settle();
}

void TestBooth::finishWork() {
    // Work ends once a visit, whether the engine asks to leave early or dismiss gets here first.
    if (!std::exchange(working_, false)) return;
    engine.handleEvent(EngineEvent::WORKING_FINISH);
    if (!env.traveler->detained) engine.handleEvent(EngineEvent::WAITINGTOLEAVE_START);
}

// justMadeMistake is read only after PROCESSING_FINISH, and that event waits until the queue is
// empty.
bool TestBooth::dismiss() {
    finishWork();
    settle();
    engine.handleEvent(EngineEvent::PROCESSING_FINISH);
    return engine.justMadeMistake;
}

std::vector<std::string> TestBooth::deskIds() const {
    std::vector<std::string> ids;
    for (const EnginePaper& paper : engine.enginePapers()) ids.push_back(paper.idWithIndex);
    return ids;
}

}  // namespace kestrova
