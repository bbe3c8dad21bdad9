/*
 * Turns a step into the text that AutoQueue traces and reports as its status. Each of the three
 * toString functions picks the name from a table by the variant's index and adds the parameters in
 * brackets. How the parameters are written is chosen at compile time from the shape of the step,
 * and each value goes through one of the text overloads. A basic step inside a player or traveller
 * step is written by the basic toString in turn.
 */
#include "test/autoplay/AutoSteps.h"

#include <array>
#include <type_traits>

#include <fmt/format.h>

#include "test/autoplay/AutoTraveler.h"

namespace kestrova {
namespace {

// Each table must follow the order of the alternatives in its variant. A missing or surplus name
// does not compile, because stepText wants an array of exactly that length, but two swapped names
// do, and then steps are reported under each other's names.
constexpr auto kBasicNames = std::to_array<std::string_view>({"Input", "WaitFrames", "WaitSeconds", "ClickButton"});

// "Basic" stands for the nested AutoStepBasic, so a click on the sleep button reads
// "Basic(ClickButton(sleep))".
constexpr auto kPlayerNames = std::to_array<std::string_view>({"Basic",
                                                               "WaitForScreen",
                                                               "DragLoadScreenNewButtonOnscreen",
                                                               "ClickThroughIntro",
                                                               "RestoreFromStash",
                                                               "RestoreFromStash_WaitForResume",
                                                               "FastForwardTo",
                                                               "ProcessNews",
                                                               "SkipToDay",
                                                               "SkipToTraveler",
                                                               "RunAllEnds",
                                                               "SkipToEnd",
                                                               "ProcessDay",
                                                               "ProcessDay_Tutor",
                                                               "ProcessDay_ExploreInitialPapers",
                                                               "ProcessDay_CallNextTraveler",
                                                               "ProcessDay_WaitForTraveler",
                                                               "ProcessDay_ProcessTraveler",
                                                               "ProcessDay_After",
                                                               "ProcessEndlessResult",
                                                               "ProcessNight",
                                                               "ProcessNight_After",
                                                               "ClickThroughEnd",
                                                               "ClickThroughCredits",
                                                               "ClickThroughEndlessResult",
                                                               "AddAuditScreenshot"});

// A step added to the traveller's variant needs its name at the same position here, not simply at
// the end.
constexpr auto kTravelerNames = std::to_array<std::string_view>({"Basic",
                                                                 "Cleanup",
                                                                 "WaitForBoothWorking",
                                                                 "ApplyActionOrInterrogation",
                                                                 "ApplyNextManualStep",
                                                                 "Interrogate",
                                                                 "Interrogate_InspectErrors",
                                                                 "Correlate",
                                                                 "Correlate_InspectFacts",
                                                                 "InterrogateOrCorrelate",
                                                                 "StampAllPossible",
                                                                 "StampSequence",
                                                                 "StampSequence_ToggleStampBar",
                                                                 "StampSequence_MoveDeskItemUnderStamp",
                                                                 "StampSequence_ClickStamp",
                                                                 "ClickEngineAction",
                                                                 "UnfloatAllPossible",
                                                                 "CarouselSetFocus",
                                                                 "GiveAllPossible",
                                                                 "Give",
                                                                 "ApplyPoison",
                                                                 "WaitForDeskItemToAppear",
                                                                 "DetainIfPossible",
                                                                 "ExploreAllPapers",
                                                                 "ConfiscatePassport",
                                                                 "ConfiscatePassport_ToggleFiler",
                                                                 "ConfiscatePassport_PutInFiler",
                                                                 "BusyWithBorder",
                                                                 "SnipeEnemies",
                                                                 "FinishEmptyBooth"});

// An enum cannot have a toString member, so it gets an overload of its own. For an exact match the
// compiler prefers a plain function to the template below.
std::string text(StampApprovalKind kind) {
    return StampApproval(kind).toString();
}

// The names are indexed by the enum's value, so they must keep its order: 0 gives "FINGERPRINT". A
// value past the last name makes at() throw std::out_of_range.
std::string text(EngineAction action) {
    return std::array{"FINGERPRINT", "SEARCH", "DETAIN", "DENIALREASON"}.at(static_cast<size_t>(action));
}

std::string text(ScreenClass screenClass) {
    return std::string(enumName(screenClass));
}

std::string text(const InputAction& action) {
    return toString(action);
}

// The pointer must not be null. AutoQueue traces a repeated step again only when its text differs,
// so a traveller whose text changes shows up anew in the trace.
std::string text(const std::shared_ptr<AutoTraveler>& autoTraveler) {
    return autoTraveler->toString();
}

// The fallback for parameters without an overload. A type with a toString member uses it, and the
// rest must be something that fmt can format: 60 frames give "60", and true gives "true".
template <class Param>
std::string text(const Param& param) {
    if constexpr (requires { param.toString(); }) {
        return param.toString();
    } else {
        return fmt::to_string(param);
    }
}

/// Empty for a step without parameters.
template <class Step>
std::string paramsText(const Step& step) {
    // Has to come before the last branch, which cannot unpack a struct without members.
    // ProcessNews therefore reads as its bare name, without brackets.
    if constexpr (std::is_empty_v<Step>) {
        return {};
    } else if constexpr (std::is_same_v<Step, AutoStepBasic>) {
        // The nested step is itself a variant, so it is handed on whole rather than unpacked.
        return "(" + basic_step::toString(step) + ")";
    } else if constexpr (requires {
                             step.deskItemId;
                             step.approvalKind;
                         }) {
        // Chosen by the two member names and not by type, so any step that has both is written
        // this way, with a comma between them.
        return "(" + step.deskItemId + "," + text(step.approvalKind) + ")";
    } else if constexpr (std::is_same_v<Step, basic_step::ClickButton>) {
        // ClickButton also carries the screen it was queued on, so the single-member branch would
        // not compile for it. That screen is left out of the text.
        return "(" + step.buttonId + ")";
    } else {
        // The binding accepts exactly one member. A new step with two or more fails to compile
        // here until it gets a branch above.
        const auto& [param] = step;
        return "(" + text(param) + ")";
    }
}

// The variant alone decides Steps, and the length of the table is then checked against it.
template <class... Steps>
std::string stepText(const std::variant<Steps...>& step, const std::array<std::string_view, sizeof...(Steps)>& names) {
    return std::string(names[step.index()]) + std::visit([](const auto& s) { return paramsText(s); }, step);
}

}  // namespace

// Serves both a basic step on its own and, through paramsText, one wrapped in a player or
// traveller step.
std::string basic_step::toString(const Step& step) {
    return stepText(step, kBasicNames);
}

std::string player_step::toString(const Step& step) {
    return stepText(step, kPlayerNames);
}

std::string traveler_step::toString(const Step& step) {
    return stepText(step, kTravelerNames);
}

}  // namespace kestrova
