#pragma once

#include <memory>
#include <string_view>

#include "app/Stater.h"
#include "app/ent/Ent.h"
#include "app/vis/Sprite.h"

namespace kestrova {

class Res;

/// The picture of an achievement just won. It drops in at the top right of the screen, stays a few seconds, slides away
/// and removes itself. Popups that overlap in time take turns at two places side by side.
class AchievementPopup : public Ent {
public:
    static void show(Ent& parent, const Res& res, std::string_view achievementId);

    AchievementPopup(Ent& parent, ImagePtr image);

    void update() override;
    void draw(Drawer& drawer) override;

private:
    int chooseSlot() const;

    std::shared_ptr<Sprite> sprite_;
    double createTime_;
    /// 0 is the place further right.
    int slotIndex_;
    Stater stater_;
};

}  // namespace kestrova
