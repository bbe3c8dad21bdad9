/*
 * Plays the game frame by frame with random input, and counts in a tally what it reaches. Each
 * frame feeds one input to the game, sometimes draws, records the current screen, and last may
 * unpause, flush, restart or jump elsewhere. Input comes in turns, either from random hands or
 * from an automated player whose pointer the hands accompany. Choices are drawn from one generator
 * seeded in the constructor, and the hands are seeded from it too, so adding, removing or
 * reordering a draw changes what a seed replays.
 */
#include "play/abuse/RandomPlayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/ArrayUtil.h"
#include "app/Failure.h"
#include "app/Trace.h"
#include "data/Db.h"
#include "play/day/Day.h"
#include "play/day/booth/Booth.h"
#include "play/day/border/Border.h"
#include "play/day/border/RifleButton.h"
#include "play/screen/DayScreen.h"
#include "play/screen/EndScreen.h"
#include "play/screen/NewsScreen.h"
#include "play/screen/NightScreen.h"
#include "play/screen/SettingsScreen.h"

namespace kestrova {
namespace {

/// Hands that have not found their way back to work by then are sent somewhere else.
constexpr int kMaxFramesOutsideTheDay = 600;

// Half of the phones get a size of their own, from 208 to 377 wide and from 450 to 599 high. Other
// devices keep the size of their kind.
TestDevice randomDevice(Rand& rand) {
    const PlatformKind kind = kAllPlatformKinds[rand.below(3)];
    if (kind != PlatformKind::PHONE || rand.below(2) == 0) return TestDevice(kind);
    const int width = 208 + rand.below(170);
    return TestDevice(kind, width, 450 + rand.below(150));
}

// Screens without a class in the enum are told apart by type: the settings by a cast, and whatever
// remains counts as a wait screen.
std::string nameOf(const GameScreen& screen) {
    if (const auto screenClass = screenClassOf(screen))
        return std::string(enumNames(*screenClass)[static_cast<size_t>(*screenClass)]);
    return dynamic_cast<const SettingsScreen*>(&screen) ? "SettingsScreen" : "WaitScreen";
}

}  // namespace

// The generator is declared before the game, so it is ready when randomDevice() draws from it in
// the initializer list. The settings are chosen before the jump, so the first spot is entered with
// them.
RandomPlayer::RandomPlayer(int seed, Tally& tally) : tally_(tally), rand_(seed), game_(randomDevice(rand_), seed) {
    hands_.emplace(game_.bootstrap().layout, rand_.nextInt());
    route_ = ArrayUtil::getRandomItem(AutoRouteSet(game_.bootstrap().res).autoRoutes, rand_);
    // With 0.01, for example, a traveller is hurried along in about one frame of a hundred, and
    // with 0 not at all.
    haste_ = *ArrayUtil::getRandomItem(std::array{0.0, 0.002, 0.01, 0.03}, rand_);
    chooseSettings();
    jumpToRandomSpot();
}

void RandomPlayer::chooseSettings() {
    Settings& settings = game_.bootstrap().settings;
    settings.setLanguageCode(chance(0.5) ? "en" : "de");
    settings.setEasyMode(chance(0.3));
    settings.setNudity(chance(0.5));
    settings.setEndlessUnlocked(chance(0.5));
    game_.wait(0.5);
    ++tally_[fmt::format("start {} {}", toString(game_.device.platform->kind), settings.languageCode())];
}

void RandomPlayer::jumpToRandomSpot() {
    const Db& db = game_.bootstrap().db();
    const GameTransition& transition = game_.transition();
    // One roll is compared with rising limits, so the shares are the gaps between them: 50% any
    // story day, 22% a day with an attack, 10% endless, 8% an ending and 10% the title. A roll of
    // 0.75 passes 0.72 but not 0.82 and starts an endless day.
    const double roll = rand_.random();
    if (roll < 0.5) {
        transition.skipToDay(1 + rand_.below(Day::kLastStoryDay));
    } else if (roll < 0.72) {
        transition.skipToDay(randomDayWithAnAttack());
    } else if (roll < 0.82) {
        const auto& styles = db.endlessLib.getStyles();
        const auto& courses = db.endlessLib.getCourses();
        const std::string& styleId = styles[rand_.below(std::ssize(styles))].id;
        transition.fadeToEndlessDay(EndlessId(db.endlessLib, styleId, courses[rand_.below(std::ssize(courses))].id));
    } else if (roll < 0.9) {
        transition.fadeToEnd(*ArrayUtil::getRandomItem(db.endLib.getEndIds(), rand_));
    } else {
        transition.fadeToScreen("title");
    }
    framesOutsideTheDay_ = 0;
}

// Draws until a day fits, which gives every day with an attack the same chance. It needs at least
// one such day in the data, or it would not return.
int RandomPlayer::randomDayWithAnAttack() {
    while (true) {
        const int dayId = 1 + rand_.below(Day::kLastStoryDay);
        if (!game_.bootstrap().db().dayLib.getColForDay(dayId).get("ATTACK").empty()) return dayId;
    }
}

// Called once when a day screen is first seen. A resumed day is left as its stash describes it,
// and 15% of the others keep their full length.
void RandomPlayer::cutDayShort(Day& day) {
    if (day.resumed() || chance(0.15)) return;
    day.durationInMinutes *= 0.3 * rand_.random();
    if (day.endless || day.travelerIds.empty()) return;
    const int count = std::ssize(day.travelerIds);
    // At least one traveller stays. Of ten, either nine are skipped, so that the last one comes
    // first, or any number from 0 to 9.
    const int skipped = chance(0.4) ? count - 1 : rand_.below(count);
    day.travelerIds.erase(day.travelerIds.begin(), day.travelerIds.begin() + skipped);
    // Lowered by as many as were skipped: a minimum of 8 with 5 skipped becomes 3, and with 9
    // skipped it stops at 1.
    day.minTravelers = std::max(day.minTravelers - skipped, 1);
}

void RandomPlayer::frame() {
    game_.update(nextInput());
    // A jump into the story switches the trace on.
    Trace::enabled = false;
    if (chance(0.1)) game_.draw();
    if (chance(0.0005)) game_.picture();
    // Comes before the interruption, which may replace the screen that this frame has reached.
    countWhatIsReached();
    interrupt();
}

void RandomPlayer::beginTurn() {
    // Has to be read before the guide is reset, since a guided turn may only follow one of the
    // hands. It also needs a day screen and a running game.
    const bool guided = !guide_ && game_.screen<DayScreen>() && game_.game().stater().isInState("on");
    guide_.reset();
    if (!guided) {
        framesLeftInTurn_ = 10 + rand_.below(chance(0.2) ? 1000 : 150);
        // The frame length changes only here, so a guided turn goes on with the last one. The
        // value listed twice is drawn half of the time.
        Clock::fixedFrameDelta = *ArrayUtil::getRandomItem(std::array{1.0 / 60, 1.0 / 20, 1.0 / 20, 1.0 / 10}, rand_);
        return;
    }
    framesLeftInTurn_ = 50 + rand_.below(1500);
    guide_ = std::make_unique<AutoPlayer>(game_.bootstrap(), game_.game().screenFlash(), *route_, AutoPlan());
    guide_->setSteps({player_step::ProcessDay_Tutor{}, player_step::ProcessDay_CallNextTraveler{}});
}

void RandomPlayer::hurryTravelerAlong() {
    const auto* screen = game_.screen<DayScreen>();
    // The stamps and papers are forced only while the booth is at work on a traveller and the
    // screen accepts input.
    if (!screen || !screen->activeInTree() || !screen->flagEnableReact() || !screen->booth().autoIsWorking()) return;
    Booth& booth = screen->booth();
    // A stamp that the hands have made is kept, so their own decisions get judged too.
    if (!booth.checkHaveStampedSomething())
        booth.debugStampAll(chance(0.5) ? StampApprovalKind::APPROVED : StampApprovalKind::DENIED);
    booth.debugGiveAll();
    // The desk is no longer as the guide knew it. The hands take over briefly, and the next turn
    // can be guided again.
    guide_.reset();
    framesLeftInTurn_ = rand_.below(40);
}

Input& RandomPlayer::nextInput() {
    if (chance(haste_)) hurryTravelerAlong();
    // The count starts at zero, so the very first call begins a turn. A guide is also dismissed as
    // soon as the day screen has gone.
    if (--framesLeftInTurn_ <= 0 || (guide_ && !game_.find<DayScreen>())) beginTurn();
    if (guide_) {
        try {
            // An input under way is finished before the next step is asked for.
            if (guide_->autoInput.running() || guide_->runNextStep())
                return hands_->stepBeside(game_.root(), guide_->autoInput.stepAndGetInput().getMainPointer());
        } catch (const Failure&) {
            // It expects a desk as it left it.
            ++tally_["guide gave up"];
        }
        // Reached when the guide has no step left or gave up. It is still set here, so the new
        // turn goes to the hands.
        beginTurn();
    }
    return hands_->step(game_.root());
}

void RandomPlayer::interrupt() {
    const Game& game = game_.game();
    const bool inStory = game_.screen<DayScreen>() || game_.screen<NightScreen>() || game_.screen<NewsScreen>();
    framesOutsideTheDay_ = inStory ? 0 : framesOutsideTheDay_ + 1;
    // A pause lasts about five frames on average, so it does not use up the round.
    if (game.stater().isInState("paused") && chance(0.2)) game_.transition().setPause(false);
    if (chance(0.001)) game_.game().flush();

    // Only a handheld resumes its day, and a fade is where the saving is done.
    const bool handheld = game_.device.platform->kind != PlatformKind::DESKTOP;
    // That is one frame in 5,000 on a handheld and about one in 33,000 on the desktop, three times
    // as often during a fade.
    const double restartChance = (handheld ? 0.0002 : 0.00003) * (game.screenFlash().isFading() ? 3 : 1);
    if (chance(restartChance) || game.wantPlatformKind() != game_.device.platform->kind) {
        restart(chance(0.7));
    } else if (framesOutsideTheDay_ > kMaxFramesOutsideTheDay && game.gameScreen() && game.stater().isInState("on")) {
        jumpToRandomSpot();
    }
}

// The guide goes first because it was built on the bootstrap of the game that is about to end. The
// hands are made anew afterwards, for the layout of the new game.
void RandomPlayer::restart(bool killed) {
    const PlatformKind kind = game_.game().wantPlatformKind();
    guide_.reset();
    if (kind != game_.device.platform->kind) {
        // The disk moves to the new device, so the game finds its saves under the other layout.
        // Both the device and its platform must point to it.
        const auto disk = game_.device.disk;
        game_.device = TestDevice(kind);
        game_.device.platform->disk = game_.device.disk = disk;
        ++tally_["layout changed"];
    }
    killed ? game_.killAndRestart() : game_.restart();
    hands_.emplace(game_.bootstrap().layout, rand_.nextInt());
    ++tally_[fmt::format("{} to {}", killed ? "killed" : "quit", nameOf(*game_.game().gameScreen()))];
    // A string set aside is one that the game wrote and then failed to read. The exception ends
    // the round and is reported with its seed.
    if (!game_.device.disk->setAsideStrings.empty())
        throw Failure("The game could not read its own " + game_.device.disk->setAsideStrings.begin()->first);
}

void RandomPlayer::countWhatIsReached() {
    const GameScreen* screen = game_.game().gameScreen();
    if (!screen) return;
    const auto* dayScreen = game_.screen<DayScreen>();
    // The exchange stores the new identity and yields the old one, so the block runs once per
    // screen object, even if the same kind of screen follows itself.
    if (std::exchange(screenGuid_, screen->guid()) != screen->guid()) {
        reachedOnScreen_.clear();
        guide_.reset();
        reach("screen " + nameOf(*screen));
        if (const auto* end = game_.screen<EndScreen>()) reach("ending " + end->endId());
        if (dayScreen) {
            Day& day = dayScreen->day();
            reach(day.endless ? "day endless" : fmt::format("day {:02}", day.id));
            cutDayShort(day);
        }
    }
    if (game_.game().stater().isInState("paused")) reach("paused");
    // Sampled in one frame of five, so a state that lasts only a few frames can be missed.
    if (dayScreen && chance(0.2)) countDay(*dayScreen);
}

void RandomPlayer::countDay(const DayScreen& screen) {
    reach(fmt::format("booth {}", screen.booth().stateName()));
    reach(fmt::format("border {}", screen.border().stateName()));
    if (screen.day().hadBomber) reach("bomber");
    if (screen.day().hadPoisoning) reach("poisoning");
    if (screen.booth().autoFindPaper("TimeBomb")) reach("time bomb");
    if (screen.day().numCitations() > 0) reach("citation");
    if (!screen.day().confiscatedPapers.empty()) reach("confiscation");
    if (const RifleButton* rifle = screen.border().getSelectedRifleButton())
        reach(fmt::format("rifle {} with {} left", rifle->isTranq ? "tranq" : "kill", rifle->numBullets()));
}

void RandomPlayer::reach(const std::string& what) {
    // A pause of a hundred frames adds one to the tally, as the set accepts "paused" only once
    // until the screen changes.
    if (reachedOnScreen_.insert(what).second) ++tally_[what];
}

// Copes with there being no screen, since it is called after an exception in any frame.
std::string RandomPlayer::describe() {
    const GameScreen* screen = game_.game().gameScreen();
    std::string text = fmt::format("{}, {}", toString(game_.device.platform->kind), screen ? nameOf(*screen) : "none");
    if (const auto* day = game_.screen<DayScreen>()) {
        text += fmt::format(", day {}, booth {}, border {}", day->day().id, day->booth().stateName(),
                            day->border().stateName());
    }
    return text;
}

}  // namespace kestrova
