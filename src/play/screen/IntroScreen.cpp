/*
 * Shows the introduction's pages over a curtain, with skipping and pausing allowed, and fades to
 * the "news" screen when the last page is done.
 */
#include "play/screen/IntroScreen.h"

#include "app/ent/EntEnv.h"
#include "data/Db.h"
#include "play/GameTransition.h"
#include "play/screen/Intro.h"
#include "play/ui/Compose.h"

namespace kestrova {

IntroScreen::IntroScreen(Ent& parent, const FactSet& storyFacts) : GameScreen(parent) {
    songId = "Theme";
    visuals.push_back(compose::curtain(env().layout));
    const auto intro = add<Intro>(storyFacts, env().db.endLib.getIntroPages(), true);
    intro->whenDone = [this] { env().gameTransition.fadeToScreen("news"); };
    enablePause();
}

}  // namespace kestrova
