/*
 * Answers questions about the running game by looking things up afresh at each call: from the
 * trunk to the shown screen, and from there to the booth, the border, the carousel or a button.
 * Story state, saves and transitions are reached through the bootstrap instead. Since no lookup is
 * stored, a missing screen or booth ends in null, false, 0 or none and not in a stale pointer.
 * What does build up over the playthrough is the list of sentry errors, which runSentry fills and
 * the end report and the message text read.
 */
#include "test/autoplay/AutoEnv.h"

#include <algorithm>

#include "app/Failure.h"
#include "app/StringUtil.h"
#include "app/Trace.h"
#include "app/ent/EntEnv.h"
#include "data/Db.h"
#include "play/Bootstrap.h"
#include "play/day/Day.h"
#include "play/day/Traveler.h"
#include "play/day/booth/Booth.h"
#include "play/day/booth/carousel/Carousel.h"
#include "play/day/booth/tutor/Tutor.h"
#include "play/day/border/Border.h"
#include "play/screen/DayScreen.h"
#include "play/screen/EndScreen.h"
#include "play/screen/NewsScreen.h"
#include "play/screen/NightScreen.h"
#include "play/ui/Button.h"
#include "test/autoplay/EntSearch.h"

namespace kestrova {
namespace {

/// The current screen when it is a T. Screens are the trunk's own children, which spares a walk of the whole tree.
template <class T>
T* findScreen(const Trunk& trunk) {
    const auto& children = trunk.children();
    // Searched from the back, so that the child added last wins if two screens of the same type
    // are present.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (T* screen = dynamic_cast<T*>(child->get())) return screen;
    }
    return nullptr;
}

// Null in three cases: another screen is shown, the day screen has no tutor, or its tutor is not
// active.
const Tutor* findActiveTutor(const Trunk& trunk) {
    const auto* screen = findScreen<DayScreen>(trunk);
    const Tutor* tutor = screen ? screen->tutor() : nullptr;
    return tutor && tutor->active() ? tutor : nullptr;
}

std::vector<std::string> makeFactLines(const FactSet& facts) {
    StringMap sorted;
    for (const auto& [path, value] : facts) {
        // Whatever the line ends, each fact keeps to one line of the report.
        const std::string unix = StringUtil::replace(StringUtil::replace(value.text, "\r\n", "\n"), "\r", "\n");
        // The pair \r\n has to be folded before the single \r. In the other order "a\r\nb" would
        // become two breaks and end as "a |  | b" instead of "a | b".
        sorted.emplace(path, StringUtil::replace(unix, "\n", " | "));
    }
    std::vector<std::string> lines;
    for (const auto& [path, text] : sorted) lines.push_back(path + " = " + text);
    return lines;
}

}  // namespace

// Keeps references to the bootstrap and its layout, so the bootstrap must outlive this object.
AutoEnv::AutoEnv(Bootstrap& bootstrap, AutoRoute route)
    : layout(bootstrap.layout), autoRoute(std::move(route)), bootstrap_(bootstrap) {
    // Reads the member, because the parameter of the constructor has already been moved from.
    Trace::info("AutoEnv", "Route: {}", autoRoute.id);
}

Trunk& AutoEnv::trunk() const {
    return bootstrap_.entEnv().trunk;
}

GameScreen* AutoEnv::gameScreen() const {
    return findFirstEntTyped<GameScreen>(trunk());
}

Booth* AutoEnv::booth() const {
    auto* screen = findScreen<DayScreen>(trunk());
    return screen ? &screen->booth() : nullptr;
}

Border* AutoEnv::border() const {
    auto* screen = findScreen<DayScreen>(trunk());
    return screen ? &screen->border() : nullptr;
}

Carousel* AutoEnv::carousel() const {
    // On other layouts the booth is not even looked up. On the phone's layout the answer is still
    // null while no day screen is shown.
    const Booth* booth = hasCarousel() ? this->booth() : nullptr;
    return booth ? booth->carousel() : nullptr;
}

bool AutoEnv::hasCarousel() const {
    return layout.shape == Shape::PORTRAIT_THIN;
}

SpeechChat* AutoEnv::getSpeechChatEnt() const {
    const Booth* booth = this->booth();
    return booth ? &booth->speechChat() : nullptr;
}

std::optional<ScreenClass> AutoEnv::getCurGameScreenClass() const {
    const GameScreen* screen = gameScreen();
    // None has two meanings here: no screen at all, or a screen that screenClassOf gives no class
    // for.
    return screen ? screenClassOf(*screen) : std::nullopt;
}

std::weak_ptr<const GameScreen> AutoEnv::getCurGameScreen() const {
    GameScreen* screen = gameScreen();
    return screen ? screen->weakSelf<GameScreen>() : std::weak_ptr<GameScreen>();
}

bool AutoEnv::isShowing(const std::weak_ptr<const GameScreen>& screen) const {
    const auto shown = screen.lock();
    // Compares the object and not its class, so a new day screen does not pass for an earlier one.
    // A screen that has been destroyed cannot be locked and counts as gone.
    return shown && shown.get() == gameScreen();
}

void AutoEnv::confirmOnGameScreen(ScreenClass screenClass) const {
    // An empty optional differs from every class, so this throws as well when no screen is shown.
    if (getCurGameScreenClass() != screenClass) {
        throw Failure(fmt::format("Wrong game screen. Expected {}", enumName(screenClass)));
    }
}

Day* AutoEnv::getDay() const {
    if (auto* screen = findScreen<DayScreen>(trunk())) return &screen->day();
    if (auto* screen = findScreen<NightScreen>(trunk())) return screen->day().get();
    if (auto* screen = findScreen<NewsScreen>(trunk())) return screen->day().get();
    return nullptr;
}

StoryState* AutoEnv::getStoryState() const {
    const Day* day = getDay();
    return day ? &day->storyState() : nullptr;
}

int AutoEnv::getDayId() const {
    // Read from the bootstrap's story state and not from getDay, so the answer does not depend on
    // which screen is shown.
    return bootstrap_.storyState()->dayId();
}

// Can be asked for on any screen. Away from the end screen the ending number is 0 and the
// statistics are empty, while the route, time, seed, memory, facts and sentry errors are filled in
// all the same.
EndReport AutoEnv::getEndReport() const {
    const auto* endScreen = findScreen<EndScreen>(trunk());
    return {
        .endNum = endScreen ? bootstrap_.db().endLib.getEndNum(endScreen->endId()) : 0,
        .routeId = autoRoute.id,
        .startDate = startDate_,
        .totalSeconds = stopwatch_.seconds(),
        .randomSeed = bootstrap_.randomSeed,
        .memUsage = bootstrap_.platform.sys->memUsage(),
        .factLines = makeFactLines(bootstrap_.storyState()->facts),
        .statsText = endScreen ? endScreen->statsText() : std::string(),
        .sentryErrors = sentryErrors_,
    };
}

int AutoEnv::getStashGeneration() const {
    return bootstrap_.saveManager.stashGeneration();
}

bool AutoEnv::hasStash() const {
    return bootstrap_.saveManager.hasStashedGame();
}

std::vector<std::string> AutoEnv::getEndIds() const {
    return bootstrap_.db().endLib.getEndIds();
}

void AutoEnv::restoreFromStash() {
    bootstrap_.gameTransition.restoreFromStash();
}

void AutoEnv::skipToDay(int dayId) {
    bootstrap_.gameTransition.skipToDay(dayId);
}

void AutoEnv::skipToTraveler(const std::string& travelerId) {
    bootstrap_.gameTransition.skipToTraveler(travelerId);
}

void AutoEnv::skipToEnd(const std::string& endId) {
    bootstrap_.gameTransition.fadeToEnd(endId);
}

int AutoEnv::getTravelerNum() const {
    const Booth* booth = this->booth();
    return booth ? booth->day().numMadeTravelers : 0;
}

const Traveler* AutoEnv::getTraveler() const {
    const Booth* booth = this->booth();
    return booth ? booth->boothEnv().traveler.get() : nullptr;
}

// The result is a view and not a copy. Whoever keeps it past the traveller has to make a string of
// it, as runSentry does.
std::string_view AutoEnv::getTravelerId() const {
    const Traveler* traveler = getTraveler();
    return traveler ? std::string_view(traveler->specId) : std::string_view();
}

bool AutoEnv::hasErrors() const {
    const Booth* booth = this->booth();
    return booth && booth->boothEnv().hasErrors();
}

bool AutoEnv::isBoothWorking() const {
    const Booth* booth = this->booth();
    return booth && booth->autoIsWorking();
}

// False without a booth too, so a false answer does not prove that somebody stands there.
bool AutoEnv::isBoothEmpty() const {
    const Booth* booth = this->booth();
    return booth && booth->autoIsEmpty();
}

bool AutoEnv::isBoothReadyForNextTraveler() const {
    const Booth* booth = this->booth();
    return booth && booth->readyForNextTraveler();
}

bool AutoEnv::isBusyWithBorder() const {
    auto* screen = findScreen<DayScreen>(trunk());
    return screen && (screen->booth().autoIsBusyWithBorder() || screen->border().autoIsAttackUnderway());
}

bool AutoEnv::hasTutor() const {
    return findActiveTutor(trunk()) != nullptr;
}

// None both without an active tutor and when the tutor has no actions to offer; hasTutor tells the
// two apart.
std::optional<std::vector<InputAction>> AutoEnv::getTutorActions() const {
    const Tutor* tutor = findActiveTutor(trunk());
    return tutor ? tutor->autoActions() : std::nullopt;
}

// Takes the first button with that id, whether or not it is active. Callers that mean to click
// should ask hasButton as well.
Button* AutoEnv::findButton(std::string_view buttonId) const {
    return findFirstEnt<Button>(trunk(), [buttonId](const Button& button) { return button.id == buttonId; });
}

bool AutoEnv::hasButton(std::string_view buttonId) const {
    const Button* button = findButton(buttonId);
    return button && button->flagEnableReact() && button->activeInTree();
}

bool AutoEnv::isButtonOnscreen(std::string_view buttonId, bool wantEntirelyOnscreen) const {
    const Button* button = findButton(buttonId);
    if (!button) return false;
    const Rect rect = button->worldRect();
    // Judged by position alone. A button that sticks out over the edge of the screen passes only
    // when wantEntirelyOnscreen is false.
    return wantEntirelyOnscreen ? screenRect().containsRect(rect) : screenRect().intersects(rect);
}

std::optional<Point> AutoEnv::getButtonCenter(std::string_view buttonId) const {
    const Button* button = findButton(buttonId);
    if (!button) return std::nullopt;
    return button->worldRect().center();
}

std::optional<Point> AutoEnv::getEntWorldPos(std::string_view entName) const {
    const Ent* ent = findFirstEntNamed(trunk(), entName);
    if (!ent) return std::nullopt;
    return ent->worldPos();
}

std::optional<Rect> AutoEnv::getEntWorldRect(std::string_view entName, bool clipAgainstScreen) const {
    const Ent* ent = findFirstEntNamed(trunk(), entName);
    if (!ent) return std::nullopt;
    const Rect rect = ent->worldRect();
    // Tested before clipping, so an entity that has an area but lies wholly off the screen does
    // not throw.
    if (rect.w == 0 || rect.h == 0) throw Failure(fmt::format("Zero-area rect in ent: {}", entName));
    if (!clipAgainstScreen) return rect;

    const Rect screen = screenRect();
    const double left = std::max(rect.x, 0.0);
    const double top = std::max(rect.y, 0.0);
    // The right and bottom edges never fall below the left and top ones, so the size cannot turn
    // negative. On a screen 480 wide, an entity from -10 to 20 is cut to 0 to 20, and one from 500
    // to 540 becomes an empty strip at 500.
    return Rect::bounds(left, top, std::max(left, std::min(rect.r(), screen.w)),
                        std::max(top, std::min(rect.b(), screen.h)));
}

Rect AutoEnv::screenRect() const {
    return Rect(0, 0, layout.kPixelWidth, layout.kPixelHeight);
}

// Notes something only while there is a carousel, since the check itself belongs to it. On other
// layouts it returns at once.
void AutoEnv::runSentry() {
    const Carousel* carousel = this->carousel();
    auto message = carousel ? carousel->autoGetSentryError() : std::nullopt;
    if (!message) return;
    SentryError error{autoRoute.id, getDayId(), getTravelerNum(), std::string(getTravelerId()), std::move(*message)};
    // Compared with the last entry alone: errors A, A, B, A are kept as A, B, A.
    if (sentryErrors_.empty() || sentryErrors_.back() != error) sentryErrors_.push_back(std::move(error));
}

std::optional<std::string> AutoEnv::getSentryErrorMessages() const {
    // None rather than an empty text, so that the caller can tell that nothing was noted.
    if (sentryErrors_.empty()) return std::nullopt;
    std::vector<std::string> lines;
    for (const SentryError& error : sentryErrors_) lines.push_back(error.toString());
    return StringUtil::join(lines, "\n");
}

}  // namespace kestrova
