/*
 * Runs the checkpoint scene beside the booth, with its waiting line, guards, walkers, vehicles and
 * two rifles. Construction goes from pictures to figures to the states of stater_, and hooks into
 * the booth at the end. In each frame update turns the frame time into a local clock, steps the
 * states and then the figures by it, and finally applies the pan to the border's position. Input
 * goes to the pan until sniping is enabled and a rifle is selected; from then on a touch is a
 * shot.
 */
#include "play/day/border/Border.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "app/Num.h"
#include "app/aud/Speaker.h"
#include "app/ent/Drawer.h"
#include "app/ent/EntEnv.h"
#include "app/ent/Input.h"
#include "app/plat/Layout.h"
#include "app/vis/Fill.h"
#include "app/vis/Frame.h"
#include "app/vis/Sprite.h"
#include "data/Db.h"
#include "data/Res.h"
#include "play/day/Day.h"
#include "play/day/booth/Booth.h"
#include "play/day/border/EndlessScoreboard.h"
#include "play/day/border/Grenade.h"
#include "play/day/border/RifleButton.h"
#include "play/stash/Stash.h"
#include "play/ui/Button.h"
#include "play/ui/SpeechBubble.h"

namespace kestrova {
namespace {

// Places in the unscaled picture.
constexpr double kTruckWreckY = 45;
constexpr Point kBombedWallPos{121, 19};
constexpr Point kLoudspeakerPos{173, 71};

constexpr int kNumLeavingPeople = 10;
constexpr int kNumTrafficWaits = 4;
constexpr double kRifleGap = 10;
constexpr int kOverlayLayer = 1;
constexpr double kWhiteFlashDuration = 0.5;
constexpr double kSnipingBlinkPeriod = 0.6;

// Bits that are joined in one int, so a new overlay needs the next power of two.
constexpr int kOverlayCallNextBubble = 1;
constexpr int kOverlayBomberBubble = 2;
constexpr int kOverlayOuterBooth = 4;

std::shared_ptr<Frame> makeSnipingFrame() {
    // Clearing the middle 2 by 2 pixels of a 6 by 6 image leaves a white rim 2 pixels wide.
    constexpr Rect kInside(2, 2, 2, 2);
    auto image = std::make_shared<Image>(6, 6);
    image->fill(0xFFFFFFFF).fill(0, kInside);
    return std::make_shared<Frame>(image, kInside);
}

std::string postPathId(int guardIndex) {
    return fmt::format("guard{}-enter", guardIndex);
}

}  // namespace

Border::Border(Ent& parent, Day& day, Booth& booth, Rand& rand)
    : Ent(parent), day_(day), booth_(booth.self<Booth>()), rand_(rand), borderPan_(env().layout, *this, env().clock) {
    pos = env().layout.border.xy();
    // The order of these calls matters. buildScenery makes the atlas that buildFigures adds to and
    // the background that gives the width and height used by buildOverlays, and buildRifles makes
    // nonScrollingEnt_, which buildScoreboard may use as host.
    buildScenery();
    buildRifles();
    buildFigures();
    buildOuterBooth();
    buildOverlays();
    bulletHoleSequence_ = ShuffledSequence::makeBasic(kNumBulletHoles, rand_.nextInt());
    bulletHolesImage_ = env().res.getImage("assets/BulletHoles.png");
    if (day_.endless) buildScoreboard();
    booth.attachBorderCamsToBorder(*this);

    addTravelerStates();
    addRunnerState();
    addTruckState();
    addBikeStates();
    addClosingStates();
    postGuards();
    if (day_.hasBoss) sendBoss();
    // Enters a state by name, so it has to follow the calls that add the states.
    startDay();

    // Last, so that a failure above leaves the booth with nothing that points here.
    booth.whenTravelerLeaves = [this](const std::string& direction) { booth_onTravelerLeaves(direction); };
    booth.whenDetainStart = [this](bool resisting) { booth_onDetainStart(resisting); };
    booth.whenDetaineeLeaves = [this](bool resisting) { booth_onDetaineeLeaves(resisting); };
}

Border::~Border() {
    // The hooks capture this border, so they are cleared before it goes; otherwise a booth that
    // lives on would call into a dead object.
    booth_->whenTravelerLeaves = nullptr;
    booth_->whenDetainStart = nullptr;
    booth_->whenDetaineeLeaves = nullptr;
}

double Border::scale() const {
    return env().layout.borderScale;
}

std::shared_ptr<Sprite> Border::addScenery(ImagePtr image) {
    auto sprite = std::make_shared<Sprite>(std::move(image));
    sprite->setScale(scale());
    visuals_.push_back(sprite);
    return sprite;
}

void Border::buildScenery() {
    const Res& res = env().res;
    const Rect& border = env().layout.border;
    // A copy of its own, so that changes to this picture do not reach the image that Res hands
    // out.
    backgroundImage_ = res.getImage("assets/CheckpointBack.png")->clone();
    backgroundSprite_ = addScenery(backgroundImage_);
    backgroundSprite_->setClip({0, 0, border.w, border.h});

    atlas_ = env().db.atlasLib.make("assets/BorderAnim.png", "assets/data/BorderAnim.xml");
    atlas_->scale = scale();
    atlas_->clip = backgroundSprite_->clip;
    visuals_.push_back(atlas_);

    truckWreckSprite_ = addScenery(res.getImage("assets/CheckpointTruckWreck.png"));
    truckWreckSprite_->pos = {width() - truckWreckSprite_->width(), std::floor(scale() * kTruckWreckY)};
    truckWreckSprite_->setClip({});
    truckWreckSprite_->visible = false;
    bombedWallSprite_ = addScenery(res.getImage("assets/CheckpointBombedWall.png"));
    bombedWallSprite_->pos = kBombedWallPos * scale();
    bombedWallSprite_->visible = false;
    // Listed a second time, which puts the atlas both before and after the truck wreck and the
    // bombed wall in the list given to the drawer.
    visuals_.push_back(atlas_);

    if (border.y > 0) {
        const auto header = addScenery(res.getImage("assets/CheckpointHeader.png"));
        // Its own height above the border's top, so its lower edge meets the background. Only a
        // layout with room above the border gets it.
        header->setY(-header->height());
    }
}

void Border::buildRifles() {
    nonScrollingEnt_ = add<Ent>("nonScrollingEnt");
    tranqRifleButton_ = nonScrollingEnt_->add<RifleButton>("Tranq", "border-tranqshot", kTranqBullets);
    killRifleButton_ = nonScrollingEnt_->add<RifleButton>("Kill", "border-gunshot", kKillBullets);
    tranqRifleButton_->setY(env().layout.tranqRifleButtonY);
    killRifleButton_->setY(tranqRifleButton_->y() + tranqRifleButton_->height() + kRifleGap);
    tranqRifleButton_->whenClick = [this](RifleButton& rifle) { rifleButton_onClick(rifle); };
    // Both rifles share one handler, which tells them apart by its argument.
    killRifleButton_->whenClick = tranqRifleButton_->whenClick;
}

void Border::buildFigures() {
    waitingLine_.emplace(env(), rand_, *atlas_, day_.waitingLineLength, day_.hasFeature(Feature::BORDER_TARGET));
    waitingLine_->whenArriveInBooth = [this](Person&) { waitingLine_onArriveInBooth(); };

    explosionClip_ = atlas_->addChip<CustomTile>("Boom", 10);
    explosionClip_->visible = false;
    // stepFigures advances the clip only while this is set, so the explosion rests hidden on its
    // frame until something starts it.
    explosionClip_->animated = false;
    explosionClip_->loop = false;

    guards_ = {&addPerson("guard0", "Guard0", "-IdleB"), &addPerson("guard1", "Guard0"), &addPerson("guard2", "Guard0"),
               &addPerson("guard3", "Guard0", "-IdleB"),
               &addPerson("guard4", day_.hasFriendlyGuard() ? "Guard1" : "Guard0")};
    runningPerson_ = &addPerson("runner", "Man0");
    truck_ = &addPerson("truck", "Truck");
    for (int i = 0; i < kNumLeavingPeople; ++i) {
        // A fixed pool of walkers. resetLeavingPeopleAndEnemies puts them all back on this same
        // path.
        leavingPeople_.push_back(&addPerson("leaving", "Man0").setPath("leaving-free"));
    }
    if (day_.hasLeftJailors) {
        guard(0).pathAltPrefix = "jailor0";
        guard(1).pathAltPrefix = "jailor1";
    }

    trafficCar_ = &addPerson("traffic", "CarA", "Drive");
    trafficCar_->setPath(fmt::format("traffic{}-wait", rand_.below(kNumTrafficWaits)));
    bossCar_ = &addPerson("bosscar", "BossCar");
}

void Border::buildOuterBooth() {
    const Layout& layout = env().layout;
    const ImagePtr image = env().res.getImage("assets/OuterBooth.png");
    // The rows of the unscaled picture that fit between the button's top and the border's lower
    // edge: 101 pixels at scale 2 give 50. Rounding down keeps the button from reaching past the
    // edge.
    const double rows = std::floor((layout.border.h - layout.borderOuterBoothButton.y) / scale());
    const int margin = layout.borderOuterBoothButtonReactMargin;

    outerBoothButton_ = add<Button>();
    outerBoothButton_->id = "outer-booth";
    outerBoothButton_->name = "outerBoothButton";
    outerBoothButton_->addMode("normal", image->part(0, 0, image->width(), rows));
    // The lower half of the picture holds the highlighted look, cut to the same number of rows as
    // the normal one.
    outerBoothButton_->addMode("highlight", image->part(0, image->height() / 2, image->width(), rows));
    outerBoothButton_->pos = layout.borderOuterBoothButton;
    outerBoothButton_->whenClick = [this](Button&) { outerBoothButton_onClick(); };
    // The button starts out deaf to input and has to be enabled before it can be clicked.
    outerBoothButton_->setFlagEnableReact(false);
    outerBoothButton_->setScale(scale());
    outerBoothButton_->setReactMargin(margin, margin, margin, 0);
}

void Border::buildOverlays() {
    const Layout& layout = env().layout;
    callNextSpeechBubble_ = add<SpeechBubble>();
    callNextSpeechBubble_->setAlign(SpeechBubble::Align::CENTER);
    callNextSpeechBubble_->pos =
        (kLoudspeakerPos * scale() + Point(0, callNextSpeechBubble_->originOffsetY())).floored();
    bomberSpeechBubble_ = add<SpeechBubble>();
    bomberSpeechBubble_->setAlign(SpeechBubble::Align::CENTER);

    const auto addOverlay = [this](const std::shared_ptr<Visual>& visual) {
        visual->visible = false;
        visual->layer = kOverlayLayer;
        visuals_.push_back(visual);
    };
    if (layout.borderShowSnipingSurround) {
        snipingFrame_ = makeSnipingFrame();
        // The border sits at border.y in its parent, so -border.y is the parent's top edge in
        // local coordinates. The white flash below uses the same top.
        snipingFrame_->setOuterRect(Rect::bounds(0, -layout.border.y, layout.kPixelWidth, layout.border.h));
        addOverlay(snipingFrame_);
    }
    whiteFlashFill_ = std::make_shared<Fill>(Color(1, 1, 1));
    whiteFlashFill_->setRect(Rect::bounds(0, -layout.border.y, width(), height()));
    addOverlay(whiteFlashFill_);
}

void Border::buildScoreboard() {
    // As a child of the border the scoreboard moves with the pan; under nonScrollingEnt_ it keeps
    // its place.
    Ent& host = env().layout.endlessScoreboardScrollWithBorder ? *this : *nonScrollingEnt_;
    host.add<EndlessScoreboard>(day_.endless)->pos = env().layout.endlessScoreboardPos;
}

void Border::postGuards() {
    for (int i = 0; i < kNumGuards; ++i) {
        if (!day_.hasGuard(i)) continue;
        // The usual path, replaced for guard 1 or guard 4 on days when they are to chat. Guards
        // the day lacks are skipped but still exist in guards_.
        std::string pathId = postPathId(i);
        if (i == 1 && day_.getNextTravelerIsChattyPrisonGuard()) pathId = "guard1-waitforchat";
        if (i == 4 && day_.friendlyGuard == FriendlyGuard::CHAT) pathId = "guard4-enterchat";
        guard(i).setPath(pathId).moveToStop(1);
    }
}

void Border::startDay() {
    // With slow parts skipped the intro starts directly, and a test traveler moves the state on to
    // calling; otherwise the day begins in the off state with one walker entering from the right.
    if (env().unbug.skipSlowStuff) {
        startIntro();
        if (day_.testingTraveler) stater_.go("calling-next");
    } else {
        stater_.go("off");
        getFreeLeavingPerson().setPath("enter-right").moveToStop(1);
    }
}

Person& Border::addPerson(std::string id, std::string prefix, std::string_view idleAnimSuffix) {
    // people_ owns the figures through unique pointers, so the returned reference and the plain
    // pointers kept in guards_ and leavingPeople_ stay valid when the vector grows.
    people_.push_back(
        std::make_unique<Person>(env(), rand_, *atlas_, std::move(id), std::move(prefix), idleAnimSuffix));
    people_.back()->whenEvent = [this](Person& person, const std::string& event) { person_onEvent(person, event); };
    return *people_.back();
}

void Border::warpGuardToPost(int index) {
    // Warps where postGuards walks, and takes the usual path even for a guard who was to chat.
    guard(index).setPath(postPathId(index)).warpToStop(1).setFaceLeft(true);
}

StashedBorder Border::makeStash() const {
    // Only the pan is saved. restoreFromStash sets the rest to fixed values: full rifles, walkers
    // and enemies on their free paths, guards at their posts and the state ready to call.
    return {borderPan_.makeStash()};
}

bool Border::restoreFromStash(const StashedBorder& stash) {
    resetLeavingPeopleAndEnemies();
    stater_.go("ready-to-call", true);
    callNextSpeechBubble_->cancelAndHide();
    for (int i = 0; i < kNumGuards; ++i) {
        if (day_.hasGuard(i)) warpGuardToPost(i);
    }
    borderPan_.restoreFromStash(stash.borderPan);
    return true;
}

void Border::resetLeavingPeopleAndEnemies() {
    killRifleButton_->setNumBullets(kKillBullets);
    tranqRifleButton_->setNumBullets(kTranqBullets);
    for (Person* walker : leavingPeople_) walker->setPath("leaving-free");
    for (Person* attacker : enemies_) attacker->setPath("enemy-free");
}

void Border::update() {
    // Comes first because the states and figures below take their dt from this clock, which may be
    // scaled or paused.
    stepLocalClock();
    stater_.step(localClock_.dt());
    stepFigures(localClock_.dt());

    // The flag makes the horn and the scattering of the line happen once, though time stays up in
    // later frames.
    if (!haveDispersedWaitingLine_ && booth_->timeIsUp()) {
        env().speaker.play("border-foghorn");
        waitingLine_->disperse();
        haveDispersedWaitingLine_ = true;
    }
    if (whiteFlashTime_) updateWhiteFlash();

    borderPan_.update();
    // Panned by 40, the border moves 40 to the left and its child nonScrollingEnt_ 40 to the
    // right, so the rifles stay still on the screen.
    pos.x = env().layout.border.x - borderPan_.x();
    nonScrollingEnt_->setX(borderPan_.x());
    if (snipingFrame_) updateSnipingFrame();
}

void Border::stepLocalClock() {
    // A timescale of 0.5 turns a frame of 0.02 seconds into 0.01 for the states, the figures and
    // the flash.
    const double dt = localClockTimescale_ * env().clock.dt();
    // A clock that is handed a step of 0 would measure one of its own.
    if (std::exchange(pauseNextUpdate_, false) || dt == 0) {
        localClock_.pauseForOneFrame();
    } else {
        localClock_.update(dt);
    }
}

void Border::stepFigures(double dt) {
    if (explosionClip_->animated) explosionClip_->stepAnim(dt);
    waitingLine_->onEnterFrame(dt);
    // By index, as an event may add a figure.
    for (std::size_t i = 0; i < people_.size(); ++i) people_[i]->onEnterFrame(dt);
    for (const auto& grenade : grenades_) grenade->step();
}

void Border::updateWhiteFlash() {
    // Fades from 1 to 0 over half a second of local time, so alpha is 0.75 after 0.125 seconds.
    const double alpha = Num::lerpScale(localClock_.time() - *whiteFlashTime_, 0, kWhiteFlashDuration, 1, 0);
    whiteFlashFill_->setAlpha(alpha);
    whiteFlashFill_->visible = alpha >= 0.001;
    // Dropping the start time ends the flash; update calls this only while one is set.
    if (!whiteFlashFill_->visible) whiteFlashTime_.reset();
}

void Border::updateSnipingFrame() {
    const RifleButton* rifle = snipingEnabled_ ? getSelectedRifleButton() : nullptr;
    // Blinks in the second half of each 0.6 second period, and only while the selected rifle has
    // bullets. It uses the environment's clock, so slowed local time does not slow the blinking.
    snipingFrame_->visible = rifle && rifle->numBullets() > 0 &&
                             std::fmod(env().clock.time(), kSnipingBlinkPeriod) > kSnipingBlinkPeriod / 2;
    // The frame is drawn relative to the border, so the pan is added back to hold it in place.
    snipingFrame_->setX(borderPan_.x());
}

void Border::react(Input& input) {
    const RifleButton* rifle = snipingEnabled_ ? getSelectedRifleButton() : nullptr;
    // With a rifle selected the pan gets no input at all, even when the rifle is empty.
    if (!rifle) return borderPan_.react(input);
    if (const Pointer* pointer =
            input.getPointerJustDown(*this, worldPos(), backgroundSprite_->hitRect(), rifle->scopeCursor)) {
        // The shot is given in local coordinates, so it hits the same spot of the scene whatever
        // the pan.
        snipe(convertWorldToLocal(pointer->worldPos));
    }
}

void Border::draw(Drawer& drawer) {
    drawer.addMultiple(worldPos(), visuals_);
}

double Border::width() const {
    return backgroundSprite_->width();
}

double Border::height() const {
    return backgroundSprite_->height();
}

void Border::pauseForOneFrame() {
    // The next stepLocalClock clears the flag as it reads it, so one update is held back however
    // often this was called before.
    pauseNextUpdate_ = true;
    tranqRifleButton_->ignoreInputForOneFrame();
    killRifleButton_->ignoreInputForOneFrame();
}

void Border::panToPeople(std::initializer_list<const Person*> candidates, double offsetX) {
    // Candidates are in order of preference: the first one on screen and alive is followed and the
    // others are ignored. Null entries are allowed, and with no match the pan is left alone.
    for (const Person* person : candidates) {
        if (person && person->isOnscreenAndAlive()) return borderPan_.followPersonForOneFrame(*person, offsetX);
    }
}

void Border::tutorForcePanLeft() {
    // A pan of 0 is already the left end, so nothing is started then.
    if (borderPan_.x() > 0) borderPan_.panToSide(true);
}

// The counterpart of setOverlayObjectFlags: a visible call-next bubble and an active outer booth
// button give 1 + 4 = 5, and passing 5 back shows that bubble, hides the bomber's and activates
// the button.
int Border::overlayObjectFlags() const {
    return (callNextSpeechBubble_->visible ? kOverlayCallNextBubble : 0) |
           (bomberSpeechBubble_->visible ? kOverlayBomberBubble : 0) |
           (outerBoothButton_->active() ? kOverlayOuterBooth : 0);
}

void Border::setOverlayObjectFlags(int overlayFlags) {
    callNextSpeechBubble_->visible = (overlayFlags & kOverlayCallNextBubble) != 0;
    bomberSpeechBubble_->visible = (overlayFlags & kOverlayBomberBubble) != 0;
    outerBoothButton_->setActive((overlayFlags & kOverlayOuterBooth) != 0);
}

void Border::setTrafficEnabled(bool enabled) {
    trafficEnabled_ = enabled;
    if (enabled) {
        trafficCar_->setPath("traffic0");
    } else {
        // Stopping also sends the car on to a stop of its new path, while enabling only assigns a
        // path.
        trafficCar_->setPath("traffic-stop").moveToStop(1);
    }
}

}  // namespace kestrova
