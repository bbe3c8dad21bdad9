#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "play/GameTransition.h"
#include "play/ui/Button.h"
#include "support/test/GameDriver.h"
#include "support/test/Stage.h"

namespace kestrova {

class SaveManager;

/// The active button with that id; null when there is none.
Button* findButton(Driver& driver, std::string_view id);

/// Like a click on the title screen's button, after the click that cuts its rise short.
void chooseOnTitle(GameDriver& game, std::string_view buttonId);

/// Saves the days `first` to `last` as played one after the other from the save `parentId`, and gives their ids.
std::vector<std::string> saveDays(SaveManager& saves, const std::string& parentId, int first, int last);

/// The requests made so far, as in "FADE_TO_SCREEN(title,false)". It forgets them.
std::vector<std::string> takeRequests(Stage& stage);

/// Clicks "next" whenever it shows, until the pages are gone. `onPage` is called with each one complete.
void readAllPages(Driver& driver, const std::function<void()>& onPage = {});

}  // namespace kestrova
