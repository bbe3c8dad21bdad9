#pragma once

#include <functional>
#include <string>
#include <variant>

#include "app/plat/PlatformKind.h"
#include "data/story/EndlessLib.h"
#include "play/day/EndlessResult.h"
#include "play/save/SaveHeader.h"

namespace kestrova {

/// The requests that reach past the current screen.
namespace transition {

struct None {};
struct FadeToScreen {
    std::string name;
    bool instant = false;
};
struct LoadToScreen {
    SaveHeader saveHeader;
    std::string screenName;
};
struct FadeToEndlessDay {
    EndlessId endlessId;
};
struct FadeToEndlessResult {
    EndlessResult endlessResult;
};
struct FadeToEnd {
    std::string endId;
};
struct SkipToDay {
    int dayId = 0;
};
struct SkipToTraveler {
    std::string travelerId;
    /// Below 1: the day on which the traveller appears.
    int forceDayId = -1;
};
struct AdvanceToNextDay {};
struct FlashToTitle {
    double duration = 0;
};
struct OpenExternalLink {
    std::string url;
};
struct SetPause {
    bool pause = false;
};
struct MakeStashDay {};
struct MakeStashEnd {
    std::string endId;
};
struct StashRestore {};
struct StartAutoSoak {};
struct RequestPlatformChange {
    PlatformKind newPlatformKind = PlatformKind::DESKTOP;
};
struct Quit {};

using Kind = std::variant<None, FadeToScreen, LoadToScreen, FadeToEndlessDay, FadeToEndlessResult, FadeToEnd, SkipToDay,
                          SkipToTraveler, AdvanceToNextDay, FlashToTitle, OpenExternalLink, SetPause, MakeStashDay,
                          MakeStashEnd, StashRestore, StartAutoSoak, RequestPlatformChange, Quit>;

/// For trace lines, as in "FADE_TO_SCREEN(wait,true)".
std::string toString(const Kind& kind);

}  // namespace transition

using GameTransitionKind = transition::Kind;

/// The only way to change screens. A request is handled before the call returns, so the caller's own screen may be
/// out of the tree by then; without a handler it is dropped.
class GameTransition {
public:
    std::function<void(const GameTransitionKind&)> whenCalled;

    void call(const GameTransitionKind& kind) const;

    void fadeToScreen(std::string name, bool instant = false) const;
    void fadeToEndlessDay(const EndlessId& endlessId) const;
    void fadeToEndlessResult(const EndlessResult& endlessResult) const;
    void loadToScreen(const SaveHeader& saveHeader, std::string screenName) const;
    void fadeToEnd(std::string endId) const;
    void skipToDay(int dayId) const;
    void skipToTraveler(std::string travelerId, int forceDayId = -1) const;
    void advanceToNextDay() const;
    void fadeToMainMenu() const;
    void setPause(bool pause) const;
    void flashToTitle(double duration) const;
    void openExternalLink(std::string url) const;
    void makeDayStash() const;
    void makeEndStash(std::string endId) const;
    void restoreFromStash() const;
    void startAutoSoak() const;
    void requestPlatformChange(PlatformKind newPlatformKind) const;
    void quit() const;
};

}  // namespace kestrova
