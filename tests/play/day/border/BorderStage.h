#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "play/day/Day.h"
#include "play/day/booth/Booth.h"
#include "play/day/border/Border.h"
#include "play/day/border/RifleButton.h"
#include "play/screen/DayScreen.h"
#include "support/test/Stage.h"
#include "support/test/TestScreens.h"

namespace kestrova {

/// A whole day screen on a stage. The inspector has both rifle keys once the story would have given them to him.
class BorderStage : public Stage {
public:
    /// Changes the day before its screen is built.
    using Arrange = std::function<void(Day&)>;

    explicit BorderStage(int dayId, const TestScreen& testScreen = kDesktopScreen, const Arrange& arrange = {});

    /// Arrangements: only these travellers come; both rifles are offered, to an inspector with both keys.
    static Arrange queue(std::vector<std::string> travelerIds);
    static void arm(Day& day);

    Day& day() { return screen->day(); }
    Booth& booth() { return screen->booth(); }
    Border& border() { return screen->border(); }
    /// The first figure outside the line with that id, or on that path. Both throw when there is none.
    Person& person(std::string_view id);
    Person& personOn(std::string_view pathId);
    bool anyoneOn(std::string_view pathId);
    Point worldPosOf(const Person& person);
    int sounds(std::string_view id) const { return device.audio->count(id); }
    double now() { return env().clock.time(); }

    /// These throw when the wait is in vain.
    void waitFor(std::string_view borderState, double seconds = 60);
    void waitForBooth(std::string_view boothState, double seconds = 60);
    /// Until the border leaves the day. Gives "night", "title" or the id of an ending.
    std::string waitForOutcome(double seconds = 60);
    /// The same without waiting; empty while the day goes on.
    std::string outcome() const;

    /// Calls the next traveller, and waits until he is at the window.
    void call();
    void dismiss(StampApprovalKind verdict);
    Point keyPos(const RifleButton& rifle);
    /// On a desk they start one on top of the other.
    void spreadKeys();
    /// By pointer: the key into the lock, then a click on the rifle.
    void takeUp(RifleButton& rifle);
    void shootAt(const Person& person) { click(worldPosOf(person)); }

    std::shared_ptr<DayScreen> screen;
};

}  // namespace kestrova
