// The toll tokens that each nation's barges once paid at the lock: its arms on a blank of its own shape and metal.

#include "night/Tokens.h"

#include "papers/Heraldry.h"

namespace kestrova::art {
namespace {

// Odd, so that there is a middle pixel: 14 of 0 to 28.
constexpr int kSize = 29;

struct Blank {
    Shape outline;
    Ramp metal;
};

Blank blankOf(std::string_view nation, int scale) {
    const Pt middle{kSize * scale / 2, kSize * scale / 2};
    // Corners lie 13.4 from the middle, evenly spaced. For the octagon a turn of 22.5 is half the
    // step of 45 degrees, which puts flat sides at the top, bottom, left and right.
    const auto regular = [&](int corners, double turn) {
        Points points;
        for (int i = 0; i < corners; ++i) points.push_back(polar(middle, 13.4 * scale, turn + 360.0 * i / corners));
        return polygon(points);
    };
    if (nation == "Hollmark") return {regular(6, 30), kSteel};
    if (nation == "UnitedPalvane") return {regular(8, 22.5), kNight};
    if (nation == "Trevany") return {regular(7, 0), kPlum};
    if (nation == "Dunmarsk") return {ellipse(3 * scale, scale, 23 * scale, 27 * scale), kRust};
    if (nation == "Vesk") return {roundRect(3 * scale, 3 * scale, 23 * scale, 23 * scale, 3 * scale), kOlive};
    if (nation == "Sadrin") {
        Shape scalloped = disc(middle, 11.5 * scale);
        // Each lobe reaches 9.4 + 3.8 = 13.2 from the middle, 1.7 beyond the disc.
        for (int lobe = 0; lobe < 8; ++lobe) scalloped |= disc(polar(middle, 9.4 * scale, 45 * lobe), 3.8 * scale);
        return {scalloped, kAmber};
    }
    // Kalvoria gets the round blank, as does any name not listed above.
    return {disc(middle, 13 * scale), kRiver};
}

Canvas drawTokens() {
    constexpr Pt kMiddle{14, 14};
    // The first frame is an empty place, a ring with a dot; the tokens follow in the order of the
    // list.
    std::vector<Canvas> frames{Canvas(kSize, kSize).fill(ring(kMiddle, 12) | disc(kMiddle, 1), kRiver.dark)};
    for (const char* nation : {"Hollmark", "UnitedPalvane", "Sadrin", "Dunmarsk", "Vesk", "Trevany", "Kalvoria"}) {
        frames.push_back(tollToken(nation));
    }
    return stacked(frames);
}

const Exhibit kExhibit([](Gallery& gallery) { gallery.add("Tokens", drawTokens); });

}  // namespace

Canvas tollToken(std::string_view nation, int scale) {
    const auto [blank, metal] = blankOf(nation, scale);
    const int size = kSize * scale;
    // Cut to the shrunken blank, so that wide arms don't run over the edge.
    const Shape device = armsOf(nation).device(size / 2, size / 2, scale) & blank.shrunk();
    Canvas token(size, size);
    // The darker field leaves a rim two pixels wide, times the scale.
    token.solid(blank, metal, scale).fill(blank.shrunk(2 * scale), metal.dark);
    // The shadow goes down first, one pixel to the right and below at any scale.
    return token.fill(device.moved(1, 1), metal.deep).fill(device, metal.pale);
}

}  // namespace kestrova::art
