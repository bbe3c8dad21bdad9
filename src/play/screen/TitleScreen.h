#pragma once

#include <memory>
#include <string>

#include "app/ent/SoakTapper.h"
#include "play/screen/GameScreen.h"
#include "play/ui/Menu.h"

namespace kestrova {

class Lang;
class Music;
class UnlockConfirm;
struct Platform;

/// The main menu. The first one of a launch rises into place in time with the song; after that the logo bobs to it.
class TitleScreen : public GameScreen {
public:
    static inline int numInstancesCreated = 0;

    TitleScreen(Ent& parent, const Music& music, const Platform& platform);

    /// The page that tells whether there is a newer version.
    static std::string downloadUrl(const Lang& lang, const Platform& platform);

    /// While it rises, a press only finishes the rise.
    bool rising() const { return rising_; }

    void update() override;
    void react(Input& input) override;
    void draw(Drawer& drawer) override;

private:
    void addFooter();
    void addVersionButton();
    void rise(double steps);
    void settle(double logoOffset);
    void menu_onClick(const std::string& id);
    void openEndless();
    void unlockConfirm_onDone(bool unlocked);

    const Music& music_;
    const Platform& platform_;
    bool rising_;
    bool skipped_ = false;
    /// Holds the buttons, and carries the logo along.
    std::shared_ptr<Ent> container_;
    Menu menu_;
    std::shared_ptr<Sprite> titleSprite_;
    std::shared_ptr<Button> quitButton_;
    std::shared_ptr<UnlockConfirm> unlockConfirm_;
    SoakTapper soakTapper_;
};

}  // namespace kestrova
