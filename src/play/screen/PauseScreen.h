#pragma once

#include <memory>
#include <string>

#include "play/screen/GameScreen.h"
#include "play/ui/Menu.h"

namespace kestrova {

class Confirm;

/// Shown in place of the current screen while the game is paused: a few settings, and the ways back and out.
class PauseScreen : public GameScreen {
public:
    explicit PauseScreen(Ent& parent);

private:
    void addButtons();
    void menu_onClick(const std::string& id);
    void showConfirm(std::string id, std::string_view textId);

    Menu menu_;
    std::shared_ptr<Confirm> confirm_;
};

}  // namespace kestrova
