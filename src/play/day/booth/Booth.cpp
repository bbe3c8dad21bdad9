// How the booth is put together. The order in which its children are made is the order in which they are drawn.

#include "play/day/booth/Booth.h"

#include <cmath>

#include "app/aud/Speaker.h"
#include "app/ent/Drawer.h"
#include "app/ent/EntEnv.h"
#include "app/ent/GroupEnt.h"
#include "app/plat/Layout.h"
#include "app/vis/Fill.h"
#include "app/vis/Sprite.h"
#include "app/vis/Text.h"
#include "data/Db.h"
#include "data/Res.h"
#include "play/day/Day.h"
#include "play/day/booth/SpeechChat.h"
#include "play/day/booth/TravelerEnt.h"
#include "play/day/booth/carousel/Carousel.h"
#include "play/day/booth/carousel/CarouselUnfloater.h"
#include "play/day/booth/carousel/Pincher.h"
#include "play/day/booth/carousel/Rack.h"
#include "play/day/booth/desk/Filer.h"
#include "play/day/booth/desk/TouchGlows.h"
#include "play/day/booth/fixtures/ConsoleEnt.h"
#include "play/day/booth/fixtures/CriminalPoster.h"
#include "play/day/booth/fixtures/CriminalPosterPin.h"
#include "play/day/booth/fixtures/Curtain.h"
#include "play/day/booth/fixtures/DropButton.h"
#include "play/day/booth/fixtures/DropRemote.h"
#include "play/day/booth/fixtures/KeyDesk.h"
#include "play/day/booth/fixtures/Shutter.h"
#include "play/day/booth/inspect/InspectUi.h"
#include "play/day/booth/inspect/Inspectable.h"
#include "play/day/booth/stamp/StampBar.h"
#include "play/day/booth/stamp/StampDesk.h"
#include "play/ui/Button.h"
#include "play/ui/RevealTextEnt.h"

namespace kestrova {
namespace {

using Visuals = std::vector<std::shared_ptr<Visual>>;

/// The corner of something that wide, centred along the top of the area.
Point topCenterIn(const Rect& area, double width) {
    // Rounding down keeps the result on a whole pixel when the spare width is odd: in an area at x
    // 0 and 320 wide, something 37 wide gives 160 - 18.5 = 141.5 and lands at 141.
    return {std::floor(area.cx() - width / 2), area.y};
}

std::shared_ptr<Sprite> spriteAt(ImagePart imagePart, Point pos) {
    auto sprite = std::make_shared<Sprite>(std::move(imagePart));
    sprite->pos = pos;
    return sprite;
}

// An image wider than its area overhangs both sides alike: 320 wide in an area of 300 at x 0
// starts at 150 - 160 = -10.
std::shared_ptr<Sprite> spriteCenteredIn(const ImagePtr& image, const Rect& area) {
    return spriteAt(image, topCenterIn(area, image->width()));
}

std::shared_ptr<Sprite> makeDeskSprite(const EntEnv& env) {
    return spriteAt(env.res.getImage("assets/Desk.png"), env.layout.desk.xy());
}

std::shared_ptr<Text> makeDeskHint(const EntEnv& env) {
    constexpr double kBottomMargin = 5;

    const Rect& desk = env.layout.desk;
    auto hint = std::make_shared<Text>(env.db.fontLib.get("ui_regular"));
    hint->setColor(0xFF322525);
    hint->setBackgroundColor(0xFF191212);
    hint->setPaddingX(6);
    hint->setPaddingY(2);
    hint->setText(env.db.lang.text("booth_dragdocs"));
    // The width is read only now because text and padding both count towards it. The y given here
    // is provisional, as the next line sets the bottom edge instead.
    hint->pos = topCenterIn(desk, hint->width());
    hint->setBottomY(desk.b() - kBottomMargin);
    return hint;
}

}  // namespace

// The initialisers run in the order in which the header declares the fields, so `engine_` has to
// stay declared above `stayingPaperIdsAtStart_`, which reads from it. Those ids are taken before
// the engine is started further down.
Booth::Booth(Ent& parent, const BoothEnvRun& run, Day& day)
    : Ent(parent),
      day_(day),
      storyState_(run.storyState),
      engine_(run, day, &tweener()),
      stayingPaperIdsAtStart_(engine_.env.getStayingPaperIds()) {
    const Layout& layout = env().layout;
    const bool thin = layout.shape == Shape::PORTRAIT_THIN;
    pos.y = layout.booth.y;

    buildOwnInspectables();
    // Made first so that it lies behind the window. The shutter does not exist yet, so the poster
    // is handed it later, in `buildCarouselDesk`.
    if (thin) criminalPoster_ = add<CriminalPoster>(day_);
    buildWindow();
    buildCounter();
    buildConsole();
    // Either branch makes `papersRootEnt_`, which the filer needs later. The carousel branch also
    // makes `dropRemote_`, so it has to run before `buildDropButtons`, which links the buttons to
    // it.
    thin ? buildCarouselDesk() : buildFreeDesk();
    // The papers in their docks lie between the console's two pictures.
    if (layout.consoleKind == ConsoleKind::UNDEROVER) orderChildToEnd(*consoleEnt_);
    speechChat_ = add<SpeechChat>(layout.wall.w);
    speechChat_->pos = layout.wall.xy();
    buildDropButtons();
    thin ? buildCarouselTools() : buildFreeDeskTools();
    // `stampBar_` is set by whichever tools function ran just above, so the callback cannot be
    // attached any earlier.
    stampBar_->setWhenApplyInk(std::bind_front(&Booth::onApplyStampInk, this));
    if (layout.touch) touchGlows_ = add<TouchGlows>();
    // Added after the other parts so that the card covers them all.
    buildIntroCard();
    startAmbience();

    addOpeningStates();
    addVisitStates();
    addDetentionStates();
    addClosingStates();

    // Hanging a paper up rewrites the stored order, so it is read before any arrives.
    const std::vector<std::string> mountedPaperIds = storedMountedPaperIds();
    // The engine's callbacks are bound before it starts, so that whatever it reports while
    // starting already reaches the booth. The states were added above because `stater_.go` needs
    // the one it is told to enter.
    bindEngine();
    engine_.start();
    applyMountedPaperIdsOrder(mountedPaperIds);
    stater_.go(env().unbug.skipSlowStuff ? "empty" : "off", true);
}

void Booth::buildOwnInspectables() {
    const Layout& layout = env().layout;
    // Only the first entry spells out `std::pair`: the element type is deduced from it, and the
    // bare braces after it are converted to that type.
    for (const auto& [factPath, rect] : {std::pair{"Booth/Counter", layout.inspectableCounter},
                                         {"Booth/Face", layout.inspectableFace},
                                         {"Booth/Clock", layout.inspectableClock},
                                         {"Booth/Weight", layout.inspectableWeight}}) {
        nonPaperInspectables_.push_back(std::make_shared<Inspectable>(factPath, rect, guid()));
    }
}

void Booth::buildWindow() {
    const Rect& wall = env().layout.wall;
    // The wall is no child entity. `draw` submits it directly, with the layer given here.
    wallSprite_ = spriteCenteredIn(env().res.getImage("assets/BoothWall.png"), wall);
    wallSprite_->layer = Layout::layerWall;

    // The shutter and the curtain both take a reference to the traveller's entity, so it is made
    // before them, and they are drawn over him.
    travelerEnt_ = add<TravelerEnt>(wall.w);
    travelerEnt_->setX(wall.x);
    shutter_ = add<Shutter>(*travelerEnt_, day_.getFirstTravelerIsSecretPolice());
    shutter_->pos = topCenterIn(wall, shutter_->width());
    curtain_ = add<Curtain>(*travelerEnt_);
}

void Booth::buildCounter() {
    // A phone's width varies, so the counter's end is moved to wherever the screen ends.
    constexpr int kEndCapWidth = 37;

    const Rect& counter = env().layout.counter;
    const ImagePtr image = env().res.getImage("assets/Counter.png");
    counterGroupEnt_ = add<GroupEnt>();
    if (env().layout.shape == Shape::PORTRAIT_THIN) {
        // The picture is cut in two: at 320 wide, the long piece is 283 and the cap 37. On a
        // counter from 0 to 270 the cap sits at 233 and overlaps the long piece. The counter may
        // be no wider than the picture, or a gap would open between the two.
        const int capX = image->width() - kEndCapWidth;
        counterGroupEnt_->visuals = {
            spriteAt(image->part(0, 0, capX, image->height()), counter.xy()),
            spriteAt(image->part(capX, 0, kEndCapWidth, image->height()), {counter.r() - kEndCapWidth, counter.y})};
    } else {
        counterGroupEnt_->visuals = {spriteCenteredIn(image, counter)};
    }
}

void Booth::buildConsole() {
    const Layout& layout = env().layout;
    const Res& res = env().res;
    if (layout.consoleKind == ConsoleKind::UNDEROVER) {
        add<GroupEnt>(Visuals{spriteCenteredIn(res.getImage("assets/ConsoleUnder.png"), layout.console)});
    }
    consoleEnt_ = add<ConsoleEnt>();
    consoleEnt_->setDate(day_.date);

    shutterSwitchButton_ = add<Button>();
    shutterSwitchButton_->addMode("down", res.getImage("assets/ShutterSwitchDown.png"));
    shutterSwitchButton_->addMode("up", res.getImage("assets/ShutterSwitchUp.png"));
    shutterSwitchButton_->pos = layout.shutterSwitch;
    shutterSwitchButton_->whenClick = [this](Button&) { shutterSwitch_onClick(); };
    // The shutter was made in `buildWindow`, before its switch existed, so the two are joined
    // here.
    shutter_->switchButton = shutterSwitchButton_;
}

void Booth::buildFreeDesk() {
    // Desk and hint share one group made before the papers' parent, so papers lying on the desk
    // cover the hint.
    add<GroupEnt>(Visuals{makeDeskSprite(env()), makeDeskHint(env())});
    papersRootEnt_ = add<Ent>();
}

void Booth::buildCarouselDesk() {
    // One of the three features is enough. With none of them `dropRemote_` stays null, and
    // `buildDropButtons` skips it.
    const bool hasActions =
        day_.hasFeature(Feature::DETAIN) || day_.hasFeature(Feature::FINGERPRINT) || day_.hasFeature(Feature::SEARCH);

    add<GroupEnt>(Visuals{makeDeskSprite(env())});
    papersRootEnt_ = add<Ent>();
    carousel_ = add<Carousel>();
    const auto unfloater = add<CarouselUnfloater>(*papersRootEnt_);
    pincher_ = add<Pincher>(*carousel_);
    rack_ = add<Rack>(*carousel_, hasActions, day_.hasFeature(Feature::INSPECT));
    // The rack needs the carousel to be built and the carousel needs the rack, so the second half
    // of the link is made afterwards.
    carousel_->setRackAndUnfloater(*rack_, *unfloater);
    if (hasActions) dropRemote_ = add<DropRemote>(*carousel_);

    orderChildAfter(*counterGroupEnt_, *consoleEnt_);
    // The poster exists here because the constructor makes it under the same condition that leads
    // to this function.
    criminalPoster_->setShutter(*shutter_);
    criminalPosterPin_ = add<CriminalPosterPin>(*carousel_, *criminalPoster_, *storyState_);
}

void Booth::buildDropButtons() {
    const Layout& layout = env().layout;
    const auto addButton = [&](std::string_view filename, std::string_view id, Point offset) {
        auto button = add<DropButton>(filename);
        button->id = id;
        // Only the x of the offset is used; the height comes from the top edge of the desk.
        button->setX(layout.desk.x + offset.x);
        button->topY = layout.desk.y;
        // This closure outlives the function, so it captures only `this` and none of the locals
        // that `addButton` itself sees by reference. All three buttons share one handler, which
        // tells them apart by the button passed in.
        button->whenClick = [this](Button& clicked) { dropButton_onClick(clicked); };
        return button;
    };
    fingerprintButton_ = addButton("assets/FingerprintButton.png", "drop-fingerprint", layout.fingerprintButton);
    searchButton_ = addButton("assets/SearchButton.png", "drop-search", layout.searchButton);
    searchButton_->name = "boothSearchButton";
    detainButton_ = addButton("assets/DetainButton.png", "drop-detain", layout.detainButton);
    detainButton_->name = "boothDetainButton";
    if (dropRemote_) dropRemote_->setDropButtons({searchButton_, fingerprintButton_, detainButton_});
}

void Booth::buildFreeDeskTools() {
    // The local keeps the concrete type, because `stampBar_` holds only the interface and
    // `whenOpened` is set on the bar itself.
    const auto stampBar = add<StampBar>(day_.date);
    stampBar_ = stampBar;
    buildFiler();
    // Together with the callback set in `buildFiler`, this keeps the two from standing open at
    // once: opening either closes the other.
    if (filer_) stampBar->whenOpened = [this] { filer_->closeIfOpen(); };
    buildInspectUi();
}

void Booth::buildCarouselTools() {
    buildFiler();
    buildInspectUi();
    // The filer is built long after the papers' parent, so its place in the drawing order is
    // corrected here to follow the papers directly.
    if (filer_) orderChildAfter(*filer_, *papersRootEnt_);
    const auto stampDesk = add<StampDesk>(*carousel_, day_.date);
    stampBar_ = stampDesk;
    keyDesk_ = add<KeyDesk>(day_.isFirstSnipingDay);
    // The carousel gets plain pointers while the booth's fields keep the ownership. They are read
    // at this moment, so every part has to be built first; the filer, inspect tool and remote may
    // still be null, depending on the day. The checks are passed as functions because their
    // answers change during play.
    carousel_->setBoothElems({.stampDesk = stampDesk.get(),
                              .inspectUi = inspectUi_.get(),
                              .dropRemote = dropRemote_.get(),
                              .filer = filer_.get(),
                              .keyDesk = keyDesk_.get(),
                              .checkHaveStampedSomething = [this] { return checkHaveStampedSomething(); },
                              .checkHaveFloatingDeskItem = [this] { return checkHaveFloatingDeskItem(); },
                              .checkWillEnableActionButtonSoon = [this] { return checkWillEnableActionButtonSoon(); },
                              .checkCurtainIsClosed = [this] { return checkCurtainIsClosed(); }});
}

void Booth::buildFiler() {
    if (!day_.hasFeature(Feature::FILER)) return;
    // A day without a confiscation id looks up an empty one, and when no rule is found the filer
    // gets an empty text.
    const auto policy = env().db.factLib.getConfiscationRuleDesc(day_.confiscationId.value_or(""));
    filer_ = add<Filer>(*papersRootEnt_, policy.value_or(""));
    filer_->setX(env().layout.filer.x);
    // `stampBar_` is looked up when the filer opens, not now. That matters on the carousel layout,
    // where the filer is built before the stamp desk.
    filer_->whenOpened = [this] { stampBar_->setOpen(false); };
}

void Booth::buildInspectUi() {
    if (!day_.hasFeature(Feature::INSPECT)) return;
    // The carousel pointer is null on the free desk.
    inspectUi_ = add<InspectUi>(engine_.env, *this, carousel_.get());
    inspectUi_->whenInterrogateClick = [this] { inspectUi_onInterrogateClick(); };
}

void Booth::buildIntroCard() {
    constexpr double kTextRaise = 20;

    introFill_ = std::make_shared<Fill>(Color::BLACK, width(), height());
    introGroupEnt_ = add<GroupEnt>(Visuals{introFill_});

    introRevealTextEnt_ = introGroupEnt_->add<RevealTextEnt>("title_tall");
    RevealTextEnt& text = *introRevealTextEnt_;
    text.label()->setColor(0x00FFFFFF);
    text.label()->setMultiLine(true);
    text.setText(env().db.lang.formatVerboseDate(day_.date));
    // Measured after the text is set, since the size depends on it. In a booth 320 by 240, a text
    // of 101 by 30 gives 109.5 and 105 - 20 = 85, floored to (109, 85).
    text.pos = Point((width() - text.width()) / 2, (height() - text.height()) / 2 - kTextRaise).floored();
    text.stepReveal();
}

void Booth::startAmbience() {
    Speaker& speaker = env().speaker;
    borderAmbientPlayId_ = speaker.play("border-ambient");
    boothAmbientPlayId_ = speaker.play("booth-ambient");
    // Both loops start silent, and their play ids are kept so that the volume can be changed
    // later.
    speaker.setVolume(borderAmbientPlayId_, 0, false);
    speaker.setVolume(boothAmbientPlayId_, 0, false);
}

void Booth::draw(Drawer& drawer) {
    drawer.add(worldPos(), wallSprite_);
}

// `buildIntroCard` calls this and `height` during construction, when a virtual call reaches the
// booth's own version. Both depend on the layout alone, so they are valid before any child exists.
double Booth::width() const {
    return env().layout.booth.w;
}

double Booth::height() const {
    return env().layout.booth.h;
}

}  // namespace kestrova
