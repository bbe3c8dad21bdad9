#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "app/EnumNames.h"

namespace kestrova {

class GameScreen;

/// The screens that the automated player tells apart, named as their classes are.
enum class ScreenClass {
    DayScreen,
    EndScreen,
    NewsScreen,
    NightScreen,
    TitleScreen,
    CreditScreen,
    EndlessScreen,
    IntroScreen,
    LoadScreen,
};

constexpr auto enumNames(ScreenClass) {
    return std::to_array<std::string_view>({"DayScreen", "EndScreen", "NewsScreen", "NightScreen", "TitleScreen",
                                            "CreditScreen", "EndlessScreen", "IntroScreen", "LoadScreen"});
}

/// None for a screen that no playthrough visits.
std::optional<ScreenClass> screenClassOf(const GameScreen& screen);

}  // namespace kestrova
