#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/Clock.h"
#include "app/Stater.h"
#include "app/ent/Ent.h"
#include "app/vis/Image.h"
#include "play/day/BoothEngine.h"

namespace kestrova {

class Border;
class Button;
class Carousel;
class ConsoleEnt;
class CriminalPoster;
class CriminalPosterPin;
class Curtain;
class DeskItem;
class DropButton;
class DropRemote;
class Filer;
class Fill;
class GroupEnt;
class IStampBar;
class InspectUi;
class KeyDesk;
class Paper;
class Pincher;
class Rack;
class RevealTextEnt;
class Shutter;
class SpeechChat;
class Sprite;
class TouchGlows;
class TravelerEnt;
enum class Giveable;
struct Inspectable;
struct StashedBooth;

/// The inspector's booth for one working day: the window with the traveller, the desk with the papers, and the day's
/// tools, laid out for the shape of the screen.
///
/// It stands between the rules and the things on the desk. It walks each traveller through the engine's events, turns
/// what the engine reports into papers, speech and buttons, and tells the engine what the player has done with them.
/// People reach and leave the window through the border view, which binds the three callbacks.
class Booth : public Ent {
public:
    using PaperList = std::vector<std::shared_ptr<Paper>>;
    using InspectableList = std::vector<std::shared_ptr<const Inspectable>>;

    /// The run and the day must outlive the booth.
    Booth(Ent& parent, const BoothEnvRun& run, Day& day);

    void update() override;
    void react(Input& input) override;
    void draw(Drawer& drawer) override;
    double width() const override;
    double height() const override;

    // The border view

    /// He has walked out of the window, and goes on along the border path of that name.
    std::function<void(const std::string& direction)> whenTravelerLeaves;
    /// The guards are wanted. The booth waits for `onGuardsReadyToDetain`.
    std::function<void(bool wantResist)> whenDetainStart;
    std::function<void(bool wantResist)> whenDetaineeLeaves;

    /// Builds the tablet's two monitors, and tells the phone's key desk whose rifles it unlocks.
    void attachBorderCamsToBorder(Border& border);
    /// Slides the card with the date away. Until then nothing in the booth can be touched.
    void startIntro();
    bool readyForNextTraveler() const;
    /// The first call starts the day's clock.
    void onCallingNextTraveler();
    /// Ignored unless the booth is empty.
    void acceptNextTraveler();
    void onGuardsReadyToDetain();
    /// Shuts the booth down for the rest of the day.
    void goBusyWithBorder(bool observationOnly = false);
    /// Never on an endless day or one with an attack, nor before the day's least number of travellers has come.
    bool timeIsUp() const;
    bool isBefore6PM() const;

    // The snapshot of an interrupted day

    StashedBooth makeStash() const;
    /// For a booth that has just been built. False when the engine refuses the snapshot.
    bool restoreFromStash(const StashedBooth& stash);

    // Papers and their spots

    /// In the order in which they were made.
    const PaperList& papers() const { return papers_; }
    /// The topmost first.
    PaperList getSortedPapers() const;
    /// Null when the item belongs to no paper of the booth.
    std::shared_ptr<Paper> getPaperForDeskItem(const DeskItem& deskItem) const;
    /// The topmost open paper under the main pointer, or null.
    std::shared_ptr<Paper> getFocusedPaperOnDesk(Input& input) const;
    /// Drops the papers that float in the phone's window into the carousel.
    void moveAllFloatingDeskItemsToCarousel();
    /// Stacks the papers on the wall in this order, the last one on top.
    void applyMountedPaperIdsOrder(std::span<const std::string> mountedPaperIds);

    /// A stamp has come down: it inks one paper, and may press a link on another that lies above it.
    void onApplyStampInk(StampApprovalKind approvalKind, const ImagePtr& inkImage, Point inkWorldPos);
    /// Gives the first of the papers that takes the ink, or null.
    std::shared_ptr<Paper> applyStampInk(const PaperList& sortedPapers, StampApprovalKind approvalType,
                                         const ImagePtr& image, Point stagePos);

    /// The spot at a point in the world, or null.
    std::shared_ptr<const Inspectable> getInspectable(Point stagePos);
    InspectableList getAllVisibleInspectables(bool includeOffscreen = false);

    // The parts. Those given as pointers are null on the days and layouts that lack them.

    Day& day() const { return day_; }
    BoothEngine& engine() { return engine_; }
    const BoothEngine& engine() const { return engine_; }
    BoothEnv& boothEnv() { return engine_.env; }
    const BoothEnv& boothEnv() const { return engine_.env; }
    /// The parent of every paper's desk item.
    Ent& papersRootEnt() const { return *papersRootEnt_; }
    TravelerEnt& travelerEnt() const { return *travelerEnt_; }
    Shutter& shutter() const { return *shutter_; }
    Button& shutterSwitchButton() const { return *shutterSwitchButton_; }
    Curtain& curtain() const { return *curtain_; }
    ConsoleEnt& consoleEnt() const { return *consoleEnt_; }
    SpeechChat& speechChat() const { return *speechChat_; }
    IStampBar& stampBar() const { return *stampBar_; }
    DropButton& fingerprintButton() const { return *fingerprintButton_; }
    DropButton& searchButton() const { return *searchButton_; }
    DropButton& detainButton() const { return *detainButton_; }
    InspectUi* inspectUi() const { return inspectUi_.get(); }
    Filer* filer() const { return filer_.get(); }
    Carousel* carousel() const { return carousel_.get(); }
    Pincher* pincher() const { return pincher_.get(); }
    Rack* rack() const { return rack_.get(); }
    DropRemote* dropRemote() const { return dropRemote_.get(); }
    KeyDesk* keyDesk() const { return keyDesk_.get(); }
    CriminalPoster* criminalPoster() const { return criminalPoster_.get(); }

    std::string_view stateName() const { return stater_.stateName(); }
    /// Seconds since the first traveller was called.
    double time() const { return boothClock_.time(); }

    // For the carousel

    bool checkHaveStampedSomething() const { return engine_.haveStampedSomething; }
    bool checkHaveFloatingDeskItem() const;
    bool checkWillEnableActionButtonSoon() const { return engine_.hasEnableButtonOpInQue(); }
    bool checkCurtainIsClosed() const;

    // For the automated player

    bool autoIsWorking() const;
    bool autoIsEmpty() const;
    bool autoIsBusyWithBorder() const;
    bool autoIsAnimating() const;
    /// By id with index; null when there is none.
    std::shared_ptr<Paper> autoFindPaper(std::string_view paperId) const;
    /// -1 when there is no such paper.
    int autoGetPaperCurPageIndex(std::string_view paperId) const;
    /// Whether a spot of the booth itself, or of a wanted poster on the wall, shows the fact.
    bool autoHasBoothFactPath(std::string_view factPath) const;

    // For the tutorial

    Rack* tutorGetRack() const { return rack(); }
    Carousel* tutorGetCarousel() const { return carousel(); }
    std::shared_ptr<Paper> tutorGetBulletinPaper() const { return autoFindPaper("Bulletin"); }
    bool tutorGetHavePassport() const { return autoFindPaper("Passport") != nullptr; }
    bool tutorGetHaveFloatingDeskItem() const { return checkHaveFloatingDeskItem(); }
    bool tutorGetHaveStampedSomething() const { return checkHaveStampedSomething(); }

    // For developers

    /// Without ink.
    void debugStampAll(StampApprovalKind approvalType);
    /// Those that the traveller would take.
    void debugGiveAll(std::string_view exceptPaperId = {});
    /// Whether he would take it or not.
    void debugGive(std::string paperId);
    /// The facts that were wrong with the traveller when he came in.
    std::vector<std::string> debugNonInterrogatedFactPaths;

private:
    void buildOwnInspectables();
    void buildWindow();
    void buildCounter();
    void buildConsole();
    void buildFreeDesk();
    void buildCarouselDesk();
    void buildDropButtons();
    void buildFreeDeskTools();
    void buildCarouselTools();
    void buildFiler();
    void buildInspectUi();
    void buildIntroCard();
    void startAmbience();

    void addOpeningStates();
    void addVisitStates();
    void addDetentionStates();
    void addClosingStates();
    Stater::State& addIntroState(std::string name, std::string nextStateName);
    void startWorkingTime();
    void admitTraveler();
    void beginEntering();
    void stepWorking();
    bool travelerCanLeave() const;
    void stepDetaining();
    void finishVisit();
    void shutDownForBorder();
    /// An attack or the poison has ended the day's work, and nothing may take it up again.
    bool isShutDown() const;
    bool isDetaining() const;
    /// He has handed over his papers, and is neither walking out nor waiting for the guards.
    bool travelerIsAtWindow() const;

    double workingTime() const;
    void updateConsole();
    void updateAmbience();
    void updateTimeBomb();
    void timeBombExplode();
    void reactToKeys(Input& input);

    void bindEngine();
    void engine_onPapersAdded(const std::vector<EnginePaper>& enginePapers);
    void engine_onPaperRemoved(const std::string& idWithIndex);
    void engine_onSpeak(const std::string& text, bool fromInspector);
    void engine_onPaperPageUpdated(const std::string& idWithIndex);
    void engine_onWantLeaveEarly();
    void engine_onWantResist();
    void engine_onWantCustomAction(const std::string& action);
    void engine_onActionEnabledOrDisabled(EngineAction action, bool enabled);
    void addPaper(const EnginePaper& enginePaper);
    void raiseNewestPaper(std::string_view paperId);
    void unfloatWantedPapers();
    bool applyNextQuedOp();
    bool updateHidingPapers();
    void hideTransientPapers();
    bool shouldAutoConfiscate(const Paper& paper) const;

    void bindPaper(Paper& paper);
    Giveable deskItem_testGiveable(const DeskItem& deskItem) const;
    void deskItem_onHidden(const DeskItem& deskItem);
    void deskItem_onMounted(const DeskItem& deskItem, bool mounted);
    void deskItem_onDoubleClicked(Point worldPos);
    void paper_onUnhandledLinkClicked(Paper& paper, const std::string& link, Rect boothRect);
    void touchPoison();
    void applyPoison(Point boothPos);
    void unscrewTimeBomb(Paper& paper, int screwIndex, Rect boothRect);
    void cutTimeBombWire(int wireIndex);
    std::vector<std::string> storedMountedPaperIds() const;
    void restorePapers(const StashedBooth& stash);

    void dropButton_onClick(const Button& button);
    void startSearch();
    void shutterSwitch_onClick();
    void inspectUi_onInterrogateClick();
    /// The wanted posters' spots while they hang on the wall; otherwise none.
    std::span<const std::shared_ptr<const Inspectable>> posterInspectables() const;
    bool postersAreShown() const;

    Day& day_;
    std::shared_ptr<StoryState> storyState_;
    BoothEngine engine_;
    Clock boothClock_;
    Stater stater_;
    bool waitingForFirstTraveler_ = true;
    bool busyWithBorderObservationOnly_ = false;

    PaperList papers_;
    InspectableList nonPaperInspectables_;
    std::vector<std::string> stayingPaperIdsAtStart_;
    int stayingPapersRevealOnDeskIndex_ = 0;

    /// None while no bomb is ticking.
    std::optional<double> timeBombStartTime_;
    double timeBombBeepCountdown_ = 0;
    int borderAmbientPlayId_ = 0;
    int boothAmbientPlayId_ = 0;

    std::shared_ptr<Sprite> wallSprite_;
    std::shared_ptr<TravelerEnt> travelerEnt_;
    std::shared_ptr<Shutter> shutter_;
    std::shared_ptr<Button> shutterSwitchButton_;
    std::shared_ptr<Curtain> curtain_;
    std::shared_ptr<GroupEnt> counterGroupEnt_;
    std::shared_ptr<ConsoleEnt> consoleEnt_;
    std::shared_ptr<Ent> papersRootEnt_;
    std::shared_ptr<SpeechChat> speechChat_;
    std::shared_ptr<DropButton> fingerprintButton_;
    std::shared_ptr<DropButton> searchButton_;
    std::shared_ptr<DropButton> detainButton_;
    std::shared_ptr<IStampBar> stampBar_;
    std::shared_ptr<Filer> filer_;
    std::shared_ptr<InspectUi> inspectUi_;
    std::shared_ptr<TouchGlows> touchGlows_;

    std::shared_ptr<Carousel> carousel_;
    std::shared_ptr<Pincher> pincher_;
    std::shared_ptr<Rack> rack_;
    std::shared_ptr<DropRemote> dropRemote_;
    std::shared_ptr<KeyDesk> keyDesk_;
    std::shared_ptr<CriminalPoster> criminalPoster_;
    std::shared_ptr<CriminalPosterPin> criminalPosterPin_;

    /// The card that shows the date; later its fill shades the booth while the player is busy with the border.
    std::shared_ptr<GroupEnt> introGroupEnt_;
    std::shared_ptr<Fill> introFill_;
    std::shared_ptr<RevealTextEnt> introRevealTextEnt_;
};

}  // namespace kestrova
