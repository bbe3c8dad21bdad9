#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Stater.h"
#include "app/ent/Ent.h"
#include "app/ent/Pointer.h"

namespace kestrova {

class DeskItem;
class Sprite;

/// A rifle in its locked rack at the right edge of the screen. Its key, dropped on the lock, slides it out; a click
/// then takes it up, and a click on the lock tucks the rack away or brings it back.
class RifleButton : public Ent {
public:
    enum class State { OFF, LOCKED, UNLOCKING, UNLOCKED, DOCKED };

    /// The suffix, "Tranq" or "Kill", names its pictures and its key.
    RifleButton(Ent& parent, const std::string& assetSuffix, std::string soundId, int numBullets);

    /// Only for a rifle that is unlocked and not yet selected.
    std::function<void(RifleButton&)> whenClick;
    const bool isTranq;
    const std::string soundId;
    /// The path that a figure takes when this rifle hits it.
    const std::string shotAnim;
    const std::string keyDeskItemId;
    const Cursor scopeCursor;

    State state() const;
    void setState(State state);
    bool selected() const { return selected_; }
    void setSelected(bool selected);
    int numBullets() const { return numBullets_; }
    void setNumBullets(int numBullets);
    /// For this frame and the next.
    void ignoreInputForOneFrame();

    const Sprite& lockInsertedKeySprite() const { return *lockInsertedKeySprite_; }
    const Sprite& rifleNormalSprite() const { return *rifleNormalSprite_; }
    /// Where to drop the key, and where to click to take the rifle up.
    Point autoGetLockWorldPos() const;
    Point autoGetRifleWorldPos() const;

    void update() override;
    void react(Input& input) override;
    void draw(Drawer& drawer) override;
    double width() const override;
    double height() const override;

private:
    void buildPictures(const std::string& assetSuffix, int numBullets);
    void addStates();
    double unlockedX() const;
    void selected_tween(double t);
    void reactToKey(Input& input);
    void showKeyInLock(DeskItem& key, bool inserted);
    bool pressed(Input& input, const Sprite& sprite);

    Stater stater_;
    bool selected_ = false;
    int numBullets_ = 0;
    double lockWidth_ = 0;
    /// Stays set once the key has been turned.
    bool keyIsInLock_ = false;
    int ignoreInputUntilFrame_ = 0;

    std::shared_ptr<Sprite> rifleNormalSprite_;
    std::shared_ptr<Sprite> rifleSelectSprite_;
    std::shared_ptr<Sprite> lockNoKeySprite_;
    std::shared_ptr<Sprite> lockInsertedKeySprite_;
    std::shared_ptr<Sprite> lockTurnedKeySprite_;
    std::vector<std::shared_ptr<Sprite>> bulletSprites_;
    std::vector<std::shared_ptr<Sprite>> visuals_;
};

}  // namespace kestrova
