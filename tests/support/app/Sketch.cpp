/*
 * Converts between images and rows of letters through two tables matched by position, and damages
 * PNG data on purpose for tests of decoding.
 */
#include "support/app/Sketch.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/Digest.h"
#include "app/Failure.h"

namespace kestrova {
namespace {

// The order must match kColors. The '?' has no colour of its own: it stands one place past the
// last, at index 6.
constexpr std::string_view kLetters = ".rgbkw?";
constexpr std::array<Pixel, 6> kColors{0, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF000000, 0xFFFFFFFF};
constexpr std::size_t kDamagedBytes = 8;

std::uint32_t bigEndianAt(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
    return value;
}

}  // namespace

std::shared_ptr<Image> imageOf(const Sketch& sketch) {
    std::vector<Pixel> pixels;
    for (const std::string& row : sketch) {
        // A letter without a colour, '?' included, makes at() throw.
        for (char letter : row) pixels.push_back(kColors.at(kLetters.find(letter)));
    }
    // The width comes from the first row, so there must be one, and all rows need its length.
    return std::make_shared<Image>(std::ssize(sketch.front()), std::ssize(sketch), std::move(pixels));
}

Sketch sketchOf(const Image& image) {
    Sketch sketch(image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // For a colour not in the table, find returns the end, which gives index 6 and so '?'.
            sketch[y] += kLetters[std::ranges::find(kColors, image.get(x, y)) - kColors.begin()];
        }
    }
    return sketch;
}

std::string withIdatDamaged(std::string png, bool checksumMatches) {
    const std::size_t type = png.find("IDAT");
    // In a PNG chunk the length stands in the four bytes before the type and counts the data
    // alone.
    const std::size_t length = type == png.npos ? 0 : bigEndianAt(png, type - 4);
    if (length < 2 * kDamagedBytes) throw Failure("The picture has too few bytes to damage");
    // With 20 bytes of data, 6 stay intact on either side of the 8 inverted ones.
    const std::size_t first = type + 4 + (length - kDamagedBytes) / 2;
    for (std::size_t i = first; i < first + kDamagedBytes; ++i) png[i] = static_cast<char>(~png[i]);
    if (checksumMatches) {
        // The checksum covers the type and the data but not the length, hence 4 + length.
        const std::uint32_t crc = Digest::crc32(std::string_view(png).substr(type, 4 + length));
        for (std::size_t i = 0; i < 4; ++i) png[type + 4 + length + i] = static_cast<char>(crc >> (24 - 8 * i));
    }
    return png;
}

}  // namespace kestrova
