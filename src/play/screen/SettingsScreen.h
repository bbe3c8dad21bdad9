#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "play/screen/GameScreen.h"
#include "play/ui/Menu.h"

namespace kestrova {

/// All the settings, as reached from the title.
class SettingsScreen : public GameScreen {
public:
    SettingsScreen(Ent& parent, std::string_view decoratedVersion, std::vector<std::string> availableLanguageCodes,
                   bool allowPhoneTabletPlatformChange);

private:
    Menu menu_;
};

}  // namespace kestrova
