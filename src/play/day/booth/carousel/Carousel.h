#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ent/Ent.h"
#include "play/day/booth/carousel/CarouselNudge.h"
#include "play/day/booth/carousel/CarouselSlot.h"

namespace kestrova {

class CarouselUnfloater;
class DropRemote;
class Filer;
class HoverButton;
class InspectUi;
class KeyDesk;
class Rack;
class StampDesk;

/// Which tool is open: none, the stamp desk, the inspection, the drawer or the key desk. In the last state the player
/// may only watch the border.
enum class CarouselState { NORMAL, STAMPING, INSPECTING, FILING, UNLOCKING, BUSYWITHBORDER_OBSERVATIONONLY };

/// What the carousel needs of the booth. Only the inspection, the remote and the drawer may be null.
struct CarouselBoothElems {
    StampDesk* stampDesk = nullptr;
    InspectUi* inspectUi = nullptr;
    DropRemote* dropRemote = nullptr;
    Filer* filer = nullptr;
    KeyDesk* keyDesk = nullptr;
    std::function<bool()> checkHaveStampedSomething;
    std::function<bool()> checkHaveFloatingDeskItem;
    std::function<bool()> checkWillEnableActionButtonSoon;
    std::function<bool()> checkCurtainIsClosed;
};

/// The phone's desk: a strip of slots of which one is focused and centred. The player drags or flicks it sideways, and
/// swipes a paper up to hand it back. It also sees to it that only one of the booth's tools is open at a time.
///
/// Call `setRackAndUnfloater` and `setBoothElems` before the first paper is added. Queries for a paper give null when
/// there is none. Its easing is per frame, and tuned for 60 of them a second.
class Carousel : public Ent {
public:
    using Slots = std::vector<std::shared_ptr<CarouselSlot>>;

    explicit Carousel(Ent& parent);

    void setRackAndUnfloater(Rack& rack, CarouselUnfloater& unfloater);
    void setBoothElems(CarouselBoothElems boothElems) { boothElems_ = std::move(boothElems); }
    /// Lets a tool draw its switch into the rack's margin.
    void whenRackDraw(std::function<void(Drawer&)> drawListener);

    // Slots

    /// From left to right.
    const Slots& slots() const { return slots_; }
    int slotCount() const { return static_cast<int>(slots_.size()); }
    int focusSlotIndex() const { return focusSlotIndex_; }
    /// Null while the strip is empty.
    CarouselSlot* focusSlot() const { return slots_.empty() ? nullptr : slots_[focusSlotIndex_].get(); }

    /// Takes a paper in, unless it is here already.
    void add(DeskItem& deskItem, bool forceAnimateReveal = false);
    /// Lets the slots that were kept at the far end for the last traveller fall into line.
    void compact();
    /// An index out of range means the nearest slot.
    void slideToSlotIndex(int targetFocusSlotIndex);

    bool isFocusingOnDeskItem(const DeskItem& deskItem) const;
    bool isInTightStack(const DeskItem& deskItem) const;
    bool hasSlotAnimatingAppearance() const;
    std::shared_ptr<DeskItem> getHitDeskItem(Point atWorldPos) const;

    // Tools

    /// Follows from which tool is open.
    CarouselState state() const;
    /// Opens that state's tool and closes the others.
    void setState(CarouselState state);
    bool isInspecting() const { return state() == CarouselState::INSPECTING; }
    /// Opens the key desk when there are keys and the player is to act.
    void goBusyWithBorder(bool observationOnly);
    void hideHoverButtons();

    bool canStamp() const;
    /// The focused paper that takes stamps, once the strip is at rest.
    std::shared_ptr<DeskItem> getStampableDeskItem() const;
    /// Makes the strip spring back from where the stamp desk has left the paper.
    void endStamping(const DeskItem& stampingDeskItem, Point stampingDeskItemStartPos);
    /// Whether the stamp desk's pull ring is to hang over the focused paper, and where that paper's middle is.
    bool stampRingVisible() const { return stampRingVisible_; }
    double stampRingWorldX() const { return stampRingWorldX_; }

    bool canPinch() const;
    std::shared_ptr<DeskItem> pinch();
    void unpinch();

    // Touch

    const CarouselNudge& nudge() const { return nudge_; }
    bool isNudging() const { return nudge_.active() && nudge_.hasMovement(); }
    /// Sideways browsing for the inspection, which calls it in every frame. Gives the pointer over the strip, unless
    /// that has dragged it.
    Pointer* reactWhileInspecting(Input& input);

    // For the automated player and the tutorial

    bool autoIsAnimating() const;
    SwipeDir autoSwipeDirToFocusOnDeskItem(const DeskItem& deskItem) const;
    /// -1 when no slot holds it.
    int autoGetDeskItemFocusSlotIndex(const DeskItem& deskItem) const { return findSlotIndex(deskItem); }
    bool autoIsExplorable(const DeskItem& deskItem) const;
    std::optional<std::string> autoGetSentryError() const;
    StampDesk* tutorGetStampDesk() const { return boothElems_.stampDesk; }

    void update() override;
    void react(Input& input) override;
    double width() const override { return area_.w; }
    double height() const override { return area_.h; }

private:
    static constexpr double kLongAgo = -1000;

    void addHoverButtons();
    void updateHoverButtons(bool floating);
    void offerStampRing(double localX);
    void updateStampRing(bool floating);
    /// False while a tool keeps the strip still.
    bool followTools();

    double now() const;
    int findSlotIndex(const DeskItem& deskItem) const;
    int indexOf(const std::shared_ptr<CarouselSlot>& slot) const;
    void sortSlots();
    bool isSliding() const { return now() < slideTime1_; }
    void updateScroll();
    void layOutSlots();
    void removeSlot(int index);
    /// The scroll that centres the slot, or leans towards its neighbour while it is not of full size.
    double calcScroll(int slotIndex, int recurseCount = 0) const;
    int getScrollFallbackSlotIndex(int slotIndex) const;
    double getSlotTopY(double slotHeight) const;
    void playSoundSwish(bool multiple = false);

    /// How far the pull reveals a neighbour: from -1 for the previous slot to 1 for the next.
    double getPeekDeltaF() const;
    double getPeekTarget(double peek) const;
    bool hasNeighbor(int delta) const;
    void updatePeek();
    Pointer* getPointerOver(Input& input) const;
    Swipe* getSwipe(Input& input) const;
    /// True when the release has moved the focus, or meant to.
    bool followPointer(Pointer* pointer, bool allowVertical);
    bool applyPointerJustUp();
    int getPeekDeltaCommit() const;
    int fixPeekDeltaCommit(int delta) const;
    void applySwipe(Input& input, bool allowVerticalSwipes);

    /// Relative to the booth.
    Rect area_;
    CarouselBoothElems boothElems_;
    Rack* rack_ = nullptr;
    CarouselUnfloater* unfloater_ = nullptr;
    std::shared_ptr<HoverButton> giveHoverButton_;
    std::shared_ptr<HoverButton> hangHoverButton_;
    std::shared_ptr<HoverButton> confiscateHoverButton_;
    std::optional<CarouselState> appliedState_;

    Slots slots_;
    int focusSlotIndex_ = 0;
    /// Where the first slot begins.
    double scroll_ = 0;
    /// A slide always heads for the focused slot.
    double slideTime0_ = 0;
    double slideTime1_ = 0;
    double slideScroll0_ = 0;
    double swishSoundLastPlayTime_ = kLongAgo;

    CarouselNudge nudge_;
    double peekScrollOffset_ = 0;
    bool holdingTouch_ = false;
    std::weak_ptr<DeskItem> hitDeskItem_;
    double commitCancelledTime_ = kLongAgo;
    double peekedNextTime_ = kLongAgo;
    double peekedPrevTime_ = kLongAgo;

    bool stampRingVisible_ = false;
    double stampRingWorldX_ = 0;
    double stampRingHideUntilTime_ = 0;
};

}  // namespace kestrova
