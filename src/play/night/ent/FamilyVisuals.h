#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Geometry.h"

namespace kestrova {

class Db;
class Family;
class FamilyMember;
class Fill;
class Layout;
class Sprite;
class StoryState;
class Text;
class Visual;
struct ImagePart;

/// The sizes of the family picture. What stands in the footer shrinks on a phone.
struct FamilyVisualsDim {
    static constexpr int kFamilyStatusIconSize = 30;
    static constexpr int kMoodIconPaddingX = -2;

    explicit FamilyVisualsDim(double footerScale) : footerScale(footerScale) {}

    double footerScale;
    double tokenSize = 29 * footerScale;
    double apartmentClassWidth = 40 * footerScale;
    double apartmentClassHeight = 30 * footerScale;
    double upgradeWidth = 45 * footerScale;
    double upgradeHeight = 15 * footerScale;
    double passportWidth = 30 * footerScale;
    double passportHeight = 40 * footerScale;
};

/// The household at a glance: how each member fares, the flat, the tokens, the passports and the booth's upgrades.
/// It is built once, as visuals for the night report to draw.
class FamilyVisuals {
public:
    FamilyVisuals(const Db& db, const Layout& layout, const StoryState& storyState, const Family& family);

    /// In draw order.
    const std::vector<std::shared_ptr<Visual>>& visuals() const { return visuals_; }

    /// Makes room for a long report. The desktop has no divider.
    void hideTopDivider();

private:
    void placeAtSides(int numMembers);
    void placeAboveAndBelow(int numMembers, int numUpgrades);
    void placeFooter(int gap, int numUpgrades);

    std::shared_ptr<Fill> addDivider(double y);
    void addApartment(const std::string& apartmentClass);
    void addEmotions(int emotionFlags, Point center);
    void addStatusName(const FamilyMember& member, Point center);
    void addTokens(const Family& family);
    void addEmptyTokenSlot(int slot);
    void addPassports(const Family& family);
    void addUpgrades(const StoryState& storyState);
    Sprite& addSprite(ImagePart part, Point pos, double scale);
    Text& addLabel(const std::string& text);
    ImagePart squareFrame(const char* filename, int index) const;

    const Db& db_;
    const Layout& layout_;
    FamilyVisualsDim dim_;
    std::vector<std::shared_ptr<Visual>> visuals_;
    std::shared_ptr<Fill> topDividerFill_;

    Point familyCenter0_;
    Point familyStep_;
    Point tokensPos0_;
    Point tokensStep_;
    Point apartmentPos_;
    Point upgradesPos0_;
    Point upgradesStep_;
    Point passportPos_;
};

}  // namespace kestrova
