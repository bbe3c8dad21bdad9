#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/ent/HostState.h"
#include "app/ent/Input.h"
#include "app/plat/FileDisk.h"
#include "app/plat/WriteBehindDisk.h"
#include "host/FramePacer.h"
#include "host/GameFactory.h"
#include "host/InputWrapper.h"
#include "host/gfx/ScreenQuad.h"

namespace kestrova {

class EnginePlatformAudio;
class Window;

/// Runs a game in a window. It owns the platform's services, which last through every rebuild of the game; feeds the
/// game its input and shows its picture; and carries out its wishes: to quit, to hand over to the automated player, or
/// to start again in another layout.
class EngineHost {
public:
    /// Builds the services and the first game, and shows the window, which must outlive the host.
    EngineHost(Window& window, std::shared_ptr<FileDisk> disk, CommandLine commandLine, GameFactory factory);
    ~EngineHost();

    /// Runs frames until the game quits or the window is closed, sleeping between them and while without focus.
    void run();

    /// One frame, without any sleep. Without focus it only keeps the dimmed picture on the screen.
    void onFrame();

    bool wantExit() const;
    /// What the last frame that drew did to the uploaded textures.
    TextureStats textureStats() const { return screenQuad_->textureStats(); }

private:
    PlatformKind detectPlatformKind() const;
    std::shared_ptr<PlatformSocial> makeSocial();
    void createGame(PlatformKind kind);
    void applyDisplayPolicy(PlatformKind kind);
    void dropGame();
    void storeEverything();

    void trackFocus();
    void readInput();
    void grantWishes();
    void showPendingMessage();

    Window& window_;
    CommandLine commandLine_;
    GameFactory factory_;
    std::shared_ptr<PlatformSys> platformSys_;
    std::shared_ptr<FileDisk> fileDisk_;
    std::shared_ptr<WriteBehindDisk> platformDisk_;
    std::shared_ptr<EnginePlatformAudio> platformAudio_;
    std::shared_ptr<PlatformSocial> platformSocial_;

    InputWrapper inputWrapper_;
    HostState inputHostState_;
    FramePacer pacer_;
    bool appHasFocus_ = true;
    /// Frames without focus count too, so that a texture's idle frames go on while nothing is drawn.
    std::int64_t frameNumber_ = 0;
    /// A message box stops everything, so it waits for the end of the frame.
    std::optional<std::string> pendingMessage_;

    GameParams gameParams_;
    std::optional<Input> input_;
    std::optional<ScreenQuad> screenQuad_;
    bool hasPicture_ = false;
    std::unique_ptr<IGame> game_;
};

}  // namespace kestrova
