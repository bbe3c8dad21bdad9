#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kestrova {

class Image;
class Rand;
class Res;

/// The ridge patterns of a hand, a digit to a finger from the thumb on. Two prints match when their codes do.
class FingerprintCode {
public:
    static constexpr int kBlank = -1;
    static constexpr int kSrcCellSize = 32;
    static constexpr int kDstCellSizeY = 32;

    /// A random code. The generator is kept for drawing and must outlive it.
    explicit FingerprintCode(Rand& rand);

    /// A character to a finger, "-" for a blank one. Draws as much from `rand` as a new code does.
    static FingerprintCode fromString(Rand& rand, std::string_view text);
    static int makeRandomSingle(Rand& rand);

    void randomize();
    std::string toString() const;
    bool isEqual(const FingerprintCode& other) const { return fingers == other.fingers; }

    /// The five prints `dstCellSizeX` apart (0: side by side), or the thumb alone. The ridges are the code's; the
    /// outlines are random, as no two impressions are alike.
    std::shared_ptr<Image> getImage(const Res& res, std::uint32_t color, bool allFingers = true,
                                    int dstCellSizeX = 0) const;

    std::array<int, 5> fingers{};

private:
    Rand* rand_;
};

}  // namespace kestrova
