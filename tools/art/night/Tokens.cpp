// The toll tokens that each nation's barges once paid at the lock: its arms on a blank of its own shape and metal.

#include "kit/Kit.h"
#include "papers/Heraldry.h"

namespace kestrova::art {
namespace {

constexpr int kSize = 29;
constexpr Pt kMiddle{14, 14};

Shape regularBlank(int corners, double radius, double turn) {
    Points points;
    for (int i = 0; i < corners; ++i) points.push_back(polar(kMiddle, radius, turn + 360.0 * i / corners));
    return polygon(points);
}

Shape scallopedBlank() {
    Shape blank = disc(kMiddle, 11.5);
    for (int lobe = 0; lobe < 8; ++lobe) blank |= disc(polar(kMiddle, 9.4, 45 * lobe), 3.8);
    return blank;
}

Canvas strike(std::string_view nation, const Shape& blank, const Ramp& metal) {
    const Shape device = armsOf(nation).device(kSize / 2, kSize / 2) & blank.shrunk();
    Canvas token(kSize, kSize);
    token.solid(blank, metal).fill(blank.shrunk(2), metal.dark);
    return token.fill(device.moved(1, 1), metal.deep).fill(device, metal.pale);
}

Canvas drawTokens() {
    const Canvas empty = Canvas(kSize, kSize).fill(ring(kMiddle, 12) | disc(kMiddle, 1), kRiver.dark);
    return stacked({empty, strike("Hollmark", regularBlank(6, 13.4, 30), kSteel),
                    strike("UnitedPalvane", regularBlank(8, 13.4, 22.5), kNight),
                    strike("Sadrin", scallopedBlank(), kAmber), strike("Dunmarsk", ellipse(3, 1, 23, 27), kRust),
                    strike("Vesk", roundRect(3, 3, 23, 23, 3), kOlive),
                    strike("Trevany", regularBlank(7, 13.4, 0), kPlum), strike("Kalvoria", disc(kMiddle, 13), kRiver)});
}

const Exhibit kExhibit([](Gallery& gallery) { gallery.add("Tokens", drawTokens); });

}  // namespace
}  // namespace kestrova::art
