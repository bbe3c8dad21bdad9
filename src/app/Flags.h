#pragma once

namespace kestrova {

/// A set of the cases of `Bit`, whose values are distinct powers of two. The operations give a new set.
template <class Bit = int>
class Flags {
public:
    constexpr explicit Flags(int value = 0) : value_(value) {}

    constexpr int value() const { return value_; }
    /// True when every bit of `v` is set.
    constexpr bool has(Bit v) const { return (value_ & bits(v)) == bits(v); }
    [[nodiscard]] constexpr Flags set(Bit v) const { return Flags(value_ | bits(v)); }
    [[nodiscard]] constexpr Flags unset(Bit v) const { return Flags(value_ & ~bits(v)); }
    [[nodiscard]] constexpr Flags apply(Bit v, bool on) const { return on ? set(v) : unset(v); }

    bool operator==(const Flags&) const = default;

private:
    static constexpr int bits(Bit v) { return static_cast<int>(v); }

    int value_;
};

}  // namespace kestrova
