#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "app/Rand.h"
#include "support/test/GameDriver.h"
#include "support/test/RandomHands.h"
#include "test/autoplay/AutoPlayer.h"

namespace kestrova {

class DayScreen;

/// How often each thing was reached, as in "screen NightScreen" or "border bikeattack".
using Tally = std::map<std::string, int>;

/// Plays a whole game badly, from a spot that the seed picks, along with the layout, the screen size and the language.
///
/// Random hands alone would hardly ever finish a traveller, so in the booth they take turns with the automated player,
/// and visits and days are cut short. Now and then the game is paused, quit or killed.
class RandomPlayer {
public:
    RandomPlayer(int seed, Tally& tally);

    void frame();
    /// The game's whereabouts, for the report of a failure.
    std::string describe();

private:
    bool chance(double probability) { return rand_.random() < probability; }

    void chooseSettings();
    void jumpToRandomSpot();
    int randomDayWithAnAttack();
    void cutDayShort(Day& day);
    void beginTurn();
    void hurryTravelerAlong();
    Input& nextInput();
    void interrupt();
    void restart(bool killed);
    void countWhatIsReached();
    void countDay(const DayScreen& screen);
    /// Once for each visit to a screen.
    void reach(const std::string& what);

    Tally& tally_;
    Rand rand_;
    GameDriver game_;
    std::optional<RandomHands> hands_;
    std::optional<AutoRoute> route_;
    /// Null while it is the hands' turn.
    std::unique_ptr<AutoPlayer> guide_;
    /// The chance in each frame that the traveller is stamped and given his papers by magic.
    double haste_ = 0;
    int framesLeftInTurn_ = 0;
    int framesOutsideTheDay_ = 0;
    uint32_t screenGuid_ = 0;
    std::set<std::string> reachedOnScreen_;
};

}  // namespace kestrova
