#pragma once

#include <memory>

#include "play/screen/GameScreen.h"

namespace kestrova {

class Day;
class Fill;
class Sprite;

/// The morning paper, above the button that goes to work.
class NewsScreen : public GameScreen {
public:
    NewsScreen(Ent& parent, std::shared_ptr<Day> day);

    const std::shared_ptr<Day>& day() const { return day_; }

    void update() override;

private:
    std::shared_ptr<Day> day_;
};

/// For a paper that had to be reduced: shows the part under a held finger at full size, above the finger.
class NewsScreenMagnifier : public Ent {
public:
    NewsScreenMagnifier(Ent& parent, std::shared_ptr<const Sprite> srcSprite);

    /// Invisible while nothing is held.
    const Sprite& magSprite() const { return *magSprite_; }

    void react(Input& input) override;
    void draw(Drawer& drawer) override;

private:
    void magnify(Point at);

    std::shared_ptr<const Sprite> srcSprite_;
    std::shared_ptr<Sprite> magSprite_;
    Point magSize_;
    std::shared_ptr<Fill> shadowFill_;
};

}  // namespace kestrova
