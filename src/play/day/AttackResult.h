#pragma once

namespace kestrova {

/// How the day's attack ended. A later kind outranks an earlier one.
struct AttackResult {
    enum class Kind { NONE, FAILED_DIDNOTHING, FAILED_FIREDGUN, SOLVED, HIT_INNOCENT, HIT_GUARD, HIT_TARGET };

    Kind kind = Kind::NONE;
    /// With the HIT kinds: the shot came from the tranquilliser rifle.
    bool tranq = false;

    bool operator==(const AttackResult&) const = default;
};

}  // namespace kestrova
