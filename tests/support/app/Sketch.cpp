#include "support/app/Sketch.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kestrova {
namespace {

constexpr std::string_view kLetters = ".rgbkw?";
constexpr std::array<Pixel, 6> kColors{0, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF000000, 0xFFFFFFFF};

}  // namespace

std::shared_ptr<Image> imageOf(const Sketch& sketch) {
    std::vector<Pixel> pixels;
    for (const std::string& row : sketch) {
        for (char letter : row) pixels.push_back(kColors.at(kLetters.find(letter)));
    }
    return std::make_shared<Image>(std::ssize(sketch.front()), std::ssize(sketch), std::move(pixels));
}

Sketch sketchOf(const Image& image) {
    Sketch sketch(image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            sketch[y] += kLetters[std::ranges::find(kColors, image.get(x, y)) - kColors.begin()];
        }
    }
    return sketch;
}

}  // namespace kestrova
