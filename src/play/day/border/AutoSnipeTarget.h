#pragma once

#include <string>

namespace kestrova {

/// Whom the automated player wants to shoot.
struct AutoSnipeTarget {
    enum class Kind { Enemies, Enemy, Guard, ManInRed, Innocent };

    Kind kind = Kind::Enemies;
    /// With `Enemy`: the attacker's id.
    std::string name = {};

    bool operator==(const AutoSnipeTarget&) const = default;
};

}  // namespace kestrova
