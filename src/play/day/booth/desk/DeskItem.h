#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/ent/Ent.h"
#include "app/vis/Image.h"
#include "data/paper/DeskItemData.h"
#include "play/day/booth/desk/TouchDrag.h"

namespace kestrova {

class Carousel;
class Filer;
class Fill;
class Pointer;
class Sprite;
class TouchGlows;
class Visual;
struct DockPoint;
struct SoundsDef;
struct StashedBoothPaperState;

/// How a desk item leaves the booth when it is not handed back.
enum class Hide { OFFBOTTOM, TOFILER };

/// Whether a paper may go to the traveller. `YES_WAITING` is a yes for when another paper has finished going.
enum class Giveable { NO, YES_NOW, YES_WAITING };

enum class CarouselReactPointerResult { NONE, FOLLOWEDLINK };

/// The movable thing that shows one paper: closed on the counter, open on the desk, in the drawer or on the wall. It
/// knows how to arrive, be dragged and leave, and reports through its callbacks; what a move means is for others to
/// say.
///
/// All desk items of a booth are siblings whose parent sits at the booth's origin, so `pos` (the corner of the picture
/// now shown) and the layout's rectangles share one space, and child order is stacking order. Any callback may remove
/// the item from the tree.
class DeskItem final : public Ent {
public:
    using Visuals = std::vector<std::shared_ptr<Visual>>;

    /// The pointers may be null, and what they point to must last as long as the item is in use.
    struct Setup {
        std::string id = {};
        Filer* filer = nullptr;
        Reveal reveal = {};
        Hide hide = Hide::OFFBOTTOM;
        FilerType filerType = FilerType::NONE;
        const SoundsDef* soundsDef = nullptr;
        TouchGlows* touchGlows = nullptr;
        Carousel* carousel = nullptr;
        std::optional<Point> visaCenter = std::nullopt;
        bool canPinch = false;
        bool multitouchEnabled = false;
    };

    enum class Sound { DragStart, DragStop, Drop, ToTop };

    static constexpr Point kDefaultInnerShadowOffset{4, 4};

    /// Invisible until the owner has set its images and called `startRevealAnim`.
    DeskItem(Ent& parent, Setup setup);

    /// The id of the paper's definition.
    const std::string id;
    std::string idWithIndex;
    const Reveal reveal;
    const FilerType filerType;
    /// Only a paper that takes stamps has one.
    const std::optional<Point> visaCenter;
    const bool canPinch;
    bool visible = false;

    std::function<void(const Visual&)> onClick;
    std::function<bool(std::string_view visualName)> testHasLink;
    std::function<Giveable(DeskItem&)> testGiveable;
    std::function<void(DeskItem&)> whenGiven;
    std::function<void(DeskItem&, bool firstTime)> whenPutInFiler;
    std::function<void(DeskItem&, bool firstTime)> whenRemoveFromFiler;
    std::function<void(DeskItem&)> whenHidden;
    /// After every drag of an item that can hang on the wall.
    std::function<void(DeskItem&, bool mounted)> whenMounted;
    std::function<void(Point worldPos)> whenDoubleClicked;

    // State

    DeskItemState state() const { return state_; }
    /// None until the first reveal.
    std::optional<DeskItemPlacement> placement() const { return placement_; }
    /// Without a drawer, FILER means INNER.
    void setPlacement(DeskItemPlacement placement);

    bool isInFiler() const { return placement_ == DeskItemPlacement::FILER; }
    bool isOnDesk() const { return placement_ == DeskItemPlacement::INNER; }
    bool isOnWall() const { return placement_ == DeskItemPlacement::MOUNT; }
    bool isOnCounter() const { return placement_ == DeskItemPlacement::OUTER; }
    bool isHidden() const { return state_ == DeskItemState::HIDDEN; }
    bool isHiding() const { return state_ == DeskItemState::HIDING; }
    bool isGiving() const { return state_ == DeskItemState::GIVING; }
    bool wasGiven() const { return state_ == DeskItemState::GIVEN; }
    /// On the phone: it hangs in the window, waiting to be taken.
    bool isFloating() const { return carousel_ && isComingFromSlot() && animCountdown_ == 0; }
    bool isBlockingOtherGiving() const { return isGiving() && (!carousel_ || isControlledByCarousel()); }
    bool isControlledByCarousel() const { return controlledByCarouselCount_ > 0; }
    bool dragging() const { return dragging_; }
    bool wasDragged() const { return wasDragged_; }

    Giveable giveable() { return testGiveable ? testGiveable(*this) : Giveable::NO; }
    bool canGive() { return giveable() == Giveable::YES_NOW; }
    bool canHangOnWall() const { return mountSprite_ != nullptr; }
    bool canConfiscate() const { return filerType == FilerType::CANFILER; }
    bool isOnlyFiler() const { return filerType == FilerType::ONLYFILER; }
    bool hasCarousel() const { return carousel_ != nullptr; }
    bool hasDockPoint() const { return !carousel_ && dockPoint_; }
    /// The one pointer that may drag it, or none for any.
    std::optional<int> onlyPointerId() const { return multitouchEnabled_ ? std::nullopt : std::optional(0); }

    /// Plays one of the paper's own sounds, if it has it.
    void playSound(Sound sound);

    // Arriving and leaving

    /// `mountPos` is where an ONWALL item hangs.
    void startRevealAnim(std::optional<Point> mountPos = std::nullopt);
    /// Hands a floating item to the carousel. False for any other.
    bool unfloatIfPossible();
    void startHideAnim(std::optional<Hide> overrideHide = std::nullopt);
    /// Does nothing without a dock.
    void returnToDock();

    /// False, with nothing written, for an item that is on its way out.
    bool makeStash(StashedBoothPaperState& paperState) const;
    void restoreFromStash(const StashedBoothPaperState& paperState, std::optional<Point> mountPos);

    // Moving

    /// False when the item cannot be picked up now.
    bool startCustomDrag(Point mouseInWorld);
    void endCustomDrag();
    /// Keeps the item within the area of its placement.
    void clampPlacementPos();
    void commitToFiler();
    /// For an item that was made in the drawer: starts it from `startPos`, whence it slides to its slot.
    void initInFiler(Point startPos);
    /// An item in the drawer raises all that are there, the lowest on top.
    void moveDepthToTop();

    // Pictures

    void setOuterImage(ImagePtr outerImage);
    /// Drops the inner visuals, but not the ink. An odd shape is hit only where it is not transparent.
    void setInnerImage(ImagePtr innerImage, bool innerIsOddShape = false);
    void addInnerVisual(std::shared_ptr<Visual> innerVisual);
    void setFilerImage(ImagePtr filerImage);
    void addFilerVisual(std::shared_ptr<Visual> filerVisual);
    void setMountImage(ImagePtr mountImage);
    void setRackImage(ImagePtr rackImage);
    /// The thumbnail for the phone's rack; null elsewhere.
    const std::shared_ptr<Sprite>& rackSprite() const { return rackSprite_; }

    Point innerShadowOffset() const;
    void setInnerShadowOffset(Point offset);
    /// Of the open page, with its visuals and its ink.
    void setInnerVisualsLayer(int layer);
    /// False when the ink, whose corner is at `inkWorldPos`, misses the open page.
    bool applyStampInkToInner(const Image& inkImage, Point inkWorldPos);
    /// Call it after moving the item from outside.
    void updateClipRects();

    double innerWidth() const { return innerSize_.x; }
    double innerHeight() const { return innerSize_.y; }
    double filerHeight() const;

    // Hit tests

    /// False only over a transparent pixel of an odd-shaped open page.
    bool confirmHitTestPointVisible(Point stagePos) const;
    /// The visual meant at that point, else the page itself; null beside the page, or when it is not open.
    std::shared_ptr<Visual> getInnerVisualAt(Point worldPoint) const;
    /// Those at the point, topmost first, or without a point all of them; then the page itself. Empty beside the page,
    /// or when it is not open.
    Visuals getInnerVisualsAt(std::optional<Point> worldPoint) const;
    std::shared_ptr<Visual> getOuterVisualAt(std::optional<Point> worldPoint) const;
    bool innerCheckHit(Point worldPoint) const { return isOnDesk() && autoTestHit(worldPoint); }

    // For the carousel and the tools that hold a paper

    /// Suspends the item's own handling for its next two updates. Renew it every frame.
    void carouselSetControlledForOneFrame(bool showInnerShadow = false);
    bool carouselStartGivingIfPossible();
    bool carouselIsInner() const { return isOnDesk(); }
    void carouselSetPlacement(DeskItemPlacement placement, bool maintainCenter);
    /// Reports `whenMounted` as if the item were at `mountPos` already.
    void carouselSaveMountPos(Point mountPos);
    void carouselCommitToFiler();
    /// Lets a tap follow a link. Call it in every frame from the press to the release.
    CarouselReactPointerResult carouselReactPointer(const Pointer& pointer);
    bool carouselCheckHitLink(Point worldPoint) const;
    void carouselOpenFiler();
    /// A y at which the item hangs just above the open drawer.
    double carouselYAboveFiler() const;
    bool carouselGetPutInFilerOnce() const { return putInFilerOnce_; }

    // For the automated player and the tutorial

    bool autoTestHit(Point worldPoint) const;
    Point autoInnerSize() const { return innerSize_; }
    Point autoGetSizeForPlacement(DeskItemPlacement forPlacement) const;
    bool autoIsAnimating() const;
    std::shared_ptr<Image> autoRenderInnerVisualsToImage() const;
    Point autoUnclippedCenter() const { return worldPos() + size() * 0.5; }
    const Visuals& tutorGetInnerVisuals() const { return innerVisuals_; }

    void update() override;
    void react(Input& input) override;
    void draw(Drawer& drawer) override;
    /// Of the picture now shown.
    double width() const override { return size().x; }
    double height() const override { return size().y; }
    /// The part that can be grabbed.
    Rect worldRect() const override;

    /// Null for an entity of another kind.
    static DeskItem* from(Ent& ent) { return dynamic_cast<DeskItem*>(&ent); }

private:
    /// Calls a copy, because the callback may end its own life.
    template <class Callback, class... Args>
    static void fire(Callback callback, Args&&... args) {
        if (callback) callback(std::forward<Args>(args)...);
    }

    bool isComingFromSlot() const {
        return state_ == DeskItemState::REVEALING && reveal.kind == Reveal::Kind::FROMSLOT;
    }
    /// The y at which the closed paper rests on the counter.
    double outerFloorY() const;
    Point toParentSpace(Point worldPoint) const { return worldPoint - worldPos() + pos; }

    void updateGiving(double dt);
    void updateReturningToDock(double dt);
    void updateAtRest(double dt);
    void returnHome(double dt);
    void fallToCounter(double dt);
    void slideToFilerSlot();
    void glideOnDesk();
    void chooseCursor(Pointer& pointer) const;

    void updateCustomDrag();
    void dragTo(Point point);
    void carry(DeskItemPlacement placement, Point point);
    void dragOnCounter(Point point, bool mayGive);
    /// Ends the hold without any of the consequences of a drop.
    void letGo();
    void settleAfterDrag();
    bool isOverFiler(Point mouseInBooth) const;
    bool getDragIsCommitted(Point stagePos) const;
    bool wantMoveDepthToTopWhileDragging() const;
    void raiseFilerContents();
    /// True when there is a link at the point.
    bool glowLinkAt(Point worldPoint);
    void killTouchGlow();

    static void coordinateRevealFloating(Ent& deskItemsParent);
    /// Also for an item whose dock or drawer this booth lacks.
    void startInPlace();
    void startInFiler();
    void startFromSlot();
    double printTopY() const;
    void startPrint(double startY, double countdown);
    void startSpit();
    void animateReveal(double dt);
    void animateFloat(double dt);
    void animateFallFromSlot(double dt);
    void animatePrint(double dt);
    void animateFeed(double progress, double nextProgress);
    void animateTearOff(double progress, double nextProgress, double fromY, double toY);
    void animateSpit(double dt);
    void finishReveal();
    void animateHide(double dt);
    /// Both are true at the end.
    bool animateOffBottom(double dt);
    bool animateToFiler();

    /// Null without a placement.
    const Sprite* spriteFor(std::optional<DeskItemPlacement> placement) const;
    Point size() const;
    void setPlacementKeepingCenter(DeskItemPlacement placement);
    void clip(Visual& visual, const Rect& bounds) const;
    void clipOuter();
    bool hits(const Visual& visual, Point localPoint) const;
    bool isLink(const Visual* visual) const;

    Filer* filer_;
    TouchGlows* touchGlows_;
    Carousel* carousel_;
    const SoundsDef* soundsDef_;
    const DockPoint* dockPoint_ = nullptr;
    bool multitouchEnabled_;

    DeskItemState state_ = DeskItemState::NORMAL;
    std::optional<DeskItemPlacement> placement_;
    Hide hide_;
    /// The seconds left of the reveal.
    double animCountdown_ = 0;
    bool waitingToSpitFromRight_ = false;
    /// The speed of whichever fall or slide is under way.
    double dropVel_ = 0;

    std::shared_ptr<Sprite> innerShadowSprite_;
    std::shared_ptr<Sprite> innerSprite_;
    std::shared_ptr<Sprite> outerSprite_;
    std::shared_ptr<Sprite> filerSprite_;
    std::shared_ptr<Sprite> giveIconSprite_;
    /// These four are null until they are needed.
    std::shared_ptr<Sprite> mountSprite_;
    std::shared_ptr<Sprite> rackSprite_;
    std::shared_ptr<Sprite> innerStampInkSprite_;
    std::shared_ptr<Fill> debugHitRectFill_;
    std::shared_ptr<Image> innerStampInk_;
    Visuals innerVisuals_;
    Visuals filerVisuals_;
    Point outerSize_{10, 10};
    Point innerSize_{10, 10};
    bool innerIsOddShape_ = false;

    bool dragging_ = false;
    bool draggingMoved_ = false;
    bool wasDragged_ = false;
    Point dragStartOffset_;
    Point dragStartStagePos_;
    Point dragCurStagePos_;
    double dragStartTime_ = 0;
    std::optional<DeskItemPlacement> dragStartPlacement_;
    TouchDrag touchDrag_;
    std::optional<int> touchGlowId_;

    /// Relative to the drawer.
    Point posInFiler_{0, 20};
    bool putInFilerOnce_ = false;
    bool removedFromFilerOnce_ = false;

    int controlledByCarouselCount_ = 0;
    bool controlledByCarouselShowInnerShadow_ = false;
    /// The frames for which a tap on a link stays armed.
    int carouselReactPointerCount_ = 0;
};

}  // namespace kestrova
