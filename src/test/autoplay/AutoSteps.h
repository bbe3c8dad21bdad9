/*
 * Defines the work items of two queues as plain structs gathered into std::variant types, one for
 * a whole playthrough and one for a single traveller. Both variants nest basic_step::Step as one
 * alternative, so that input, waits and button clicks are declared once for the two of them. A
 * step carries only its parameters; what it does is chosen by its type when the variant is
 * visited. A new step therefore needs its struct, an entry in the variant and a handler that
 * accepts the type.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "app/ent/InputAction.h"
#include "data/facts/FactGroup.h"
#include "data/facts/StampApproval.h"
#include "test/autoplay/AutoPlan.h"
#include "test/autoplay/ScreenClass.h"

// The steps of the automated player. They name things by id, because any entity may be gone when their turn comes.

namespace kestrova {

class AutoTraveler;
class GameScreen;
// A scoped enum declared without its values still has a known size, that of int, so
// ClickEngineAction can hold one by value.
enum class EngineAction;

// clang-format off

/// Those that both queues have.
namespace basic_step {
struct Input { InputAction action; };
struct WaitFrames { int frameCount; };
struct WaitSeconds { double seconds; };
struct ClickButton {
    std::string buttonId;
    /// The screen shown when the click was queued. The first steps, planned before any screen is shown, have none.
    std::optional<std::weak_ptr<const GameScreen>> queuedOn = std::nullopt;
};

using Step = std::variant<Input, WaitFrames, WaitSeconds, ClickButton>;
std::string toString(const Step& step);
}  // namespace basic_step

/// Those of a playthrough: screens, days, nights and endings.
namespace player_step {
struct WaitForScreen { ScreenClass screenClass; };
struct DragLoadScreenNewButtonOnscreen {};
struct ClickThroughIntro {};
struct RestoreFromStash {};
struct RestoreFromStash_WaitForResume {};
struct FastForwardTo { FastForwardStop fastForwardStop; };
struct ProcessNews {};
struct SkipToDay { int dayId; };
struct SkipToTraveler { std::string travelerId; };
struct RunAllEnds {};
struct SkipToEnd { std::string endId; };
struct ProcessDay {};
struct ProcessDay_Tutor {};
struct ProcessDay_ExploreInitialPapers {};
struct ProcessDay_CallNextTraveler {};
struct ProcessDay_WaitForTraveler {};
// Shared ownership keeps the AutoTraveler alive for as long as a copy of this step exists, and
// works although the class is only declared here.
struct ProcessDay_ProcessTraveler { std::shared_ptr<AutoTraveler> autoTraveler; };
struct ProcessDay_After {};
struct ProcessEndlessResult {};
struct ProcessNight {};
struct ProcessNight_After {};
struct ClickThroughEnd { bool returnToTitle; };
struct ClickThroughCredits {};
struct ClickThroughEndlessResult {};
struct AddAuditScreenshot {};

using Step = std::variant<
    basic_step::Step, WaitForScreen, DragLoadScreenNewButtonOnscreen, ClickThroughIntro, RestoreFromStash,
    RestoreFromStash_WaitForResume, FastForwardTo, ProcessNews, SkipToDay, SkipToTraveler, RunAllEnds, SkipToEnd,
    ProcessDay, ProcessDay_Tutor, ProcessDay_ExploreInitialPapers, ProcessDay_CallNextTraveler,
    ProcessDay_WaitForTraveler, ProcessDay_ProcessTraveler, ProcessDay_After, ProcessEndlessResult, ProcessNight,
    ProcessNight_After, ClickThroughEnd, ClickThroughCredits, ClickThroughEndlessResult, AddAuditScreenshot>;

/// The step's name, and its parameters in parentheses.
std::string toString(const Step& step);
}  // namespace player_step

/// Those that deal with one traveller.
namespace traveler_step {
struct Cleanup {};
struct WaitForBoothWorking {};
struct ApplyActionOrInterrogation {};
struct ApplyNextManualStep {};
struct Interrogate {};
// Carries the pair that Interrogate found, so that the pair inspected over several turns is the
// same one that is recorded afterwards.
struct Interrogate_InspectErrors { CorrelationPair errorPair; };
struct Correlate { CorrelationPair factPathPair; };
struct Correlate_InspectFacts { CorrelationPair factPathPair; };
// The pair is used only when no error is waiting to be asked about; otherwise Interrogate looks up
// a pair of its own.
struct InterrogateOrCorrelate { CorrelationPair factPathPair; };
struct StampAllPossible { StampApprovalKind approvalKind; };
// StampAllPossible fills in the indexed id, so that a denial and its reason go to the same paper
// even when several share an id.
struct StampSequence { std::string deskItemId; StampApprovalKind approvalKind; };
struct StampSequence_ToggleStampBar { bool open; };
struct StampSequence_MoveDeskItemUnderStamp { std::string deskItemId; StampApprovalKind approvalKind; };
struct StampSequence_ClickStamp { StampApprovalKind approvalKind; };
struct ClickEngineAction { EngineAction engineAction; };
struct UnfloatAllPossible {};
struct CarouselSetFocus { std::string deskItemId; };
struct GiveAllPossible {};
// Takes a plain id such as "FingerprintsBlank", or the indexed id that GiveAllPossible fills in.
struct Give { std::string deskItemId; };
struct ApplyPoison {};
struct WaitForDeskItemToAppear { std::string deskItemId; };
struct DetainIfPossible {};
struct ExploreAllPapers {};
struct ConfiscatePassport {};
struct ConfiscatePassport_ToggleFiler { bool open; };
struct ConfiscatePassport_PutInFiler {};
struct BusyWithBorder {};
// BusyWithBorder settles the kind of shot when it queues this step, and the step keeps it for as
// long as it repeats.
struct SnipeEnemies { bool tranq; };
struct FinishEmptyBooth {};

using Step = std::variant<
    basic_step::Step, Cleanup, WaitForBoothWorking, ApplyActionOrInterrogation, ApplyNextManualStep, Interrogate,
    Interrogate_InspectErrors, Correlate, Correlate_InspectFacts, InterrogateOrCorrelate, StampAllPossible,
    StampSequence, StampSequence_ToggleStampBar, StampSequence_MoveDeskItemUnderStamp, StampSequence_ClickStamp,
    ClickEngineAction, UnfloatAllPossible, CarouselSetFocus, GiveAllPossible, Give, ApplyPoison,
    WaitForDeskItemToAppear, DetainIfPossible, ExploreAllPapers, ConfiscatePassport, ConfiscatePassport_ToggleFiler,
    ConfiscatePassport_PutInFiler, BusyWithBorder, SnipeEnemies, FinishEmptyBooth>;

std::string toString(const Step& step);
}  // namespace traveler_step

// clang-format on

using AutoStepBasic = basic_step::Step;
using AutoStepPlayer = player_step::Step;
using AutoStepTraveler = traveler_step::Step;

}  // namespace kestrova
