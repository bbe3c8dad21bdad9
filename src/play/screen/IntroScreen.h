#pragma once

#include "play/screen/GameScreen.h"

namespace kestrova {

class FactSet;

/// The pages that open a new story, before its first newspaper.
class IntroScreen : public GameScreen {
public:
    IntroScreen(Ent& parent, const FactSet& storyFacts);
};

}  // namespace kestrova
