// The toll tokens that each nation's barges once paid at the lock: seven blanks, seven metals, seven devices.

#include "kit/Kit.h"

namespace kestrova::art {
namespace {

constexpr int kSize = 29;
constexpr Pt kMiddle{14, 14};

Shape regularBlank(int corners, double radius, double turn) {
    Points points;
    for (int i = 0; i < corners; ++i) points.push_back(polar(kMiddle, radius, turn + 360.0 * i / corners));
    return polygon(points);
}

Canvas strike(const Shape& blank, const Ramp& metal, const Shape& device) {
    Canvas token(kSize, kSize);
    token.solid(blank, metal).bevel(blank.shrunk(2), metal.deep, metal.dark, metal.light);
    return token.fill(device.moved(1, 1), metal.deep).fill(device, metal.pale);
}

Canvas drawEmpty() {
    return Canvas(kSize, kSize).fill(ring(kMiddle, 12), kRiver.dark).fill(disc(kMiddle, 1), kRiver.dark);
}

Canvas drawHollmark() {
    const Shape peaks = polygon({{7, 18}, {12, 8}, {17, 18}}) | polygon({{14, 18}, {18, 11}, {21, 18}});
    return strike(regularBlank(6, 13, 0), kSnow, peaks - polyline({{10, 13}, {12, 12}, {14, 13}, {16, 17}}));
}

Canvas drawUnitedPalvane() {
    const Shape anchor =
        ring({14, 8}, 1.5) | rect(14, 10, 1, 11) | rect(11, 12, 7, 1) | arc({14, 14}, 6.5, 105, 255, 2);
    return strike(regularBlank(8, 13, 22.5), kNight, anchor);
}

Canvas drawSadrin() {
    Shape scalloped = disc(kMiddle, 11);
    for (int lobe = 0; lobe < 8; ++lobe) scalloped |= disc(polar(kMiddle, 9, 45 * lobe), 3.6);
    return strike(scalloped, kAmber, star(kMiddle, 8, 7, 4) - ring(kMiddle, 3));
}

Canvas drawDunmarsk() {
    const Shape eel = stroke({{18, 8}, {12, 8}, {11, 12}, {17, 16}, {15, 20}, {10, 20}}, 3, 2.5, 1) - rect(17, 8, 1, 1);
    return strike(ellipse(4, 1, 21, 27), kRiver, eel);
}

Canvas drawVesk() {
    const Shape fir =
        polygon({{14, 6}, {18, 12}, {10, 12}}) | polygon({{14, 10}, {20, 18}, {8, 18}}) | rect(13, 18, 3, 3);
    return strike(roundRect(3, 3, 23, 23, 3), kOlive, fir);
}

Canvas drawTrevany() {
    const Shape berry = disc({0, 0}, 1.2);
    const Shape grapes = berry.moved(10, 12).repeated(3, 4, 0) | berry.moved(12, 15).repeated(2, 4, 0) |
                         berry.moved(14, 18) | line({14, 10}, {15, 7});
    return strike(regularBlank(4, 13, 0).grown() & disc(kMiddle, 13), kPlum, grapes);
}

Canvas drawKalvoria() {
    const Shape spokes = rect(14, 6, 1, 17) | rect(6, 14, 17, 1) | line({9, 9}, {19, 19}).symmetric(14);
    return strike(disc(kMiddle, 12.5), kRust, (ring(kMiddle, 6) | spokes | disc(kMiddle, 2)) - rect(14, 14, 1, 1));
}

const Exhibit kExhibit([](Gallery& gallery) {
    gallery.add("Tokens", [] {
        return stacked({drawEmpty(), drawHollmark(), drawUnitedPalvane(), drawSadrin(), drawDunmarsk(), drawVesk(),
                        drawTrevany(), drawKalvoria()});
    });
});

}  // namespace
}  // namespace kestrova::art
