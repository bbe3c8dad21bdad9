/*
 * Builds the still pictures of the report: the family with its moods, the apartment, tokens,
 * passports and upgrades. The constructor works in two passes. First it picks one of two
 * arrangements by the screen's shape, which sets start positions and steps; then the add methods
 * read these and append sprites and labels to visuals_. Nothing is drawn here: the caller takes
 * the list, and can hide the top divider later because the visuals are shared.
 */
#include "play/night/ent/FamilyVisuals.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <string_view>

#include "app/ArrayUtil.h"
#include "app/Num.h"
#include "app/StringUtil.h"
#include "app/plat/Layout.h"
#include "app/vis/Fill.h"
#include "app/vis/Sprite.h"
#include "app/vis/Text.h"
#include "data/Db.h"
#include "data/Res.h"
#include "play/StoryState.h"
#include "play/night/Family.h"

namespace kestrova {
namespace {

constexpr Pixel kFamilyStatusColor = 0xFF556855;
constexpr Pixel kHollmarkFamilyStatusColor = 0xFF8A0C0C;
constexpr int kExtrasHeight = 55;
// The row keeps room for seven tokens, however many are owned.
constexpr int kNumTokenSlots = 7;
constexpr int kIconSize = FamilyVisualsDim::kFamilyStatusIconSize;
constexpr double kPhoneScale = 2.0 / 3;

// The frames of the three strips, in order. That of the upgrades has an empty one before these.
constexpr auto kImageTokenIds = std::to_array<std::string_view>(
    {"Empty", "Hollmark", "UnitedPalvane", "Sadrin", "Dunmarsk", "Vesk", "Trevany", "Kalvoria"});
constexpr auto kImageApartmentClasses = std::to_array<std::string_view>({"C8", "C7", "C6", "C5"});
constexpr std::array kImageUpgrades{Upgrade::INSPECT_HOTKEY, Upgrade::STAMPBAR_HOTKEY, Upgrade::RULEBOOK_TABS,
                                    Upgrade::INSPECT_DOUBLECLICK, Upgrade::BOOTH_MULTITOUCH};

/// The area over which one member's icons are spread, and their scale.
struct Spread {
    Point size;
    double scale = 1;
};

// A single icon keeps its full size on every screen. On a thin one, three icons share a box 8
// wider than an icon and 33 high, at two thirds scale. On a wide portrait one the row is held to
// the column less 10, so in columns of 70 it closes up to at most 60.
Spread spreadIcons(Shape shape, int count, double columnWidth) {
    if (count < 2) return {Point(kIconSize, kIconSize)};
    if (shape == Shape::PORTRAIT_THIN) return {Point(kIconSize + 4 * (count - 1), count == 2 ? 32 : 33), kPhoneScale};

    const double width = kIconSize * count + FamilyVisualsDim::kMoodIconPaddingX * (count - 1);
    return {Point(shape == Shape::PORTRAIT_WIDE ? std::min(width, columnWidth - 10) : width, kIconSize)};
}

}  // namespace

// Placement must come first, since the add methods read the positions it sets. Member i stands i
// steps from the first centre, down a column in landscape and along a row otherwise.
FamilyVisuals::FamilyVisuals(const Db& db, const Layout& layout, const StoryState& storyState, const Family& family)
    : db_(db), layout_(layout), dim_(layout.shape == Shape::PORTRAIT_THIN ? kPhoneScale : 1) {
    const int numMembers = static_cast<int>(family.members().size());
    if (layout.shape == Shape::LANDSCAPE) {
        placeAtSides(numMembers);
    } else {
        placeAboveAndBelow(numMembers, static_cast<int>(StoryState::getValidUpgrades(storyState.upgradeSet()).size()));
    }

    addApartment(family.apartmentClass());
    for (int i = 0; i < numMembers; ++i) {
        const Point center = familyCenter0_ + familyStep_ * i;
        addEmotions(family.members()[i].emotionFlags(), center);
        addStatusName(family.members()[i], center);
    }
    addTokens(family);
    addPassports(family);
    addUpgrades(storyState);
}

void FamilyVisuals::hideTopDivider() {
    // In landscape no divider is made and the pointer is null.
    if (topDividerFill_) topDividerFill_->visible = false;
}

void FamilyVisuals::placeAtSides(int numMembers) {
    constexpr double kColumnX = 520;
    familyStep_ = {0, 43};
    familyCenter0_ =
        Point(kColumnX, (layout_.kPixelHeight - familyStep_.y * (numMembers - 1) - kIconSize) / 2).floored();
    apartmentPos_ = Point(kColumnX - dim_.apartmentClassWidth / 2, 9).floored();
    tokensPos0_ = {25, 60};
    tokensStep_ = {0, dim_.tokenSize + 2};
    upgradesPos0_ = {69, 205};
    upgradesStep_ = {0, dim_.upgradeHeight + 3};
    passportPos_ = {76, 158};
}

void FamilyVisuals::placeAboveAndBelow(int numMembers, int numUpgrades) {
    const bool thin = layout_.shape == Shape::PORTRAIT_THIN;
    familyStep_ = Point(thin ? 40 : 70, 0);
    // Centres the row: four members 70 apart span 210, so on a width of 300 the first stands at
    // 45.
    familyCenter0_.x = std::floor((layout_.kPixelWidth - familyStep_.x * (numMembers - 1)) / 2);
    familyCenter0_.y = layout_.fromPortY(thin ? 66 : 63);

    const int gap = thin ? 8 : layout_.fromPortX(5);
    // On a thin screen the step is 10 less than a token, so neighbours overlap. It must be set
    // before placeFooter, which works out the row's width from it.
    tokensStep_ = {dim_.tokenSize + (thin ? -10 : gap), 0};
    placeFooter(gap, numUpgrades);

    if (thin) {
        const int namesHeight = 2 * db_.fontLib.get("regular")->lineHeight();
        topDividerFill_ = addDivider(familyCenter0_.y + kIconSize / 2 + namesHeight + 4);
    } else {
        topDividerFill_ = addDivider(layout_.fromPortY(105));
        addDivider(layout_.kPixelHeight - kExtrasHeight);
    }
}

void FamilyVisuals::placeFooter(int gap, int numUpgrades) {
    const double rowY = std::floor(layout_.kPixelHeight - kExtrasHeight / 2.0);
    const auto topOf = [rowY](double height) { return std::floor(rowY - height / 2); };
    const double tokensWidth = (kNumTokenSlots - 1) * tokensStep_.x + dim_.tokenSize;
    const double upgradesHeight = numUpgrades * dim_.upgradeHeight + gap * (numUpgrades - 1);
    // Four parts need three gaps; the two extra ones in the total move the row one gap to the
    // left, 8 on a thin screen. The passport count is written to the right of the cover and is not
    // part of this sum.
    const double total = dim_.apartmentClassWidth + tokensWidth + dim_.upgradeWidth + dim_.passportWidth + 5 * gap;

    apartmentPos_ = {std::floor((layout_.kPixelWidth - total) / 2), topOf(dim_.apartmentClassHeight)};
    tokensPos0_ = {apartmentPos_.x + dim_.apartmentClassWidth + gap, topOf(dim_.tokenSize)};
    upgradesPos0_ = {tokensPos0_.x + tokensWidth + gap, topOf(upgradesHeight)};
    upgradesStep_ = {0, dim_.upgradeHeight + gap};
    passportPos_ = {upgradesPos0_.x + dim_.upgradeWidth + gap, topOf(dim_.passportHeight)};
}

std::shared_ptr<Fill> FamilyVisuals::addDivider(double y) {
    auto divider = std::make_shared<Fill>(Color::fromUInt(kFamilyStatusColor), layout_.kPixelWidth, 1);
    divider->setY(y);
    visuals_.push_back(divider);
    return divider;
}

void FamilyVisuals::addApartment(const std::string& apartmentClass) {
    const ImagePtr strip = db_.res.getImage("assets/ApartmentClass.png");
    // A class missing from the list takes the first frame.
    const int frame = std::max(0, ArrayUtil::indexOf(kImageApartmentClasses, apartmentClass));
    const int width = strip->width() / static_cast<int>(kImageApartmentClasses.size());
    addSprite({strip, Rect(frame * width, 0, width, strip->height())}, apartmentPos_, dim_.footerScale);
}

void FamilyVisuals::addEmotions(int emotionFlags, Point center) {
    const int count = std::popcount(static_cast<unsigned>(emotionFlags));
    const Spread spread = spreadIcons(layout_.shape, count, familyStep_.x);
    // The slack is what the box has beyond one icon. Shared out over count - 1 steps, it puts the
    // last icon against the far edge; where the box is also higher than an icon, the icons run on
    // a slant. Fewer than two icons need no step, which avoids a division by zero.
    const Point slack = spread.size - Point(kIconSize, kIconSize) * spread.scale;
    const Point step = count < 2 ? Point() : Point(slack.x / (count - 1), slack.y / (count - 1));

    // Bits are tried in the order of the strip's frames until as many icons are placed as bits
    // were counted, so every set bit must belong to an emotion.
    for (int frame = 0, placed = 0; placed < count; ++frame) {
        if (!(emotionFlags & emotionBit(static_cast<Emotion>(frame)))) continue;
        const Point pos = (center - spread.size * 0.5 + step * placed++).floored();
        addSprite(squareFrame("assets/Emotions.png", frame), pos, spread.scale);
    }
}

void FamilyVisuals::addStatusName(const FamilyMember& member, Point center) {
    Text& name = addLabel(member.statusName);
    name.setAlign(Text::Align::CENTER);
    name.setWordWrap(true);
    name.setMultiLine(true);
    name.setFixedWidth(Num::toInt(familyStep_.x));
    name.setX(std::floor(center.x - name.width() / 2));
    name.setCapY(std::floor(center.y + kIconSize / 2));
}

void FamilyVisuals::addTokens(const Family& family) {
    const std::vector<std::string> order = StringUtil::split(db_.factLib.getMiscAttribute("tokenOrder"), " ");
    std::vector<std::string> ids = family.tokenIds();
    ids.insert(ids.end(), family.daySummary().tokenIds.begin(), family.daySummary().tokenIds.end());
    // A token needs both a frame and a slot, so an id missing from either list is dropped before
    // its indexes are looked up.
    std::erase_if(ids, [&order](const std::string& id) {
        return !ArrayUtil::contains(kImageTokenIds, id) || !ArrayUtil::contains(order, id);
    });

    for (int slot = 0; slot < kNumTokenSlots; ++slot) {
        if (slot >= std::ssize(order) || !ArrayUtil::contains(ids, order[slot])) addEmptyTokenSlot(slot);
    }
    // The slot comes from tokenOrder and the frame from kImageTokenIds: if Vesk is third in the
    // order, it gets slot 2 and frame 5.
    for (const std::string& id : ids) {
        addSprite(squareFrame("assets/Tokens.png", ArrayUtil::indexOf(kImageTokenIds, id)),
                  tokensPos0_ + tokensStep_ * ArrayUtil::indexOf(order, id), dim_.footerScale);
    }
}

void FamilyVisuals::addEmptyTokenSlot(int slot) {
    Sprite& sprite = addSprite(squareFrame("assets/Tokens.png", 0), tokensPos0_ + tokensStep_ * slot, dim_.footerScale);
    const double overlap = sprite.width() - tokensStep_.x;
    // Tokens in a column have no step in x, and those that do not overlap need no clipping.
    if (tokensStep_.x <= 0 || overlap <= 0) return;

    // Neighbours meet in the middle of their overlap, so that their outlines do not cross.
    const Rect whole = sprite.hitRect();
    // With an overlap of 10 an inner slot loses 5 on either side; the first and the last keep
    // their outer edge.
    sprite.setClip(Rect::bounds(whole.x + (slot == 0 ? 0 : overlap / 2), whole.y,
                                whole.r() - (slot == kNumTokenSlots - 1 ? 0 : overlap / 2), whole.b()));
}

void FamilyVisuals::addPassports(const Family& family) {
    const bool home = family.haveFamilyPassports();
    // The family's own passports count one for each living member and go before the escape
    // passports. A count of zero leaves an empty frame in their place.
    const int count = home ? family.getNumMembersAlive() : family.numEscapePassports();
    if (count <= 0) {
        addSprite(db_.res.getImage("assets/NightPassportFrame.png"), passportPos_, dim_.footerScale);
        return;
    }

    const char* filename = home ? "assets/papers/PassportOuterKalvoria.png" : "assets/papers/PassportOuterHollmark.png";
    // The rectangle is taken after placing and scaling, because the count stands just right of the
    // cover, level with its lower edge.
    const Rect cover = addSprite(db_.res.getImage(filename), passportPos_, dim_.footerScale / 2).hitRect();
    Text& label = addLabel("x" + std::to_string(count));
    if (!home) label.setColor(kHollmarkFamilyStatusColor);
    label.pos = Point(cover.r() + 1, cover.b() - label.height()).floored();
}

void FamilyVisuals::addUpgrades(const StoryState& storyState) {
    const ImagePtr strip = db_.res.getImage("assets/Upgrades.png");
    // The strip has six frames for five upgrades. RULEBOOK_TABS, at index 2, shows frame 3 when
    // owned; a valid upgrade that is not owned shows frame 0 and still takes a slot.
    const int height = strip->height() / static_cast<int>(kImageUpgrades.size() + 1);
    int slot = 0;
    for (Upgrade upgrade : StoryState::getValidUpgrades(storyState.upgradeSet())) {
        const int frame = storyState.hasUpgrade(upgrade) ? ArrayUtil::indexOf(kImageUpgrades, upgrade) + 1 : 0;
        addSprite({strip, Rect(0, frame * height, strip->width(), height)},
                  (upgradesPos0_ + upgradesStep_ * slot++).floored(), dim_.footerScale);
    }
}

// The reference outlives this call because visuals_ shares ownership of the sprite.
Sprite& FamilyVisuals::addSprite(ImagePart part, Point pos, double scale) {
    const auto sprite = std::make_shared<Sprite>(std::move(part));
    sprite->pos = pos;
    sprite->setScale(scale);
    visuals_.push_back(sprite);
    return *sprite;
}

Text& FamilyVisuals::addLabel(const std::string& text) {
    const auto label = std::make_shared<Text>(db_.fontLib.get("regular"));
    label->setColor(kFamilyStatusColor);
    label->setText(text);
    visuals_.push_back(label);
    return *label;
}

ImagePart FamilyVisuals::squareFrame(const char* filename, int index) const {
    const ImagePtr strip = db_.res.getImage(filename);
    // The frames are squares stacked downwards: in a strip 20 wide, index 3 starts at y 60.
    const int size = strip->width();
    return {strip, Rect(0, index * size, size, size)};
}

}  // namespace kestrova
