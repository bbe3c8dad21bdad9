/*
 * Produces the draws of a small seeded generator and carries its state to and from text. The seed
 * only sets the counter `d_`, while the other three words start from constants. A restored state
 * takes up the sequence exactly where it was saved, because `setState` does no warm-up.
 */
#include "app/Rand.h"

#include <bit>
#include <vector>

#include <fmt/format.h>

#include "app/Num.h"
#include "app/StringUtil.h"

namespace kestrova {
namespace {

constexpr int kWarmUpDraws = 15;

/// Stricter than `Num::tryParseInt`: white space after the digits spoils the number.
std::optional<int> parseStatePart(std::string_view part) {
    const size_t start = part.find_first_not_of(" \t\n\v\f\r");
    const size_t end = part.find_first_not_of("+-0123456789abcdefABCDEFxX", start);
    // "12 " stops at the space and is refused; in " 12" the space comes before `start` and is left
    // to `tryParseInt`.
    if (end != std::string_view::npos && StringUtil::isSpace(part[end])) return std::nullopt;
    return Num::tryParseInt(part);
}

}  // namespace

std::string RandState::toString() const {
    return fmt::format("{}:{}:{}:{}", a, b, c, d);
}

std::optional<RandState> RandState::fromString(std::string_view text) {
    std::vector<int> values;
    for (const std::string& part : StringUtil::split(text, ":")) {
        const std::optional<int> value = parseStatePart(part);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    if (values.size() != 4) return std::nullopt;
    return RandState{values[0], values[1], values[2], values[3]};
}

Rand::Rand(int seed) : d_(seed) {
    // Mixes the seed into the other words before the first visible draw. Another number of draws
    // would change the results of every seed.
    for (int i = 0; i < kWarmUpDraws; ++i) nextInt();
}

Rand Rand::fromState(const RandState& state) {
    return Rand(0).setState(state);
}

int Rand::nextInt() {
    const uint32_t t = a_ + b_ + d_++;
    a_ = b_ ^ (b_ >> 9);
    b_ = c_ + (c_ << 3);
    c_ = std::rotl(c_, 21) + t;
    // Only the result loses its top bit, to stay non-negative; `c_` has taken in all 32 bits.
    return static_cast<int>(t & 0x7FFFFFFF);
}

int Rand::below(int count) {
    return Num::floorToInt(random() * count);
}

RandState Rand::getState() const {
    return {static_cast<int32_t>(a_), static_cast<int32_t>(b_), static_cast<int32_t>(c_), static_cast<int32_t>(d_)};
}

Rand& Rand::setState(const RandState& state) {
    a_ = state.a;
    b_ = state.b;
    c_ = state.c;
    d_ = state.d;
    return *this;
}

}  // namespace kestrova
