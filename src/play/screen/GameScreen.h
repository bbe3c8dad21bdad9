#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ent/Ent.h"
#include "app/vis/Text.h"

namespace kestrova {

class Button;
class Menu;
class ScreenShake;
struct StashedGame;

/// The base of every screen: what the game asks of each, and the furniture that many of them share.
class GameScreen : public Ent {
public:
    explicit GameScreen(Ent& parent);

    /// The standard button of menus and dialogs.
    static std::shared_ptr<Button> makePushButton(Ent& parent, std::string_view text,
                                                  Text::Align align = Text::Align::CENTER, bool red = false);
    /// Shakes the screen that `ent` is on, if any. The magnitude is in pixels.
    static void shake(Ent& ent, double duration, double magnitude);

    /// Started when the screen becomes current. With none, the music fades out.
    std::optional<std::string> songId;
    /// Drawn by the screen itself, beneath its children.
    std::vector<std::shared_ptr<Visual>> visuals;

    /// Takes up an interrupted day where it was left. False when this screen cannot.
    virtual bool restoreFromStash(const StashedGame& stashedGame);

    virtual bool canPause() const { return canPause_; }
    /// Lets Escape pause the game, and adds a pause button on the layouts that show one.
    void enablePause(bool blackColor = false);
    /// Null where there is none.
    const std::shared_ptr<Button>& pauseButton() const { return pauseButton_; }

    /// Adds the ornament at the top of the screen, with the title, if any, on its lower edge. Gives the y below them.
    double addHeader(std::string_view title);
    /// Adds the link buttons "web" and "twitter" to the top corners. Their clicks go to the menu's handler.
    void addMediaButtons(Menu& menu);

    void draw(Drawer& drawer) override;

protected:
    /// Adds to `visuals`, in the middle of the canvas's width.
    void addCentered(std::shared_ptr<Visual> visual, double y);
    /// The menu handler of a screen that has only the link buttons and "back", which leads to the title.
    void followLinkOrGoBack(std::string_view id) const;

private:
    std::shared_ptr<ScreenShake> screenShake_;
    std::shared_ptr<Button> pauseButton_;
    bool canPause_ = false;
};

}  // namespace kestrova
