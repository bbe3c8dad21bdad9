#pragma once

#include "play/screen/GameScreen.h"

namespace kestrova {

/// Stands still while the host rebuilds the game in another layout.
class WaitScreen : public GameScreen {
public:
    explicit WaitScreen(Ent& parent);
};

}  // namespace kestrova
