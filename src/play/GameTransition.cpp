/*
 * Turns method calls from the rest of the game into request values and passes them to a single
 * callback, `whenCalled`. Each public method packs its arguments into one request type and sends
 * it through `call`, so the receiver handles a single variant. Nothing is queued or remembered
 * here. The other half turns a request into text for the trace, as a name followed by its
 * parameters.
 */
#include "play/GameTransition.h"

#include <array>

#include <fmt/format.h>

#include "app/Num.h"

namespace kestrova {

namespace transition {

namespace {

// Indexed by the variant's `index()`, so the order must match the alternatives of `Kind`. A
// surplus name does not compile, but a missing one leaves an empty string at the end.
constexpr std::array<std::string_view, std::variant_size_v<Kind>> kNames{
    "NONE",
    "FADE_TO_SCREEN",
    "LOAD_TO_SCREEN",
    "FADE_TO_ENDLESS_DAY",
    "FADE_TO_ENDLESS_RESULT",
    "FADE_TO_END",
    "SKIP_TO_DAY",
    "SKIP_TO_TRAVELER",
    "ADVANCE_TO_NEXTDAY",
    "FLASH_TO_TITLE",
    "OPEN_EXTERNAL_LINK",
    "SET_PAUSE",
    "MAKE_STASH_DAY",
    "MAKE_STASH_END",
    "STASH_RESTORE",
    "START_AUTO_SOAK",
    "REQUEST_PLATFORM_CHANGE",
    "QUIT",
};

// Visitor that writes a request's parameters in brackets.
struct Parameters {
    // The still empty text marks the first argument, which gets the opening bracket; later ones
    // get a comma. The values "ann" and 4 give "(ann,4)". It needs at least one argument, or the
    // opening bracket is missing.
    template <class... Args>
    static std::string list(const Args&... args) {
        std::string text;
        ((text += fmt::format("{}{}", text.empty() ? '(' : ',', args)), ...);
        return text + ')';
    }

    std::string operator()(const FadeToScreen& k) const { return list(k.name, k.instant); }
    std::string operator()(const LoadToScreen& k) const { return list(k.saveHeader.toString(), k.screenName); }
    std::string operator()(const FadeToEndlessDay& k) const { return list(k.endlessId.toString()); }
    std::string operator()(const FadeToEndlessResult& k) const { return list(k.endlessResult.score); }
    std::string operator()(const FadeToEnd& k) const { return list(k.endId); }
    std::string operator()(const SkipToDay& k) const { return list(k.dayId); }
    std::string operator()(const SkipToTraveler& k) const { return list(k.travelerId, k.forceDayId); }
    std::string operator()(const FlashToTitle& k) const { return list(Num::toString(k.duration)); }
    std::string operator()(const OpenExternalLink& k) const { return list(k.url); }
    std::string operator()(const SetPause& k) const { return list(k.pause); }
    std::string operator()(const MakeStashEnd& k) const { return list(k.endId); }
    std::string operator()(const RequestPlatformChange& k) const { return list(kestrova::toString(k.newPlatformKind)); }

    // Takes requests without fields. One that has fields but no overload above does not compile,
    // so its parameters cannot go missing from the trace unnoticed.
    template <class Bare>
    requires std::is_empty_v<Bare> std::string operator()(const Bare&) const { return {}; }
};

}  // namespace

// A skip to day 7 reads "SKIP_TO_DAY(7)", and a request without fields is just its name, such as
// "QUIT".
std::string toString(const Kind& kind) {
    return std::string(kNames[kind.index()]) + std::visit(Parameters(), kind);
}

}  // namespace transition

using namespace transition;

// The callback runs before this returns, so the caller's own screen may already be off the tree
// afterwards. With no callback set, the request is dropped.
void GameTransition::call(const GameTransitionKind& kind) const {
    if (whenCalled) whenCalled(kind);
}

void GameTransition::fadeToScreen(std::string name, bool instant) const {
    call(FadeToScreen{std::move(name), instant});
}

void GameTransition::fadeToEndlessDay(const EndlessId& endlessId) const {
    call(FadeToEndlessDay{endlessId});
}

void GameTransition::fadeToEndlessResult(const EndlessResult& endlessResult) const {
    call(FadeToEndlessResult{endlessResult});
}

void GameTransition::loadToScreen(const SaveHeader& saveHeader, std::string screenName) const {
    call(LoadToScreen{saveHeader, std::move(screenName)});
}

void GameTransition::fadeToEnd(std::string endId) const {
    call(FadeToEnd{std::move(endId)});
}

void GameTransition::skipToDay(int dayId) const {
    call(SkipToDay{dayId});
}

// A `forceDayId` below 1 leaves the choice of day to the traveler.
void GameTransition::skipToTraveler(std::string travelerId, int forceDayId) const {
    call(SkipToTraveler{std::move(travelerId), forceDayId});
}

void GameTransition::advanceToNextDay() const {
    call(AdvanceToNextDay{});
}

// Takes the queued way to the title, which deletes the snapshot; `flashToTitle` leaves it in
// place.
void GameTransition::fadeToMainMenu() const {
    call(FadeToScreen{"title", false});
}

void GameTransition::setPause(bool pause) const {
    call(SetPause{pause});
}

void GameTransition::flashToTitle(double duration) const {
    call(FlashToTitle{duration});
}

void GameTransition::openExternalLink(std::string url) const {
    call(OpenExternalLink{std::move(url)});
}

void GameTransition::makeDayStash() const {
    call(MakeStashDay{});
}

void GameTransition::makeEndStash(std::string endId) const {
    call(MakeStashEnd{std::move(endId)});
}

// If nothing can be restored, the game shows the title instead.
void GameTransition::restoreFromStash() const {
    call(StashRestore{});
}

void GameTransition::startAutoSoak() const {
    call(StartAutoSoak{});
}

void GameTransition::requestPlatformChange(PlatformKind newPlatformKind) const {
    call(RequestPlatformChange{newPlatformKind});
}

void GameTransition::quit() const {
    call(Quit{});
}

}  // namespace kestrova
