#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/vis/Image.h"
#include "data/facts/FactGroup.h"
#include "data/facts/StampApproval.h"
#include "play/night/Budget.h"
#include "test/autoplay/DeskItemDrag.h"
#include "test/autoplay/Playthrough.h"
#include "test/autoplay/ScreenClass.h"
#include "test/autoplay/WallTime.h"

namespace kestrova {

class Booth;
class Bootstrap;
class Border;
class BudgetEnt;
class Button;
class Carousel;
class Day;
class DeskItemIter;
class GameScreen;
class InspectUi;
class IStampBar;
class Layout;
class Paper;
class Pattern;
class Pincher;
class RifleButton;
class SpeechChat;
class Stamp;
class StoryState;
class Traveler;
class Trunk;
enum class EngineAction;
struct AutoSnipeTarget;
struct Inspectable;

/// How far a paper has been read: it is paged to its end, and then back to its beginning.
enum class ExploreState { FORWARD, BACKWARD, DONE };

/// By the id with index of each desk item.
using PageExploreHistory = std::map<std::string, ExploreState, std::less<>>;

/// The automated player's window on the running game, for one playthrough. It says what is on screen and where to click
/// or drag next, and changes nothing in the game except through its four skips.
///
/// A task is done one gesture at a time: ask, play the answer, wait until the scene is still, and ask again until the
/// answer is none. Whatever is absent, such as the booth on another screen, gives false, 0, none or null. Nothing in
/// the tree is held between calls, and pointers are good only until the game's next update.
class AutoEnv {
public:
    using NextDrag = std::optional<DeskItemDrag>;

    /// The gap between parked papers, things on the wall, and the desk's edge.
    static constexpr int kDeskItemSpacing = 4;

    struct ParkingSpot {
        DeskItemPlacement placement;
        /// In world coordinates.
        Rect rect;
    };

    AutoEnv(Bootstrap& bootstrap, AutoRoute autoRoute);

    const Layout& layout;
    const AutoRoute autoRoute;

    // The scene

    Trunk& trunk() const;
    GameScreen* gameScreen() const;
    Booth* booth() const;
    Border* border() const;
    Carousel* carousel() const;
    /// Whether the layout is the phone's, on any screen.
    bool hasCarousel() const;
    SpeechChat* getSpeechChatEnt() const;

    std::optional<ScreenClass> getCurGameScreenClass() const;
    /// The screen shown now, held weakly, so that `isShowing` can tell later whether it has gone.
    std::weak_ptr<const GameScreen> getCurGameScreen() const;
    bool isShowing(const std::weak_ptr<const GameScreen>& screen) const;
    /// Throws when another is shown.
    void confirmOnGameScreen(ScreenClass screenClass) const;
    /// Both are null except on the news, day and night screens.
    Day* getDay() const;
    StoryState* getStoryState() const;
    int getDayId() const;
    const Node* getRouteTabNode(std::string_view id) const { return autoRoute.getTabNode(id); }
    EndReport getEndReport() const;

    // Snapshots and skips

    int getStashGeneration() const;
    bool hasStash() const;
    std::vector<std::string> getEndIds() const;
    void restoreFromStash();
    void skipToDay(int dayId);
    void skipToTraveler(const std::string& travelerId);
    void skipToEnd(const std::string& endId);

    // The booth and its traveller

    bool hasBooth() const { return booth() != nullptr; }
    /// Counted from 1 each day.
    int getTravelerNum() const;
    const Traveler* getTraveler() const;
    std::string_view getTravelerId() const;
    bool hasErrors() const;
    bool isBoothWorking() const;
    bool isBoothEmpty() const;
    bool isBoothReadyForNextTraveler() const;
    bool isBusyWithBorder() const;
    /// Whether anything in the booth is still moving or being said.
    bool isBoothWaitingOnSomething() const;
    static bool isSomeEntWaiting(const Ent& parent);
    bool hasTutor() const;
    std::optional<std::vector<InputAction>> getTutorActions() const;

    // Buttons and named entities

    Button* findButton(std::string_view buttonId) const;
    /// Whether it is active and reacts. It may still be invisible.
    bool hasButton(std::string_view buttonId) const;
    bool isButtonOnscreen(std::string_view buttonId, bool wantEntirelyOnscreen = true) const;
    std::optional<Point> getButtonCenter(std::string_view buttonId) const;
    std::optional<Point> getEntWorldPos(std::string_view entName) const;
    /// Throws for an entity without area.
    std::optional<Rect> getEntWorldRect(std::string_view entName, bool clipAgainstScreen = true) const;

    // Finding desk items. Lists run from the bottom of the pile to its top.

    std::vector<DeskItem*> getAllDeskItems() const;
    std::vector<DeskItem*> getNewDeskItems(std::span<DeskItem* const> oldDeskItems) const;
    bool hasNewDeskItems(std::span<DeskItem* const> old) const { return !getNewDeskItems(old).empty(); }
    /// By id with index.
    DeskItem* findDeskItemWithId(std::string_view deskItemId) const;
    bool hasDeskItemWithId(std::string_view deskItemId) const { return findDeskItemWithId(deskItemId) != nullptr; }
    std::vector<DeskItem*> findDeskItemsWithIdRegex(const Pattern& paperIdEReg) const;
    DeskItem* getDeskItemAtHitPos(Point worldPos) const;
    ImagePtr getDeskItemInnerImage(const DeskItem* deskItem) const;

    // Tidying

    bool getDeskItemParkingSpotIsOnWall(const DeskItem& deskItem) const;
    /// Relative to the first place on the wall.
    Point getDeskItemWallMountPos(std::string_view paperDefId) const;
    /// A paper that neither hangs nor docks parks at the nearer end of the counter, or when switched at the farther.
    ParkingSpot getDeskItemParkingSpot(const DeskItem& deskItem, bool switchCounterSides = false) const;
    static bool isWallMountedDeskItemInParkingSpot(const DeskItem& deskItem, const Rect& parkingSpotRect);
    NextDrag getNextDeskItemCleanupDrag() const;

    // Moving papers. On the phone, exposing a paper or moving it onto the desk means bringing it into focus.

    /// Clears away what covers the place at which the item would be grabbed.
    NextDrag getDeskItemExposureDrag(const DeskItem* deskItem) const;
    NextDrag getDeskItemPointExposureDrag(const DeskItem* deskItem, Point point) const;
    NextDrag getDeskItemExposeAndClickAt(const DeskItem* deskItem, std::optional<Point> point) const;
    NextDrag getDeskItemMoveToInnerDrag(const DeskItem* deskItem, Point targetTL,
                                        bool includeExposureDrag = true) const;
    /// The topmost that the traveller would take, other than the paper with that id.
    DeskItem* getNextGiveableDeskItem(std::string_view exceptDeskItemId = {}) const;
    /// Hands it to the traveller.
    NextDrag getDeskItemDragToFace(DeskItem* deskItem) const;

    // The carousel

    Pincher* getPincher() const;
    bool getDeskItemIsInPincher(const DeskItem* deskItem) const;
    NextDrag carouselGetDeskItemFocusDrag(const DeskItem* deskItem) const;
    bool carouselHasFloatingDeskItems() const;
    NextDrag carouselGetNextDeskItemUnfloatClick() const;

    // Pages and links

    int getDeskItemRawPageIndex(const DeskItem* deskItem) const;
    /// These two count only the pages that exist today.
    int getDeskItemSequentialPageIndex(const DeskItem* deskItem) const;
    int getDeskItemSequentialPageCount(const DeskItem* deskItem) const;
    std::optional<Point> getDeskItemNavLinkCenter(const DeskItem* deskItem, bool next);
    /// A different point of the link at each call, so that quick clicks never make a double click.
    std::optional<Point> getDeskItemLinkCenter(const DeskItem* deskItem, std::string_view link);
    /// Reads every paper, and notes in the history how far it has come.
    NextDrag getNextExploreDrag(PageExploreHistory& pageExploreHistory);
    /// Takes over what was read of the papers that outlast their traveller.
    void mergeStayingPageExploreHistory(PageExploreHistory& initialPageHistory,
                                        const PageExploreHistory& travelerPageHistory) const;
    /// None once the paper or the link has gone.
    NextDrag getNextFollowLinkDrag(std::string_view deskItemId, std::string_view link);
    NextDrag getNextPoisonDrag();

    // Inspection

    bool canInspect() const { return inspectUi() != nullptr; }
    bool isInspectUiOpen() const;
    std::optional<Point> getInspectButtonCenter() const;
    bool isInterrogateButtonVisible() const;
    std::optional<Point> getInterrogateButtonCenter() const;
    std::optional<CorrelationPair> getErrorInspectNextPair(std::span<const CorrelationPair> interrogatedPairs) const;
    /// Leads towards both facts being selected.
    NextDrag getNextInspectDrag(const CorrelationPair& factPathPair);
    /// Selects a spot that shows either fact. A guid of 0 allows any holder.
    NextDrag getNextInspectableClick(std::string_view factPathL, std::optional<std::string_view> factPathR = {},
                                     uint32_t onlyWithHoldingEntGuid = 0) const;

    // Stamps, actions and the drawer

    IStampBar* getStampBar() const;
    /// Throws for NONE.
    Stamp* findStamp(StampApprovalKind approvalKind) const;
    NextDrag getStampBarToggleDrag(bool open) const;
    NextDrag getDeskItemDragUnderStamp(const DeskItem* deskItem, StampApprovalKind approvalKind) const;
    std::optional<Point> getStampClickPos(StampApprovalKind approvalKind) const;
    /// The topmost that still lacks a decision.
    DeskItem* getNextStampableDeskItem() const;
    bool getNeedsDenialReason() const;

    bool isEngineActionEnabled(EngineAction action) const;
    NextDrag getNextEngineActionClick(EngineAction action) const;

    /// Whether the rules or the route want it, and it is not in the drawer yet.
    bool canConfiscatePassport() const;
    NextDrag getNextConfiscateDrag() const;
    bool isFilerOpen() const;
    std::optional<Point> getFilerHandleCenter() const;

    // The border

    bool isBorderWaitingForCall() const;
    static AutoSnipeTarget toSnipeTarget(std::string_view name);
    RifleButton* getRifleButton(bool tranq) const;
    const Node* getRouteAttackNode() const;
    bool getSnipeAttackWantTranq() const;
    /// The border allows it, and the key of the route's rifle is on the desk.
    bool canSnipe() const;
    bool getSnipePosIsClickable(Point snipePos) const;
    /// Unlocks the rifle, takes it up, and shoots whom the route names.
    NextDrag getNextSnipeDrag(bool tranq) const;
    /// Pans the border until the button that calls the next traveller shows.
    NextDrag getNextOuterBoothExposeDrag() const;
    static std::string_view getRifleKeyId(bool tranq) { return tranq ? "KeyTranq" : "KeyKill"; }

    // The night

    int getNightScreenDayId() const;
    bool getBudgetIsAnimating() const;
    std::vector<LineKind> getWantCheckedBudgetLineKinds() const;
    std::optional<Point> getNextBudgetLineClick(std::span<const LineKind> wantCheckedLineKinds) const;

    // The sentry

    /// Looks for a broken invariant of the scene. One that persists is noted once.
    void runSentry();
    bool hasSentryError() const { return !sentryErrors_.empty(); }
    /// One to a line.
    std::optional<std::string> getSentryErrorMessages() const;

private:
    /// Where one fact of a pair is to be found. The item is null for a fact that is on no paper.
    struct FactPlace {
        const DeskItem* deskItem = nullptr;
        int pageIndex = 0;
    };

    DeskItemIter bottomUp() const;
    DeskItemIter topDown() const;
    Paper* paperOf(const DeskItem* deskItem) const;
    InspectUi* inspectUi() const;
    BudgetEnt* budgetEnt() const;
    Rect screenRect() const;
    Point deskCorner() const;
    NextDrag clickButton(std::string_view buttonId) const { return DeskItemDrag::click(getButtonCenter(buttonId)); }

    DeskItemDrag getParkingDrag(const DeskItem& deskItem, bool switchCounterSides) const;
    NextDrag getCleanupDragOnDesk(const DeskItem& deskItem) const;
    NextDrag getCleanupDragInCarousel(const DeskItem& deskItem) const;
    NextDrag getCarouselSwipe(SwipeDir swipeDir) const;
    NextDrag getFocusOrHoverClick(const DeskItem& deskItem, std::string_view hoverButtonId) const;

    std::optional<Rect> getDeskItemLinkRect(const DeskItem* deskItem, std::string_view link) const;
    NextDrag getPageTurnDrag(const DeskItem* deskItem, bool next);
    NextDrag getTurnTowardsEndDrag(const DeskItem* deskItem, bool next);
    NextDrag getPoisonDragOnDesk(const DeskItem& poison, const DeskItem& passport);
    NextDrag getPoisonDragInCarousel(const DeskItem& poison, const DeskItem& passport);
    NextDrag getPincherClick() const;

    FactPlace findFactPlace(std::string_view factPath) const;
    bool isOnWrongPage(const FactPlace& place) const;
    NextDrag getTurnToFactDrag(const FactPlace& place);
    NextDrag getInspectDragOnDesk(const CorrelationPair& pair);
    NextDrag getInspectDragInCarousel(const CorrelationPair& pair);
    bool isFactSelected(std::string_view factPath) const;
    std::optional<Point> findPointThatSelects(const Inspectable& spot) const;

    NextDrag getRifleUnlockDrag(const RifleButton& rifle, bool tranq) const;
    NextDrag getShotAt(const AutoSnipeTarget& target) const;
    NextDrag getScriptedShot(const Node& attackNode) const;

    Bootstrap& bootstrap_;
    int linkCenterStagger_ = 0;
    std::vector<SentryError> sentryErrors_;
    std::tm startDate_ = localTimeNow();
    Stopwatch stopwatch_;
};

}  // namespace kestrova
