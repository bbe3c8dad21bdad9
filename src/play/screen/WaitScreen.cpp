/*
 * Shows one centred picture and adds no updating or input handling of its own.
 */
#include "play/screen/WaitScreen.h"

#include "app/ent/EntEnv.h"
#include "play/ui/Compose.h"

namespace kestrova {

WaitScreen::WaitScreen(Ent& parent) : GameScreen(parent) {
    visuals.push_back(compose::centeredSprite(env().db, env().layout, "assets/Wait.png"));
}

}  // namespace kestrova
