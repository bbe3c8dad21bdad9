#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Clock.h"
#include "app/ShuffledSequence.h"
#include "app/Stater.h"
#include "app/ent/Ent.h"
#include "app/vis/Image.h"
#include "play/day/AttackResult.h"
#include "play/day/border/AutoSnipeTarget.h"
#include "play/day/border/BorderPan.h"
#include "play/day/border/Person.h"
#include "play/day/border/WaitingLine.h"

namespace kestrova {

class Booth;
class Button;
class Day;
class Fill;
class Frame;
class Grenade;
class RifleButton;
class SpeechBubble;
class Sprite;
enum class Attack;
struct StashedBorder;

/// The crossing outside the booth, for one working day: the queue, the guards, the traffic and the day's attack.
///
/// It brings travellers to the booth and walks them away again. Its scenes are written in Paths.xml: the border starts
/// figures on paths, and acts on the events that those paths raise. Figures live in pixels of the unscaled picture, and
/// run on a clock of the border's own, which slows once the rifles are out.
class Border : public Ent {
public:
    static constexpr int kNumGuards = 5;
    /// An attacker nearer than this to an explosion is killed by it.
    static constexpr double kGrenadeRange = 30;

    /// The day and the generator must outlive the border.
    Border(Ent& parent, Day& day, Booth& booth, Rand& rand);
    ~Border() override;

    void update() override;
    void react(Input& input) override;
    void draw(Drawer& drawer) override;
    double width() const override;
    double height() const override;

    /// Only the pan is kept. A resumed day begins between two travellers, with the guards at their posts.
    StashedBorder makeStash() const;
    bool restoreFromStash(const StashedBorder& stash);

    /// Holds everything still, and the rifles deaf, for the next update.
    void pauseForOneFrame();
    void panToSide(bool left) { borderPan_.panToSide(left); }

    std::string_view stateName() const { return stater_.stateName(); }
    bool isWaitingToFadeToNight() const;
    /// Which of the things that lie over the picture are shown: 1 the inspector's bubble, 2 a figure's, 4 the booth.
    int overlayObjectFlags() const;
    void setOverlayObjectFlags(int overlayFlags);
    bool trafficEnabled() const { return trafficEnabled_; }
    void setTrafficEnabled(bool enabled);

    // Attacks

    /// Starts it at once. The day's own attack starts by itself.
    void sendAttack(Attack attack);
    bool snipingEnabled() const { return snipingEnabled_; }
    /// Does nothing on a day without rifles.
    void setSnipingEnabled(bool enabled);
    RifleButton& tranqRifleButton() const { return *tranqRifleButton_; }
    RifleButton& killRifleButton() const { return *killRifleButton_; }
    /// Null while neither is taken up.
    RifleButton* getSelectedRifleButton() const;
    /// Fires the selected rifle at a local point.
    void snipe(Point localPos);

    // What is there to see

    const WaitingLine& waitingLine() const { return *waitingLine_; }
    /// Every figure but those of the line.
    const std::vector<std::unique_ptr<Person>>& people() const { return people_; }
    Person& guard(int index) const { return *guards_[index]; }
    const BorderPan& borderPan() const { return borderPan_; }
    const std::shared_ptr<Atlas>& atlas() const { return atlas_; }
    const Image& backgroundImage() const { return *backgroundImage_; }

    // For the automated player

    /// Null when there is nobody of that kind to shoot at safely.
    const Person* autoGetLivingTargetPerson(const AutoSnipeTarget& target) const;
    /// Where to shoot him. Null also while the shot might hit someone whose hit outranks his, since the day keeps the
    /// highest result of all that one shot hits.
    std::optional<Point> autoGetNextSnipeWorldPoint(const AutoSnipeTarget& target) const;
    bool autoIsAttackUnderway() const;

    // For the tutorial

    Button& tutorGetOuterBoothButton() const { return *outerBoothButton_; }
    void tutorBlockOuterBoothButton(bool block) { tutorBlockingOuterBoothButton_ = block; }
    bool tutorIsReadyToCallNextTraveler() const { return stater_.isInState("ready-to-call"); }
    void tutorForcePanLeft();

    /// For developers: a dart at each attacker, for as long as three darts last.
    void debugSnipeAll();

private:
    static constexpr int kTranqBullets = 3;
    static constexpr int kKillBullets = 2;
    static constexpr int kNumBulletHoles = 4;
    /// Guards from this one on stand to the right of the booth.
    static constexpr int kFirstRightGuard = 2;
    /// Values for `alarmLastPlayTime_` that no state's time comes near.
    static constexpr double kAlarmMuted = 1000;
    static constexpr double kAlarmDue = -1000;

    double scale() const;
    std::shared_ptr<Sprite> addScenery(ImagePtr image);
    void buildScenery();
    void buildRifles();
    void buildFigures();
    void buildOuterBooth();
    void buildOverlays();
    void buildScoreboard();
    void postGuards();
    void startDay();
    Person& addPerson(std::string id, std::string prefix, std::string_view idleAnimSuffix = Person::kIdleSuffix);
    void warpGuardToPost(int index);
    void resetLeavingPeopleAndEnemies();
    void stepLocalClock();
    void stepFigures(double dt);
    void updateWhiteFlash();
    void updateSnipingFrame();
    /// Follows the first of them that is alive and in the picture.
    void panToPeople(std::initializer_list<const Person*> candidates, double offsetX = 0);

    void addTravelerStates();
    void addClosingStates();
    /// Nothing brings the day back from an attack, from a poisoning or from its end.
    void goUnlessDayIsOver(std::string_view stateName);
    void blinkOuterBooth();
    void announce(std::string_view textId);
    void showBomberSpeech(const Person& person, std::string_view textId, bool makeSound);
    void outerBoothButton_onClick();
    void waitingLine_onArriveInBooth();
    Person& getFreeLeavingPerson();
    void booth_onTravelerLeaves(const std::string& direction);
    void booth_onDetainStart(bool resisting);
    void booth_onDetaineeLeaves(bool resisting);
    void sendBoss();
    void startIntro();
    void leadDetaineeAway(Person& detainee);
    void tell(const std::string& event);
    void person_onEvent(Person& person, const std::string& event);
    void fadeToNight();

    void addRunnerState();
    void addTruckState();
    void addBikeStates();
    void scheduleAttack();
    void prepareForAttack();
    void raiseAlarm();
    void stepAttack(double earliestEnd);
    Person& makeEnemy(std::string id);
    /// Null when there are not that many.
    Person* enemy(int index) const;
    void checkEnemiesDead();
    void standDownRightGuards();
    void panic();
    void panicLeavingPeople(std::string_view fromPathId, std::string_view toPathId);
    void playAlarmSound();
    void onAttackEvent(Person& person, const std::string& event);
    void onTruckEvent(Person& person, const std::string& event);
    void explodeBomber(Person& bomber);
    void blowWall();
    void throwGrenadeAfter(double delay, Point from, Point vel);
    void grenade_onHit(Grenade& grenade);
    void spawnExplosion(Point at, bool killGuardsAndEndDay);

    void rifleButton_onClick(const RifleButton& rifle);
    void pasteBulletHole(Point at);
    /// Hands `visit(person, result)` every figure in the order in which a shot tries them, with the result that hitting
    /// him writes; `visit` answers whether he was hit. No guard is tried after the first one hit.
    template <class Visit>
    void visitFiguresInLineOfFire(Visit visit) const;
    /// False when it is dead already, or missed.
    bool checkSniped(Person& person, Point at, const RifleButton& rifle, AttackResult::Kind result);
    /// The highest result that a shot at a point in border pixels would write, were every figure `margin` wider all
    /// round.
    AttackResult::Kind autoGetShotResult(Point at, double margin) const;
    bool getPersonIsNearGuards(const Person& person) const;

    Day& day_;
    std::shared_ptr<Booth> booth_;
    Rand& rand_;
    Clock localClock_;
    double localClockTimescale_ = 1;
    bool pauseNextUpdate_ = false;
    Stater stater_;
    BorderPan borderPan_;

    std::vector<std::shared_ptr<Visual>> visuals_;
    /// The border's own copy, as shots leave holes in it.
    std::shared_ptr<Image> backgroundImage_;
    std::shared_ptr<Sprite> backgroundSprite_;
    std::shared_ptr<Sprite> truckWreckSprite_;
    std::shared_ptr<Sprite> bombedWallSprite_;
    std::shared_ptr<Atlas> atlas_;
    std::shared_ptr<CustomTile> explosionClip_;
    std::shared_ptr<Frame> snipingFrame_;
    std::shared_ptr<Fill> whiteFlashFill_;
    std::optional<double> whiteFlashTime_;
    ImagePtr bulletHolesImage_;
    ShuffledSequence bulletHoleSequence_{kNumBulletHoles, 0};

    /// Moved against the pan, so that its children keep their place on the screen.
    std::shared_ptr<Ent> nonScrollingEnt_;
    std::shared_ptr<RifleButton> tranqRifleButton_;
    std::shared_ptr<RifleButton> killRifleButton_;
    std::shared_ptr<Button> outerBoothButton_;
    std::shared_ptr<SpeechBubble> callNextSpeechBubble_;
    /// For whichever figure speaks.
    std::shared_ptr<SpeechBubble> bomberSpeechBubble_;

    std::optional<WaitingLine> waitingLine_;
    std::vector<std::unique_ptr<Person>> people_;
    std::array<Person*, kNumGuards> guards_{};
    Person* runningPerson_ = nullptr;
    Person* truck_ = nullptr;
    Person* trafficCar_ = nullptr;
    Person* bossCar_ = nullptr;
    /// The walker who plays the boss, until he has reached the booth.
    Person* bossLeavingPerson_ = nullptr;
    std::vector<Person*> leavingPeople_;
    /// The attackers, and the bikes that they have parked.
    std::vector<Person*> enemies_;
    std::vector<std::shared_ptr<Grenade>> grenades_;

    bool haveDispersedWaitingLine_ = false;
    bool havePanicked_ = false;
    bool waitingForAttack_ = false;
    bool attackerWillBeStoppedEarlyByGuards_ = false;
    bool snipingEnabled_ = false;
    bool trafficEnabled_ = false;
    bool tutorBlockingOuterBoothButton_ = false;
    double alarmLastPlayTime_ = kAlarmMuted;
};

}  // namespace kestrova
