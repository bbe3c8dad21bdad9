#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/facts/StampApproval.h"
#include "data/script/OpQue.h"
#include "play/day/BoothEnv.h"
#include "play/day/EnginePaper.h"

namespace kestrova {

class Tweener;
struct StashedBoothEngine;

/// The steps of one traveller's visit, in the order in which the booth reports them.
enum class EngineEvent {
    EMPTY_START,
    ENTERING_START,
    ENTERING_FINISH,
    WELCOMING_START,
    WORKING_START,
    WORKING_INTRO,
    WORKING_FINISH,
    /// Left out for a traveller who is detained.
    WAITINGTOLEAVE_START,
    /// He has gone, and the decision is judged.
    PROCESSING_FINISH,
};

/// The tools that scripts and interrogations make available.
enum class EngineAction { FINGERPRINT, SEARCH, DETAIN, DENIALREASON };

enum class TimeBombWireResult { NONE, EXPLODE, DISARM };

/// The rules of the booth for one working day, without anything to see. The booth tells it each step of a visit and
/// each deed of the player; it runs the traveller's scripts, judges the decision, and answers through its callbacks.
///
/// Callbacks are called at once and may call back into the engine. Operations that may remove a paper take its id by
/// value, so the caller may pass an id that dies with the paper.
class BoothEngine {
public:
    /// The tweener delays papers that are handed over in exchange; without one they come at once.
    BoothEngine(const BoothEnvRun& run, Day& day, Tweener* tweenerForSlowMode = nullptr);

    /// Announces the papers that lie on the desk in the morning. Bind the callbacks first.
    void start() { addNewEnvPapers(); }
    /// `before6PM` counts for ENTERING_START: on the desktop a traveller who enters later earns no pay.
    void handleEvent(EngineEvent event, bool before6PM = true);

    /// False while something that a snapshot would lose is under way at the border.
    bool canStash() const { return preventStashCount_ < 1; }
    StashedBoothEngine makeStash() const;
    /// Reports the papers that have come and gone since the morning.
    bool restoreFromStash(const StashedBoothEngine& stash);

    // The desk

    /// In the order of arrival.
    const std::vector<EnginePaper>& enginePapers() const { return enginePapers_; }
    /// Null when it is not on the desk; good until a paper is added or removed.
    const EnginePaper* findEnginePaper(std::string_view idWithIndex) const;
    void removePaper(std::string idWithIndex);
    void debugAddPaper(std::string paperId);

    bool getEnabled(EngineAction action) const { return (enabledActions_ >> static_cast<int>(action) & 1) != 0; }
    /// Reports it even when nothing changes.
    void setEnabled(EngineAction action, bool enabled);

    /// The sum of the stamps that the traveller has been handed.
    StampApproval givenApproval() const;
    void setGivenApproval(StampApproval approval);
    bool wantResist() const { return wantResist_; }
    void setWantResist(bool resist);

    // The player's deeds

    /// Does nothing unless the action is enabled.
    void clickAction(EngineAction action);
    void printSearchPhoto();
    void interrogateFactPaths(std::span<const std::string> factPaths, OpPtr debugForceOp = nullptr);

    void stampPaper(std::string_view idWithIndex, StampApprovalKind approvalType);
    StampApproval getPaperApproval(std::string_view idWithIndex) const;
    void setPaperApproval(std::string_view idWithIndex, StampApproval approval);

    bool canGivePaperToTraveler(std::string_view idWithIndex) const;
    void givePaperToTraveler(std::string idWithIndex);

    /// Whether a paper that the traveller leaves behind goes into the drawer.
    bool shouldAutoConfiscatePaper(const PaperDef& def) const;
    void putPaperInFiler(std::string idWithIndex, bool firstTime);
    void removePaperFromFiler(std::string idWithIndex, bool firstTime);
    /// Replaces the paper by an envelope, and gives the envelope's id with index.
    std::optional<std::string> confiscatePaper(std::string idWithIndex);

    bool getPaperPoisoned(std::string_view idWithIndex) const;
    /// Uses up the powder. Without a paper it is the inspector who has touched it.
    void setPaperPoisoned(std::optional<std::string> idWithIndex);

    /// True once all four screws are out.
    bool handleTimeBombUnscrew(int index);
    /// The wires must be cut in the order 0, 1, 2, 3.
    TimeBombWireResult handleTimeBombCutWire(int index);

    void handlePaperCustomLinkClicked(std::string_view paperId, std::string_view linkId);
    void closeShutter();
    void incrementTravelerIdleTime(double dt);
    /// The traveller's path through the border view. Ask once, as he leaves: an eventful exit holds off snapshots.
    std::string getLeaveDir();

    // Scripts

    /// Both are false when there is no traveller or no such response.
    bool applyTravelerResponseOps(std::string_view id);
    bool applyDefaultResponseOps(std::string_view id);
    /// Opens the conditional blocks that hold now, and drops all other blocks.
    OpList expandConditionalOps(const OpList& ops) const;
    /// Applies a batch. Unless it is `fromQue`, speech and everything behind it waits its turn in the queue.
    void applyOps(const OpList& ops, bool fromQue = false);
    /// Once a frame, with the booth's time. True while operations remain queued.
    bool applyNextQuedOp(double time);
    bool opQueHasItems() const { return opQue.hasItems(); }
    bool hasEnableButtonOpInQue() const { return opQue.hasEnableButtonOp(); }
    void speak(const std::string& text, bool fromInspector);

    BoothEnv env;
    Day& day;
    OpQue opQue;
    /// Welcomed today.
    int numTravelers = 0;
    /// A script has sent the traveller away.
    bool wantLeaveEarly = false;
    bool haveStampedSomething = false;
    /// These two last until the next traveller is at the window.
    bool justMadeMistake = false;
    bool justPoisonedTraveler = false;

    /// The text may be empty.
    std::function<void(const std::string& text, bool fromInspector)> whenSpeak;
    /// The list may be empty.
    std::function<void(const std::vector<EnginePaper>& papers)> whenPapersAdded;
    std::function<void(const std::string& idWithIndex)> whenPaperRemoved;
    std::function<void(bool open)> whenWantShutterOpenOrClosed;
    std::function<void(const std::string& idWithIndex)> whenPaperPageUpdated;
    std::function<void()> whenWantLeaveEarly;
    std::function<void()> whenWantResist;
    std::function<void(const std::string& action)> whenWantCustomAction;
    std::function<void(EngineAction action, bool enabled)> whenActionEnabledOrDisabled;
    std::function<void()> whenWantedPapersChanged;
    std::function<void(const std::string& endId)> whenWantEnd;

private:
    struct BatchChanges;
    enum class Batch { GoOn, Stop };

    /// Seconds from one line of speech to the next.
    static constexpr double kSpeechDelay = 1.5;
    static constexpr double kSlowSpeechDelay = 3;

    /// A batch of the engine's own, which does not wait for the queue.
    template <class... Cases>
    void applyNow(Cases... ops) {
        applyOps({Op::make(std::move(ops))...}, true);
    }

    void addNewEnvPapers();
    void dropEnginePaper(const std::string& idWithIndex);
    void disableTools();

    void emptyBooth();
    void welcomeTraveler();
    void playIntro();
    void seeTravelerOff();

    void judgeTraveler();
    std::vector<std::string> getCitationReasons() const;
    void printCitation(std::vector<std::string> reasons);
    bool citationHasRoomForHeading(const std::vector<std::string>& reasons) const;
    void countTraveler(bool cited);

    void runAround(const std::string& occasion, const std::function<void()>& ownReaction);
    void handOverInTrade(const std::string& paperId);

    void runResponse(std::string_view id, const OpList& ops);
    bool queueIfNotDue(const OpPtr& op);
    double speechDelay() const;
    void collect(const ActionResult& result, BatchChanges& changes);
    void reportChanges(const BatchChanges& changes);
    Batch runCommand(const std::string& command);
    void offerTool(EngineAction tool, std::string_view responseId);
    Batch sendTravelerAway(std::string_view command);
    void runTravelerCommand(std::string_view command);

    Tweener* tweenerForSlowMode_;
    /// Timers hold it weakly, so that none reaches an engine that has gone.
    std::shared_ptr<BoothEngine*> self_ = std::make_shared<BoothEngine*>(this);
    std::vector<EnginePaper> enginePapers_;
    int enabledActions_ = 0;
    /// A stamp has contradicted the traveller's errors. Only then can his decision be cited.
    bool mistakeCaught_ = false;
    bool wantResist_ = false;
    bool haveRunApprovedDeniedResponses_ = false;
    /// This traveller's papers that are in the drawer.
    std::vector<std::string> confiscatedPaperIds_;
    /// Counts down each time that the booth empties.
    int preventStashCount_ = 0;
    int responseDepth_ = 0;
};

}  // namespace kestrova
