#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrova {

/// Where a `Rand` stands, in a form that can be saved.
struct RandState {
    int32_t a = 0;
    int32_t b = 0;
    int32_t c = 0;
    int32_t d = 0;

    /// "a:b:c:d"
    std::string toString() const;
    /// None unless the text is exactly four integers.
    static std::optional<RandState> fromString(std::string_view text);

    bool operator==(const RandState&) const = default;
};

/// The seeded generator (SFC32) behind every random choice. Pass it by reference: a copy repeats the same draws.
/// Never draw twice in one expression, as the order of the draws would be the compiler's choice.
class Rand {
public:
    explicit Rand(int seed);
    static Rand fromState(const RandState& state);

    /// 0 to 2147483647.
    int nextInt();
    /// In [0, 1).
    double nextFloat() { return nextInt() / 2147483648.0; }
    double random() { return nextFloat(); }
    /// floor(random() * count): one draw, even for a count of 0.
    int below(int count);

    RandState getState() const;
    Rand& setState(const RandState& state);

private:
    uint32_t a_ = 0x36AEF51A;
    uint32_t b_ = 0x21D4B3EB;
    uint32_t c_ = 0xF2517ABF;
    uint32_t d_;
};

}  // namespace kestrova
