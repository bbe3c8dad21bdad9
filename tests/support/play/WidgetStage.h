#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/aud/Speaker.h"
#include "app/ent/Drawer.h"
#include "app/ent/EntEnv.h"
#include "app/ent/Input.h"
#include "app/plat/EncryptedStore.h"
#include "app/plat/Layout.h"
#include "data/Db.h"
#include "data/Res.h"
#include "play/GameTransition.h"
#include "play/Settings.h"
#include "support/app/RecordingAudio.h"

namespace kestrova {

/// A desktop entity tree for testing widgets to the pixel, which owes nothing to the game's content. Its database is
/// empty, its widget pictures are plain white, and each sound's file is named by its id. In every font each printable
/// ASCII letter is a block 3 wide and 5 high that advances by 4.
class WidgetStage {
public:
    /// `ownFiles` are added to the stage's, and replace those of the same name. Without a screen size, the device has
    /// a typical screen of its kind.
    explicit WidgetStage(PlatformKind kind = PlatformKind::DESKTOP, std::vector<Archive::File> ownFiles = {},
                         int screenWidth = 0, int screenHeight = 0);

    /// Updates and reacts, with `host` as the input.
    void step(double dt = 0.02);
    void runFor(double seconds);
    /// One step with the first pointer there.
    void point(Point at, bool down);
    void click(Point at);
    /// One step with the key held or not.
    void key(Key key, bool down);

    /// The bounds of everything that the tree draws now; not valid when it draws nothing.
    Rect drawnBounds();
    /// The sounds started since the last call.
    std::vector<std::string> takeSounds();

private:
    std::shared_ptr<RecordingAudio> audio_ = std::make_shared<RecordingAudio>();
    Res res_;
    Db db_;
    EncryptedStore store_;
    Settings settings_;
    Speaker speaker_;
    Unbug unbug_;
    CommandLine commandLine_;
    Drawer drawer_;

public:
    Layout layout;
    GameTransition gameTransition;
    HostState host;
    Input input;
    EntEnv env;
};

}  // namespace kestrova
