/*
 * Writes a gesture as short text. std::visit picks the `describe` overload for the alternative
 * held, so a new kind of gesture does not compile until it has one.
 */
#include "app/ent/InputAction.h"

#include <array>

#include <fmt/format.h>

namespace kestrova {
namespace {

std::string describe(const gesture::Click& click) {
    return fmt::format("Click {} {}", click.pointerId, click.worldPos.toString());
}

// The hold at the end is left out of the text.
std::string describe(const gesture::Drag& drag) {
    return fmt::format("Drag {} {} -> {}", drag.pointerId, drag.startWorldPos.toString(), drag.endWorldPos.toString());
}

std::string describe(const gesture::Swipe& swipe) {
    // The names must follow the order of SwipeDir's values; `at` throws for a value beyond them.
    static constexpr std::array kDirNames{"NONE", "UP", "DOWN", "LEFT", "RIGHT"};
    return fmt::format("Swipe {} {} {}", swipe.pointerId, swipe.startWorldPos.toString(),
                       kDirNames.at(static_cast<std::size_t>(swipe.swipeDir)));
}

std::string describe(const gesture::Keypress& keypress) {
    // The key appears as its number, so ENTER gives "Keypress 2".
    return fmt::format("Keypress {}", static_cast<int>(keypress.key));
}

std::string describe(const gesture::Wait& wait) {
    return fmt::format("Wait {} frames", wait.frameCount);
}

}  // namespace

std::string toString(const InputAction& action) {
    return std::visit([](const auto& gesture) { return describe(gesture); }, action);
}

}  // namespace kestrova
