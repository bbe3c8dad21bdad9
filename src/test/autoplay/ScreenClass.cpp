/*
 * Maps a screen object to the enum value that the automated player works with.
 */
#include "test/autoplay/ScreenClass.h"

#include <typeinfo>

#include "play/screen/CreditScreen.h"
#include "play/screen/DayScreen.h"
#include "play/screen/EndScreen.h"
#include "play/screen/EndlessScreen.h"
#include "play/screen/IntroScreen.h"
#include "play/screen/LoadScreen.h"
#include "play/screen/NewsScreen.h"
#include "play/screen/NightScreen.h"
#include "play/screen/TitleScreen.h"

namespace kestrova {

// Compares exact types, so an object of a class derived from DayScreen, for instance, does not
// count as a DayScreen. The order of the tests therefore does not matter. A new ScreenClass value
// needs a line here, or its screen yields no value.
std::optional<ScreenClass> screenClassOf(const GameScreen& screen) {
    const std::type_info& type = typeid(screen);
    if (type == typeid(DayScreen)) return ScreenClass::DayScreen;
    if (type == typeid(NightScreen)) return ScreenClass::NightScreen;
    if (type == typeid(NewsScreen)) return ScreenClass::NewsScreen;
    if (type == typeid(EndScreen)) return ScreenClass::EndScreen;
    if (type == typeid(TitleScreen)) return ScreenClass::TitleScreen;
    if (type == typeid(CreditScreen)) return ScreenClass::CreditScreen;
    if (type == typeid(EndlessScreen)) return ScreenClass::EndlessScreen;
    if (type == typeid(IntroScreen)) return ScreenClass::IntroScreen;
    if (type == typeid(LoadScreen)) return ScreenClass::LoadScreen;
    return std::nullopt;
}

}  // namespace kestrova
