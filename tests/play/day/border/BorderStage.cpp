/*
 * Builds a playable day screen and drives it for the border tests. The constructor prepares the
 * story, the day and the screen in that order. Lookups then find figures by id or path, the
 * waiting helpers run the stage until a state is reached, and the actions combine both with clicks
 * and drags. What cannot be found or does not happen in time becomes a Failure that names the
 * state or id, so a test stops at the cause.
 */
#include "BorderStage.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "app/Failure.h"
#include "play/day/booth/fixtures/KeyDesk.h"

namespace kestrova {

BorderStage::BorderStage(int dayId, const TestScreen& testScreen, const Arrange& arrange)
    : Stage(TestDevice(testScreen.kind, testScreen.width, testScreen.height)) {
    // The day number is set before the Day is made from the bootstrap's dayRun().
    bootstrap.storyState()->setDayId(dayId);
    const auto newDay = std::make_shared<Day>(bootstrap.dayRun(), dayId);
    // The changes must be in place before the DayScreen is built from the day. An empty function
    // means no changes.
    if (arrange) arrange(*newDay);
    screen = root().add<DayScreen>(bootstrap.boothEnvRun(), newDay);
    frame();
}

BorderStage::Arrange BorderStage::queue(std::vector<std::string> travelerIds) {
    // The function owns its list and copies it into the day, so one arrangement can serve several
    // stages. Three ids give a minimum of three travelers.
    return [travelerIds = std::move(travelerIds)](Day& day) {
        day.travelerIds = travelerIds;
        day.minTravelers = static_cast<int>(travelerIds.size());
    };
}

void BorderStage::arm(Day& day) {
    // The bit is added with OR, so the day's other features stay on, whereas the extra papers are
    // replaced as a whole.
    day.featureFlags |= 1 << static_cast<int>(Feature::SNIPING);
    day.extraPaperIds = {"KeyTranq", "KeyKill"};
}

Person& BorderStage::person(std::string_view id) {
    const auto found = std::ranges::find(border().people(), id, &Person::id);
    if (found == border().people().end()) throw Failure(fmt::format("Nobody is called {}", id));
    // The first star gives the list's pointer and the second the figure. The reference is good
    // only while the border keeps that figure.
    return **found;
}

Person& BorderStage::personOn(std::string_view pathId) {
    if (!anyoneOn(pathId)) throw Failure(fmt::format("Nobody is on {}", pathId));
    return **std::ranges::find(border().people(), pathId, &Person::pathId);
}

bool BorderStage::anyoneOn(std::string_view pathId) {
    return std::ranges::count(border().people(), pathId, &Person::pathId) > 0;
}

Point BorderStage::worldPosOf(const Person& person) {
    // A figure's center is in border units, so it is scaled before the conversion to world
    // coordinates. Flooring gives whole pixels, which shootAt() clicks on.
    return border().convertLocalToWorld(person.center() * env().layout.borderScale).floored();
}

void BorderStage::waitFor(std::string_view borderState, double seconds) {
    if (!waitUntil([&] { return border().stateName() == borderState; }, seconds)) {
        throw Failure(fmt::format("The border stays in {} instead of {}", border().stateName(), borderState));
    }
}

void BorderStage::waitForBooth(std::string_view boothState, double seconds) {
    if (!waitUntil([&] { return booth().stateName() == boothState; }, seconds)) {
        throw Failure(fmt::format("The booth stays in {} instead of {}", booth().stateName(), boothState));
    }
}

// Goes through the requests in order and returns the first that leaves the day; requests of other
// kinds are passed over.
std::string BorderStage::outcome() const {
    for (const GameTransitionKind& request : requests) {
        if (const auto* fade = std::get_if<transition::FadeToScreen>(&request)) return fade->name;
        if (const auto* end = std::get_if<transition::FadeToEnd>(&request)) return end->endId;
        if (std::holds_alternative<transition::FlashToTitle>(request)) return "title";
    }
    return {};
}

std::string BorderStage::waitForOutcome(double seconds) {
    if (!waitUntil([this] { return !outcome().empty(); }, seconds)) {
        throw Failure(fmt::format("The day does not end; the border is in {}", border().stateName()));
    }
    return outcome();
}

void BorderStage::call() {
    // Waiting here lets a test call again right after dismiss(), while the border is still busy.
    waitFor("ready-to-call");
    clickButton("outer-booth");
    waitForBooth("working");
}

void BorderStage::dismiss(StampApprovalKind verdict) {
    wait(6);
    booth().debugStampAll(verdict);
    booth().debugGiveAll();
    // Returns as soon as the booth is empty, when the walker is still on his way out. Tests can
    // therefore find him on his exit path directly afterwards.
    waitForBooth("empty");
}

Point BorderStage::keyPos(const RifleButton& rifle) {
    return booth().autoFindPaper(rifle.keyDeskItemId)->deskItem->worldRect().center();
}

void BorderStage::spreadKeys() {
    // With a key desk there is no pile to undo. Otherwise the tranquilizer key lies on top, and
    // moving it 50 to the right uncovers the other.
    if (booth().keyDesk()) return;
    const Point top = keyPos(border().tranqRifleButton());
    drag(top, top + Point(50, 0));
}

void BorderStage::takeUp(RifleButton& rifle) {
    const auto waitForState = [&](RifleButton::State state) {
        if (!waitUntil([&] { return rifle.state() == state; })) throw Failure("Stuck: " + rifle.keyDeskItemId);
        // The extra second after the state is reached comes before the next pointer action.
        wait(1);
    };
    waitForState(RifleButton::State::LOCKED);
    if (KeyDesk* keyDesk = booth().keyDesk()) {
        wait(1);
        // The key desk may be showing its help, which has to be clicked away before the key can be
        // dragged. No position means there is nothing to dismiss.
        if (const auto dismissal = keyDesk->autoGetHelpDismissClickWorldPos()) {
            click(*dismissal);
            wait(1);
        }
    }
    drag(keyPos(rifle), rifle.autoGetLockWorldPos());
    waitForState(RifleButton::State::UNLOCKED);
    click(rifle.autoGetRifleWorldPos());
    // The click alone proves nothing, so the selection is checked before a test goes on to shoot.
    if (!rifle.selected()) throw Failure("Not taken up: " + rifle.keyDeskItemId);
}

}  // namespace kestrova
