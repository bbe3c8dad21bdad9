/*
 * Drives the game one frame at a time and rebuilds it when it asks for another layout. A frame
 * polls events, settles the focus, updates and draws the game, presents the picture, and then
 * deals with wishes and messages. Wishes come that late because they can replace the game, the
 * input and the screen quad, which the earlier steps use. The services are made once in the
 * constructor and handed to each new game through gameParams_.
 */
#include "host/EngineHost.h"

#include <utility>

#include <fmt/format.h>

#include "app/Trace.h"
#include "host/EnginePlatformSys.h"
#include "host/Window.h"
#include "host/aud/EnginePlatformAudio.h"
#include "host/social/LocalGameStore.h"
#include "host/social/SocialWrapper.h"
#include "play/Settings.h"
#include "play/save/GameDisk.h"

namespace kestrova {
namespace {

constexpr int kHandheldFrameRate = 60;
constexpr int kNoSyncFrameRate = 120;
/// The pacer runs this much faster than the display, so that it acts only where vertical sync has no effect.
constexpr int kSyncHeadroom = 2;
constexpr double kUnfocusedSleep = 0.5;

}  // namespace

// The initialisers depend on the order in which the header declares the members: makeGameDisk
// needs fileDisk_, and makeSocial needs platformDisk_.
EngineHost::EngineHost(Window& window, std::shared_ptr<FileDisk> disk, CommandLine commandLine, GameFactory factory)
    : window_(window),
      commandLine_(std::move(commandLine)),
      factory_(std::move(factory)),
      platformSys_(std::make_shared<EnginePlatformSys>(window)),
      fileDisk_(std::move(disk)),
      platformDisk_(makeGameDisk(fileDisk_)),
      platformAudio_(std::make_shared<EnginePlatformAudio>(fileDisk_->dataDir() / "audio")),
      platformSocial_(makeSocial()) {
    // The game tells the player; the log says why.
    fileDisk_->whenWriteFailed = [sys = platformSys_](const std::string& message) { sys->log("[Host] " + message); };
    // The archive and the save folder have been checked, and the title's music is the game's first act.
    platformAudio_->findSpeakersAhead();
    // Comes last, as the game is given the services set up above.
    createGame(detectPlatformKind());
}

EngineHost::~EngineHost() {
    // The writes finish while the callback is still set, so that a failure among them is logged.
    platformDisk_->finishWrites();
    // The disk is shared and may outlast the host; the callback would keep platformSys_ alive,
    // with its reference to the window.
    fileDisk_->whenWriteFailed = nullptr;
    // The trace channel was pointed at services that go with the host.
    Trace::redirect = nullptr;
}

std::shared_ptr<PlatformSocial> EngineHost::makeSocial() {
    auto store = std::make_unique<LocalGameStore>(platformDisk_);
    // Only stored here, for showPendingMessage to show later; a second message before then
    // replaces the first.
    store->whenShow = [this](const std::string& text) { pendingMessage_ = text; };
    return SocialWrapper::makePlatformSocial(std::move(store));
}

PlatformKind EngineHost::detectPlatformKind() const {
    const ScreenDetails screen = window_.screenDetails();
    const auto chosen = Settings::getPlatformKindOverride(*platformDisk_);
    const PlatformKind kind = chosen.value_or(screen.detectPlatformKind());
    platformSys_->log(
        fmt::format("[Host] {} platform {} ({})", chosen ? "Override" : "Detected", toString(kind), screen.toString()));
    return kind;
}

void EngineHost::createGame(PlatformKind kind) {
    dropGame();
    screenQuad_.reset();
    // Makes the next frame run the new game even without focus, so that there is a picture to
    // paint.
    hasPicture_ = false;

    const bool isHandheld = kind != PlatformKind::DESKTOP;
    const ScreenDetails screen = window_.screenDetails();
    const auto [width, height] = screen.screenSizeFor(kind);
    // Held in a member because grantWishes hands the same parameters to the soak game and compares
    // the platform's kind with the one wanted.
    gameParams_ = {
        .platform = std::make_shared<Platform>(kind, width, height, platformSys_, platformDisk_, platformAudio_,
                                               platformSocial_),
        .commandLine = commandLine_,
        .restoreFromStashIfPossible = isHandheld,
        .allowPhoneTabletPlatformChange = screen.allowsPhoneTabletPlatformChange(),
    };
    applyDisplayPolicy(kind);

    if (factory_.makePlannedGame) game_ = factory_.makePlannedGame(gameParams_);
    // Asked between the two factories, while game_ is set only if a planned game was made. A game
    // for a person therefore leaves the screen free to sleep.
    window_.setKeepScreenAwake(game_ && isHandheld);
    if (!game_) game_ = factory_.makeGame(gameParams_);

    // The input area and the quad take their size from the game, so they can't be made before it.
    input_.emplace(Rect(0, 0, game_->width(), game_->height()));
    screenQuad_.emplace(window_.renderer(), *game_, isHandheld || commandLine_.stretch);
    window_.showFitted(game_->width(), game_->height());
    window_.setSystemCursorVisible(!appHasFocus_);
}

void EngineHost::applyDisplayPolicy(PlatformKind kind) {
    const bool isDesktop = kind == PlatformKind::DESKTOP;
    const bool sync = isDesktop && !commandLine_.nosync;
    window_.setVerticalSync(sync);
    if (sync) {
        // A display at 60 Hz gives a pacer rate of 62: a frame is due after about 16.1 ms, sooner
        // than the 16.7 ms that sync takes.
        pacer_.setRate(window_.refreshRate() + kSyncHeadroom);
    } else {
        // Without sync the pacer alone holds the rate.
        pacer_.setRate(isDesktop ? kNoSyncFrameRate : kHandheldFrameRate);
    }
}

/// The old game goes before the next is made: two at once would share the services and the class-wide switches.
void EngineHost::dropGame() {
    if (game_) game_->flush();
    game_.reset();
}

void EngineHost::storeEverything() {
    // The flush comes first, so that what the game hands to the disk is among the writes that are
    // then finished.
    game_->flush();
    platformDisk_->finishWrites();
}

void EngineHost::run() {
    while (!wantExit()) {
        onFrame();
        // The exit is checked again because the frame may have asked for it, and the wait would
        // hold it up.
        if (!appHasFocus_ && !wantExit()) window_.waitForEvent(kUnfocusedSleep);
        pacer_.wait();
    }
    storeEverything();
    // Catches a message that comes up while storing, as no further frame would show it.
    showPendingMessage();
}

bool EngineHost::wantExit() const {
    return platformSys_->wantExit || window_.wantClose();
}

void EngineHost::onFrame() {
    ++frameNumber_;
    window_.pollEvents(inputWrapper_);
    trackFocus();

    // A window that opens without focus still needs a picture to show.
    const bool isRunning = appHasFocus_ || !hasPicture_;
    if (isRunning) {
        readInput();
        platformAudio_->update();
        input_->update(inputHostState_);
        game_->update(*input_);
        screenQuad_->render(game_->draw(), frameNumber_);
        hasPicture_ = true;
    }
    // Comes after the game's update, so it also covers a first picture drawn without focus.
    // Repeating the release on each such frame drops key and mouse changes that would otherwise
    // queue up and play out on return.
    if (!appHasFocus_) {
        platformAudio_->setPauseForAppLostFocus(true);
        inputWrapper_.releaseAll();
    }

    const bool showCursor = appHasFocus_ && inputHostState_.wantVisibleCursor;
    // Runs even when the game stood still, painting the last rendered picture again.
    screenQuad_->paint(showCursor ? std::optional(inputHostState_.hostPointers[0].worldPos) : std::nullopt,
                       !appHasFocus_);
    window_.present();

    if (isRunning) grantWishes();
    showPendingMessage();
}

void EngineHost::trackFocus() {
    // Lets the code below run only when the focus changes. Since appHasFocus_ starts as true, a
    // window that opens without focus counts as losing it in the first frame.
    if (appHasFocus_ == window_.hasFocus()) return;
    appHasFocus_ = !appHasFocus_;
    window_.setSystemCursorVisible(!appHasFocus_);
    if (appHasFocus_) {
        platformAudio_->setPauseForAppLostFocus(false);
    } else {
        storeEverything();
    }
}

void EngineHost::readInput() {
    inputHostState_.clear();
    // Moves each button on by at most one queued change, so it must run once per reading and
    // before the states are fetched.
    inputWrapper_.update();
    for (int index = 0; index < KeySet::kCount; ++index) {
        const auto key = static_cast<Key>(index);
        inputHostState_.keyDowns[key] = inputWrapper_.getKeyState(key);
    }

    const Viewport viewport = screenQuad_->viewport();
    for (HostPointer& pointer : inputHostState_.hostPointers) {
        const PointerState state = inputWrapper_.getPointerState(pointer.id);
        if (state.valid) pointer.worldPos = viewport.toGame(state.screenPosition);
        pointer.down = state.buttonDownL;
        pointer.fromTouch = !state.fromMouse;
    }
    // Pointer 0 is the only one that the mouse can drive, so it alone decides about the cursor.
    inputHostState_.wantVisibleCursor = !inputHostState_.hostPointers[0].fromTouch;
}

void EngineHost::grantWishes() {
    // A soak goes before a change of layout; if both are wanted at once, the second wish is
    // dropped with the old game.
    if (game_->wantSoak() && factory_.makeSoakGame) {
        dropGame();
        game_ = factory_.makeSoakGame(gameParams_);
    } else if (const PlatformKind wanted = game_->wantPlatformKind(); wanted != gameParams_.platform->kind) {
        createGame(wanted);
    }
}

void EngineHost::showPendingMessage() {
    // Emptied before the box opens, so that a message arriving meanwhile is kept for the next
    // call.
    const auto message = std::exchange(pendingMessage_, std::nullopt);
    if (!message) return;
    window_.setSystemCursorVisible(true);
    window_.showMessage(*message);
    window_.setSystemCursorVisible(!appHasFocus_);
}

}  // namespace kestrova
