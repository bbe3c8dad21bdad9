#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "play/day/border/Person.h"

namespace kestrova {

/// The queue outside the booth. It never shortens: whoever reaches the booth reappears at the far end.
/// The dead take no part in any of its movements.
class WaitingLine {
public:
    static constexpr int kMinPeople = 3;
    /// The `pathAltPrefix` of the one figure that stands out.
    static constexpr std::string_view kTargetPathPrefix = "target";

    WaitingLine(EntEnv& env, Rand& rand, Atlas& atlas, int numPeople, bool hasTarget);
    WaitingLine(const WaitingLine&) = delete;
    WaitingLine& operator=(const WaitingLine&) = delete;

    std::function<void(Person&)> whenArriveInBooth;

    /// From the far end to the front.
    const std::vector<std::unique_ptr<Person>>& people() const { return people_; }
    static bool isTarget(const Person& person);

    void onEnterFrame(double dt);
    /// The front figure walks to the booth, and the others move up.
    void advance();
    /// Everyone goes home, and the line advances no more.
    void disperse();
    void panic();
    /// The nearest flee first, and may be poisoned themselves.
    void poisonPanic(Point pos);
    /// Everyone runs in from beyond the left edge.
    void rushWall();

private:
    int size() const { return static_cast<int>(people_.size()); }
    void placeInLine(Person& person, int stop);
    std::string pickPath(std::string_view family);
    void playPanicSound();
    void person_onEvent(Person& person, const std::string& event);

    EntEnv& env_;
    Rand& rand_;
    std::vector<std::unique_ptr<Person>> people_;
    bool havePlayedPanicSound_ = false;
    bool haveDispersed_ = false;
};

}  // namespace kestrova
