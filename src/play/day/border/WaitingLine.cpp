/*
 * Keeps the figures in `people_` from the far end to the front and gives them paths as a group.
 * Places in the line are stops on one shared path, and `advance` sends each figure one stop on.
 * When the front figure reports its arrival, it is rotated to index 0, so that index and stop
 * agree again. The other movements give each figure that can join a random path of a family,
 * mostly with a random delay so that the crowd does not move as one.
 */
#include "play/day/border/WaitingLine.h"

#include <algorithm>
#include <utility>

#include "app/Num.h"
#include "app/Rand.h"
#include "app/aud/Speaker.h"
#include "app/ent/EntEnv.h"

namespace kestrova {
namespace {

constexpr int kPathsPerFamily = 3;
/// Nearer than the root of this, one in two is poisoned as well.
constexpr double kPoisonReachSqr = 20;
constexpr double kTargetPanicDelay = 2;

// A figure already on a path of the family is not started again. "panic" covers "panic-0" and
// "panic-poisoned" alike.
bool canJoin(const Person& person, std::string_view family) {
    return !person.isDead() && !person.pathId().starts_with(family);
}

}  // namespace

// The minimum of 3 keeps `size() - 2`, the number of stops, at 1 or more.
WaitingLine::WaitingLine(EntEnv& env, Rand& rand, Atlas& atlas, int numPeople, bool hasTarget)
    : env_(env), rand_(rand), people_(std::max(numPeople, kMinPeople)) {
    for (int i = 0; i < size(); ++i) {
        const bool target = hasTarget && i == size() / 4;
        people_[i] = std::make_unique<Person>(env, rand, atlas, target ? "waiting-target" : "waiting",
                                              target ? "Target0" : "Man0");
        Person& person = *people_[i];
        // Must come before `placeInLine`, as `setPath` reads the prefix.
        if (target) person.pathAltPrefix = kTargetPathPrefix;
        person.whenEvent = [this](Person& sender, const std::string& event) { person_onEvent(sender, event); };
        // The last two share the end of the path: six people stand at stops 0, 1, 2, 3, 4 and 4.
        placeInLine(person, std::min(i, size() - 2));
        person.initRandomIdle();
    }
    // So that everyone is in place for the first draw.
    onEnterFrame(0.1);
}

bool WaitingLine::isTarget(const Person& person) {
    return person.pathAltPrefix == kTargetPathPrefix;
}

void WaitingLine::onEnterFrame(double dt) {
    // By index, as an arrival reorders the line.
    for (int i = 0; i < size(); ++i) people_[i]->onEnterFrame(dt);
}

void WaitingLine::advance() {
    if (haveDispersed_) return;
    if (!people_.back()->isDead()) people_.back()->setPath("enter-left");
    for (int i = 0; i < size() - 1; ++i) {
        if (people_[i]->isDead()) continue;
        // Figures near the front get shorter delays, so a gap opens before the next one moves up.
        people_[i]->moveToStop(i + 1, Num::lerpScale(i, 0, size() - 1, 4, 1) + rand_.random());
    }
}

void WaitingLine::disperse() {
    haveDispersed_ = true;
    for (const auto& person : people_) {
        if (!canJoin(*person, "disperse")) continue;
        // A statement of its own, since C++ leaves the order of arguments open and both draw from
        // `rand_`; in one call the results could differ between compilers.
        const std::string pathId = pickPath("disperse-");
        person->setPath(pathId, 1, 2 + 5 * rand_.random());
    }
}

void WaitingLine::panic() {
    playPanicSound();
    for (const auto& person : people_) {
        if (!canJoin(*person, "panic")) continue;
        const double delay = 2 * rand_.random() + (isTarget(*person) ? kTargetPanicDelay : 0);
        person->setPath(pickPath("panic-"), 1, delay);
    }
}

void WaitingLine::poisonPanic(Point pos) {
    playPanicSound();
    for (const auto& person : people_) {
        if (!canJoin(*person, "panic")) continue;
        const double distSqr = pos.distSqrTo(person->foot());
        if (distSqr < kPoisonReachSqr && rand_.random() < 0.5) {
            person->setPath("panic-poisoned", 1, 2 * rand_.random());
        } else {
            const std::string pathId = pickPath("panic-");
            person->setPath(pathId, 1, Num::lerpScale(distSqr, 10, 100, 0, 3) + 0.5 * rand_.random());
        }
    }
}

void WaitingLine::rushWall() {
    constexpr Rect kStartArea(-300, 25, 295, 70);
    for (const auto& person : people_) {
        if (!canJoin(*person, "rush")) continue;
        // Comes before `setPath`, which compares the foot with the start of the path to decide
        // whether to walk there first.
        person->setFoot(kStartArea.xy() + kStartArea.size() * Point::random(rand_));
        const std::string pathId = pickPath("rush-");
        person->setPath(pathId, 1, 2 * rand_.random());
    }
}

void WaitingLine::placeInLine(Person& person, int stop) {
    person.setPath("waiting-line", size() - 2).warpToStop(stop);
}

std::string WaitingLine::pickPath(std::string_view family) {
    return std::string(family) + std::to_string(rand_.below(kPathsPerFamily));
}

void WaitingLine::playPanicSound() {
    if (!std::exchange(havePlayedPanicSound_, true)) env_.speaker.play("crowd-panic");
}

void WaitingLine::person_onEvent(Person& person, const std::string& event) {
    if (event != "arrived-in-booth") return;
    const auto place = std::ranges::find(people_, &person, &std::unique_ptr<Person>::get);
    // A B C D becomes D A B C when D arrives. Only the pointers move, so `person` stays valid.
    std::rotate(people_.begin(), place, place + 1);
    placeInLine(person, 0);
    if (whenArriveInBooth) whenArriveInBooth(person);
}

}  // namespace kestrova
