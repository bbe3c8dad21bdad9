// The logo: the dam by night under an arch, with the booth at its foot, over the name standing in the water.

#include <algorithm>
#include <cmath>

#include "kit/Kit.h"

namespace kestrova::art {
namespace {

constexpr int kWidth = 300;
constexpr int kMiddle = kWidth / 2;
// The arch runs from column 8 to 291, and the eight letters of the name are made to match: seven
// steps of 36 and a last letter of 31 give 283.
constexpr int kArchRadius = 142;
constexpr int kLetterHeight = 40;

/// The heights at which the bands of the view meet. A taller picture gets more sky and more wall.
struct Levels {
    // Whole percentages, multiplied before they are divided so that little is lost. A view of 146
    // has its horizon at 54, its crest at 54 + 18 = 72 and its foot at 131. The foot stays 15 rows
    // above the bottom at any height, because the things on the road do not grow.
    explicit Levels(int height)
        : horizon(height * 37 / 100), crest(horizon + height * 13 / 100), foot(height - 15), bottom(height) {}

    /// The wall bows upstream, so its ends are nearer and lower.
    int crestAt(int x) const { return crest + static_cast<int>(std::lround(std::pow((x - kMiddle) / 40.0, 2))); }

    // The order matters: members are set up as they are declared here, and crest is worked out
    // from horizon.
    int horizon, crest, foot, bottom;
};

void drawSky(Canvas& view, const Levels& at, Pt moon) {
    const Shape sky = rect(0, 0, kWidth, at.horizon);
    view.bands(sky, {kNight.dark, kNight.mid, kNight.mid, kNight.light, kNight.light});
    // The faint stars reach down two thirds of the sky and the few bright ones only half of it.
    view.fill(rect(0, 0, kWidth, at.horizon * 2 / 3).speckled(0.006, 3), kNight.pale);
    view.fill(rect(0, 0, kWidth, at.horizon / 2).speckled(0.002, 8), kSnow.light);
    view.fill(disc(moon, 15).dithered(0.25), kNight.light).fill(disc(moon, 10), kSnow.pale);
    // Taking away the same disc moved up and left leaves a thin shade on the lower right.
    view.fill(disc(moon, 10) - disc(moon + Pt{-2, -1}, 10), kSnow.mid);
    view.fill(disc(moon + Pt{-3, -3}, 2) | disc(moon + Pt{3, 2}, 2.5) | disc(moon + Pt{-3, 5}, 1), kSnow.light);
    // The moon's height is half the horizon and may be a fraction, while the clouds need whole
    // pixels. They come last because they cross the moon.
    const int x = static_cast<int>(moon.x), y = static_cast<int>(moon.y);
    view.fill(roundRect(x - 2, y + 7, 34, 2, 1) | roundRect(x + 9, y + 5, 15, 3, 1), kNight.light);
}

void drawMountains(Canvas& view, const Levels& at) {
    const int h = at.horizon;
    // The second number is a height above the horizon, not a row. Later peaks are painted over
    // earlier ones.
    for (const Pt peak : Points{{128, 15}, {168, 10}, {240, 22}, {208, 14}, {58, 20}, {92, 25}}) {
        const Pt top{peak.x, h - peak.y};
        const double reach = peak.y * 1.9;
        const Shape whole = polygon({top, {top.x + reach, h}, {top.x - reach, h}});
        const Shape lit = whole.where([&](int x, int y) {
            // The lit side faces the moon, which drawView puts at column 186: peaks left of 190
            // are lit on their right, the others on their left. Move the moon and this limit has
            // to follow. The noise depends on the row alone and makes the ridge crooked.
            return (x - top.x + (smoothNoise(0, y, 1, 3, 5) - 0.5) * 7) * (top.x < 190 ? 1 : -1) > 0;
        });
        const Shape snow =
            whole.where([&](int x, int y) { return y < top.y + peak.y * (0.2 + smoothNoise(x, 0, 3, 1, 2) * 0.45); });
        // Each fill covers part of the one before, so the snow in the light has to come last.
        view.fill(whole, kNight.dark)
            .fill(lit, mix(kNight.dark, kNight.mid, 0.6))
            .fill(snow, kNight.pale)
            .fill(snow & lit, kSnow.mid);
    }
}

/// With the spire of the drowned village.
void drawLake(Canvas& view, const Levels& at, Pt moon) {
    const int depth = at.crest - at.horizon;
    // The lake runs 12 rows past the crest because the wall dips towards its ends. drawWall covers
    // what is too much in the middle.
    const Shape lake = rect(0, at.horizon, kWidth, depth + 12);
    view.bands(lake, {kRiver.light, kRiver.mid, kRiver.mid, kRiver.dark, kRiver.dark});
    view.fill(lake.striped(0, 1, 3).blotched(0.25, 9, 1, 4), kRiver.light);
    Dice dice(11);
    for (int y = 1; y < depth; y += 2) {
        // The glitter can get wider as it comes nearer: at most 9 pixels in the first row, and 17
        // in row 17.
        const int length = dice.between(5, 9 + y / 2);
        view.hline(static_cast<int>(moon.x) - length / 2 + dice.between(-3, 3), at.horizon + y, length, kSnow.light);
    }

    // The tower is measured up from its waterline, halfway down the lake, and the striped
    // rectangle below that is its reflection.
    const int x = 116, base = at.horizon + depth / 2;
    view.fill(rect(x - 2, base + 1, 5, 7).striped(0, 1, 2), kRiver.deep);
    view.fill(polygon({{x, base - 17}, {x + 3, base - 5}, {x - 3, base - 5}}) | rect(x - 2, base - 5, 5, 5),
              kNight.deep);
    view.vline(x, base - 20, 4, kNight.deep).vline(x, base - 4, 2, kRiver.light).hline(x - 5, base, 11, kRiver.pale);
}

void drawWall(Canvas& view, const Levels& at) {
    // The top follows crestAt: level with the crest in the middle, and 13 rows lower at column 8,
    // since 142 / 40 squared is 12.6.
    const Shape wall = rect(0, 0, kWidth, at.foot).where([&](int x, int y) { return y >= at.crestAt(x); });
    view.bands(wall, {kConcrete.light, kConcrete.mid, kConcrete.mid, kConcrete.dark, kConcrete.dark});
    view.tint(wall.blotched(0.25, 2, 16, 6), kRiver.deep, 0.2);
    // The joints are counted from the crest of their own column, at 10, 21, 32 rows and so on, so
    // they bend as the wall does.
    view.tint(wall.where([&](int x, int y) { return (y - at.crestAt(x)) % 11 == 10; }), kSoot, 0.18);

    for (int side : {-1, 1}) {
        for (int offset : {19, 41, 62, 82, 100}) {
            // The ribs lean inwards by a tenth: offset 100 meets the foot at 90. Division drops
            // the fraction towards zero, so both sides stay mirror images.
            const int x = kMiddle + side * offset, footX = kMiddle + side * offset * 9 / 10;
            const Shape rib = polygon(
                {{x - 1, at.crestAt(x) + 4}, {x + 1, at.crestAt(x) + 4}, {footX + 3, at.foot}, {footX - 3, at.foot}});
            // The shadow leaves out the rib itself, which would otherwise be darkened before it is
            // lightened.
            view.tint(rib.moved(-3, 1) - rib, kSoot, 0.4)
                .tint(rib, kConcrete.pale, 0.2)
                .tint(rib.rim(1, 0), kSnow.pale, 0.3);
        }
    }
    const Shape parapet = wall.rim(0, -4);
    // The parapet's shadow goes first, so that only the two rows below it remain dark.
    view.tint(parapet.moved(0, 2), kSoot, 0.5).fill(parapet, kConcrete.light).fill(wall.rim(0, -1), kSnow.pale);
    view.fill(polyline({{219, at.crestAt(219) + 4},
                        {217, at.crest + 13},
                        {220, at.crest + 17},
                        {215, at.crest + 25},
                        {216, at.crest + 31}}),
              kSoot);
}

void drawSpillway(Canvas& view, const Levels& at) {
    const int top = at.crest + 5;
    for (int gate = -1; gate <= 1; ++gate) {
        const int x = kMiddle + gate * 10;
        // The outer falls drift one pixel outwards on their way down, and each is two pixels wider
        // at the foot than at the top. The water starts 4 rows into the dark opening, so the upper
        // part of the gate stays visible.
        const Shape fall =
            polygon({{x - 3, top + 4}, {x + 3, top + 4}, {x + gate + 4, at.foot}, {x + gate - 4, at.foot}});
        view.fill(roundRect(x - 3, top, 7, 8, 2), kSoot).fill(fall, kRiver.light);
        view.fill(fall.blotched(0.5, 1, 9, gate + 4), kRiver.pale)
            .fill(fall.blotched(0.25, 1, 6, gate + 9), kSnow.pale);
    }
    // The spray is an ellipse cut off at the foot, so just its upper half shows.
    view.fill(ellipse(kMiddle - 24, at.foot - 13, 49, 26).fadedDown(0.1, 1.3) & rect(0, 0, kWidth, at.foot),
              kSnow.light);

    for (int x : {kMiddle - 22, kMiddle + 16}) {
        view.bevel(rect(x, at.crest - 10, 7, 14), kConcrete.light, kConcrete.mid, kConcrete.dark);
        view.rect(x - 1, at.crest - 12, 9, 2, kSnow.light).rect(x + 2, at.crest - 7, 3, 3, kAmber.light);
    }
    // These are the ribs' offsets without the first and the last, so each lamp stands above a rib.
    // A post of 7 begins 7 rows above the crest and ends right on it.
    for (int offset : {-82, -62, -41, 41, 62, 82}) {
        const int x = kMiddle + offset, y = at.crestAt(x) - 7;
        view.vline(x, y, 7, kNight.deep).fill(disc({x, y}, 1), kAmber.mid).dot(x, y, kAmber.pale);
    }
}

Shape fir(int x, int footY, int height) {
    Shape tree = rect(x, footY - height, 1, height + 2);
    for (int y = 2; y < height; ++y) {
        // The comparison adds one pixel on every third row, which makes the tiers: row 10 reaches
        // 2 to each side, row 11 reaches 3.
        const int reach = y / 4 + (y % 3 == 2);
        tree |= rect(x - reach, footY - height + y, 2 * reach + 1, 1);
    }
    return tree;
}

void drawBank(Canvas& view, const Levels& at, int side) {
    const auto ground = [&](int x) {
        // This is 0 at the arch's edge and 1 eighty columns further in, where the ground has sunk
        // to the foot; beyond that it falls below and the bank ends. Columns outside the arch
        // would give a negative number, and pow with a broken exponent has no real result for
        // those, so the clamp at 0 must stay.
        const double along = std::clamp((kArchRadius - side * (x - kMiddle)) / 80.0, 0.0, 2.0);
        const double top = at.horizon - 2;
        return static_cast<int>(top + (at.foot - top) * std::pow(along, 1.7) + smoothNoise(x, 0, 6, 1, 3 + side) * 5);
    };
    const Shape bank = rect(0, 0, kWidth, at.foot).where([&](int x, int y) { return y >= ground(x); });
    view.fill(bank, kNight.dark).fill(bank.blotched(0.3, 7, 3, 5 + side), kNight.mid);
    view.fill(bank.rim(0, -3), kNight.light).fill(bank.rim(0, -1), kSnow.dark);

    Dice dice(20 + side);
    // The rows go from far to near, so nearer trees cover those behind them.
    for (int y = at.horizon; y < at.foot; y += 5) {
        for (int offset = 78 + dice.between(0, 6); offset < kArchRadius; offset += dice.between(7, 15)) {
            const int x = kMiddle + side * offset;
            // The slope is lower towards the middle, and a tree there would hang in the air.
            if (y < ground(x)) continue;
            const Shape tree = fir(x, y, dice.between(9, 15));
            view.fill(tree, kRiver.deep).fill(tree.rim(-side, 0) & tree.rim(0, -1), kRiver.mid);
        }
    }
}

void drawCrossing(Canvas& view, const Levels& at) {
    // The figures and the booth all stand on this row. The ground painted next also hides the
    // trunks that reach below the bank.
    const int road = at.foot + 7, x = 186;
    view.rect(0, at.foot, kWidth, at.bottom - at.foot, kConcrete.deep).hline(0, at.foot, kWidth, kSnow.dark);
    view.fill(rect(0, road + 2, kWidth, at.bottom - road - 2).frayed(1, 2), kNight.mid);
    view.tint(ellipse(x - 38, at.foot + 1, 84, 13).dithered(0.5), kAmber.mid, 0.35);
    view.tint(ellipse(x - 22, at.foot + 2, 50, 10), kAmber.light, 0.4);

    view.fill(rect(x, road - 14, 15, 14), kWood.dark, kSoot).rect(x - 2, road - 17, 19, 2, kSnow.pale);
    view.rect(x + 2, road - 11, 8, 6, kAmber.pale)
        .fill(rect(x + 5, road - 10, 3, 3) | rect(x + 4, road - 9, 1, 1) | rect(x + 4, road - 7, 5, 2), kSoot);
    view.rect(x + 17, road - 7, 2, 7, kSoot).rect(x + 17, road - 7, 26, 2, kSnow.pale);
    view.fill(rect(x + 19, road - 7, 4, 2).repeated(3, 8, 0), kStampRed.mid);

    Dice dice(5);
    // The queue grows from the booth to the left. A step is at least 6 and a figure 4 wide, so
    // they do not touch.
    for (int queueX = x - 8; queueX > 70; queueX -= dice.between(6, 10)) {
        const int height = dice.between(10, 12);
        const Shape figure = rect(queueX + 1, road - height, 3, 3) | rect(queueX, road - height + 3, 4, height - 6) |
                             rect(queueX, road - 3, 1, 3).repeated(2, 3, 0);
        // Only those within 45 pixels of the booth catch its light.
        view.fill(figure, kBlack).fill(figure.rim(1, 0), queueX > x - 45 ? kAmber.dark : kNight.light);
    }
}

// Everything is painted from back to front, and several parts run on under the next one, so the
// order of these calls cannot be changed freely.
Canvas drawView(int height) {
    const Levels at(height);
    const Pt moon{186, at.horizon * 0.5};
    Canvas view(kWidth, height);
    drawSky(view, at, moon);
    drawMountains(view, at);
    drawLake(view, at, moon);
    drawWall(view, at);
    drawSpillway(view, at);
    drawBank(view, at, -1);
    drawBank(view, at, 1);
    drawCrossing(view, at);

    const int left = kMiddle - kArchRadius, span = 2 * kArchRadius;
    // A circle gives the round top, and the rectangle carries its sides down from row 142. In a
    // view of 146 that is just 4 rows.
    const Shape arch = (ellipse(left, 0, span, span) | rect(left, kArchRadius, span, height)) & view.all();
    // The clearing reaches 3 pixels into the arch and takes its edge along, so the line is drawn
    // afterwards, with a narrow gap between it and the view.
    return view.fill(view.all() - arch.shrunk(3), kClear).fill(arch.border(), kMoss);
}

/// Cast letters with cut corners, each 31 wide.
Shape castName(int x, int y) {
    const Shape stem = rect(0, 0, 8, kLetterHeight);
    const auto bowl = [](int w, int h, int cut) {
        return polygon(
            {{cut, 0}, {w - cut, 0}, {w, cut}, {w, h - cut}, {w - cut, h}, {cut, h}, {0, h - cut}, {0, cut}});
    };
    const Shape v = polygon({{0, 0}, {7, 0}, {15, 29}, {23, 0}, {30, 0}, {19, 39}, {11, 39}});
    const Shape letters[] = {
        stem | polygon({{8, 16}, {21, 0}, {30, 0}, {15, 19}, {30, 39}, {21, 39}, {8, 23}}),
        (stem | rect(0, 0, 29, 7).repeated(2, 0, 33) | rect(0, 16, 23, 7)).moved(1, 0),
        polygon({{6, 0},   {28, 0}, {28, 6}, {9, 6},   {7, 8},   {7, 14},  {9, 16},  {24, 16}, {30, 22}, {30, 33},
                 {24, 39}, {1, 39}, {1, 33}, {21, 33}, {23, 31}, {23, 24}, {21, 22}, {6, 22},  {0, 16},  {0, 6}}),
        rect(0, 0, 31, 7) | rect(11, 0, 9, kLetterHeight),
        stem | (bowl(29, 23, 6) - bowl(15, 9, 2).moved(6, 7)) | polygon({{13, 23}, {21, 23}, {30, 39}, {22, 39}}),
        bowl(30, 39, 7) - bowl(14, 25, 2).moved(8, 7),
        v.moved(1, 0),
        polygon({{0, 39}, {7, 39}, {15, 10}, {23, 39}, {30, 39}, {19, 0}, {11, 0}}) | rect(7, 27, 17, 6),
    };
    Shape name;
    for (const Shape& letter : letters) {
        name |= letter.moved(x, y);
        x += 36;
    }
    return name;
}

Canvas drawTitle(int height) {
    constexpr int kGap = 6;
    constexpr int kRipples = 6;
    // Counted from below: a height of 198 puts the name at 152 and leaves 146 for the view. The
    // name and its ripples keep their size, so any extra height goes to the view.
    const int nameY = height - kRipples - kLetterHeight;
    const Shape name = castName(kMiddle - kArchRadius, nameY);
    const Shape water =
        rect(0, 0, kWidth, height).where([&](int x, int y) { return y > nameY + 26 + 1.4 * std::sin(x * 0.17); });

    Canvas title(kWidth, height);
    title.paste(drawView(nameY - kGap), 0, 0);
    title.bevel(name, kSnow.pale, kChalk, kConcrete.light).tint((name - water).speckled(0.03, 4), kConcrete.light, 0.5);
    title.bands(name & water, {kRiver.pale, kRiver.pale, kRiver.light}).fill(name & water.rim(0, -1), kRiver.mid);
    // The last row of the letters, repeated 2, 4 and 6 rows further down. The third copy lands on
    // the last row of the picture, so kRipples must be at least 6.
    const Shape footing = name & rect(0, nameY + kLetterHeight - 1, kWidth, 1);
    return title.fill(footing.moved(2, 2), kRiver.mid)
        .fill(footing.moved(-1, 4), kRiver.dark)
        .fill(footing.moved(1, 6), kRiver.deep);
}

const Exhibit kExhibit([](Gallery& gallery) {
    gallery.add("Title", [] { return drawTitle(198); });
    gallery.addTablet("Title", [] { return drawTitle(290); });
    gallery.addPhone("Title", [] { return drawTitle(290); });
});

}  // namespace
}  // namespace kestrova::art
