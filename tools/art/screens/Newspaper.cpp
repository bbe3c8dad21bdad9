// The morning paper's empty pages, and the plans that tell the game where a day's articles go on them.

#include <array>
#include <cmath>
#include <string>

#include "kit/Kit.h"

namespace kestrova::art {
namespace {

constexpr Argb kNewsprint = 0xFFEFEDDC;
/// A shade off the colour that the game cuts these lines into words with.
constexpr Argb kSmallPrint = 0xFFCBCABB;
constexpr Argb kRule = 0xFF605F58;

constexpr int kColumnX = 13;
constexpr int kColumnWidth = 80;
constexpr int kColumnPitch = 85;
constexpr int kTextY = 56;
constexpr int kLinePitch = 6;

struct Format {
    int columns;
    int lines;
};
constexpr Format kWide{4, 36};
constexpr Format kTall{3, 66};

Canvas drawPage(Format format) {
    Canvas page(format.columns * kColumnPitch + 21, kTextY + format.lines * kLinePitch + 8, kNewsprint);
    Dice dice(format.columns);
    for (int column = 0; column < format.columns; ++column) {
        bool opensParagraph = true;
        for (int row = 0; row < format.lines; ++row) {
            const int indent = opensParagraph ? 5 : 0;
            opensParagraph = !opensParagraph && dice.chance(0.2);
            const int spare = opensParagraph ? dice.between(4, 10) : 0;
            const int x = kColumnX + column * kColumnPitch + indent, y = kTextY + row * kLinePitch;
            const Shape band = rect(x, y, kColumnWidth - indent - spare, 5);
            page.fill(band, mix(kSmallPrint, kNewsprint, 0.6));
            page.fill(band.where([&](int px, int py) {
                return noise(px, y, 1) > (py == y ? 0.75 : py == y + 4 ? 0.92 : 0.25);
            }),
                      kSmallPrint);
        }
    }
    page.tint(page.all().rim(1, 0) | page.all().rim(0, 1), kPaper.dark, 0.7);
    page.hline(kColumnX, 53, page.width() - 2 * kColumnX, kRule);
    // The sheet was torn from the roll against a toothed blade.
    return page.fill(page.all().rim(0, 1).striped(1, 0, 3), kBlack);
}

/// All of it lies within the part that the game copies to the tall page.
void addMasthead(Canvas& page) {
    const int middle = page.width() / 2;
    const Shape name = lettering(Type::TallBold, tr("The Kest Level", "Der Kestpegel"), 0, 0).scaled(2, 2);
    const Box size = name.bounds();
    page.fill(name.moved(middle - size.w / 2 - size.x, 9 - size.y), kSoot);

    const Shape staff = (rect(1, 0, 7, 17) - rect(1, 3, 3, 1).repeated(5, 0, 3) - rect(1, 6, 5, 1).repeated(2, 0, 6)) |
                        rect(0, 0, 9, 1);
    const Shape water =
        rect(-8, 17, 25, 10).where([](int x, int y) { return (y + std::lround(std::sin(x * 0.8))) % 4 == 2; });
    page.fill((staff | water).moved(middle - 113, 7).symmetric(middle), kSoot);
    page.rect(middle - 122, 37, 245, 2, kSoot).hline(middle - 122, 40, 245, kSoot);
    page.text(Type::Tiny, tr("MORNING ISSUE", "FRÜHAUSGABE"), middle - 122, 45, kRule);
    page.text(Type::Tiny, tr("WATER: STEADY", "WASSER: RUHIG"), middle + 123, 45, kRule, Align::Right);
}

/// The five articles' boxes, in columns and lines. A picture goes below its article's text, so the first two have
/// room to spare. The last is small, because on most days it stays a grey block.
using Plan = std::array<Box, 5>;

// clang-format off
constexpr std::array<Plan, 6> kWidePlans{{
    {{{0, 0, 3, 17}, {0, 19, 2, 16}, {3, 0, 1, 17}, {2, 19, 1, 16}, {3, 22, 1, 9}}},
    {{{1, 0, 2, 20}, {3, 0, 1, 22}, {0, 3, 1, 19}, {0, 24, 2, 11}, {3, 24, 1, 9}}},
    {{{1, 0, 3, 17}, {2, 19, 2, 16}, {0, 0, 1, 18}, {1, 19, 1, 16}, {0, 22, 1, 9}}},
    {{{0, 0, 2, 20}, {2, 0, 2, 18}, {1, 23, 2, 12}, {3, 20, 1, 15}, {0, 23, 1, 9}}},
    {{{0, 0, 4, 15}, {1, 17, 2, 18}, {0, 17, 1, 18}, {3, 17, 1, 10}, {3, 28, 1, 7}}},
    {{{2, 0, 2, 20}, {0, 0, 2, 18}, {0, 23, 2, 12}, {2, 22, 1, 13}, {3, 24, 1, 9}}},
}};
constexpr std::array<Plan, 6> kTallPlans{{
    {{{0, 0, 3, 18}, {0, 20, 2, 20}, {2, 22, 1, 22}, {1, 46, 2, 18}, {0, 48, 1, 9}}},
    {{{0, 0, 2, 21}, {1, 24, 2, 20}, {0, 47, 2, 18}, {2, 2, 1, 18}, {0, 28, 1, 9}}},
    {{{0, 0, 3, 18}, {1, 20, 2, 20}, {0, 21, 1, 22}, {0, 46, 2, 18}, {2, 48, 1, 9}}},
    {{{1, 0, 2, 21}, {0, 24, 2, 20}, {1, 47, 2, 18}, {0, 2, 1, 18}, {2, 28, 1, 9}}},
    {{{0, 0, 3, 18}, {0, 21, 3, 17}, {0, 41, 2, 14}, {2, 41, 1, 22}, {0, 56, 1, 9}}},
    {{{0, 0, 2, 21}, {0, 24, 3, 17}, {1, 44, 2, 18}, {2, 0, 1, 20}, {0, 48, 1, 9}}},
}};
// clang-format on

/// Ten pixels to a column and one to a line. The game measures each box one pixel short.
Canvas drawPlan(Format format, const Plan& plan) {
    constexpr std::array<Argb, 5> kKeys{0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00, 0xFFFF00FF};
    Canvas picture(format.columns * 10, format.lines, kWhite);
    for (std::size_t i = 0; i < plan.size(); ++i)
        picture.rect(plan[i].x * 10, plan[i].y, plan[i].w * 10, plan[i].h + 1, kKeys[i]);
    return picture;
}

const Exhibit kExhibit([](Gallery& gallery) {
    gallery.add("News", [] {
        Canvas page = drawPage(kWide);
        addMasthead(page);
        return page;
    });
    gallery.add("NewsTall", [] { return drawPage(kTall); });
    for (std::size_t i = 0; i < kWidePlans.size(); ++i) {
        const std::string name = "NewsLayout" + std::to_string(i);
        gallery.add(name, [i] { return drawPlan(kWide, kWidePlans[i]); });
        gallery.addPhone(name, [i] { return drawPlan(kTall, kTallPlans[i]); });
        gallery.addTablet(name, [i] { return drawPlan(kTall, kTallPlans[i]); });
    }
});

}  // namespace
}  // namespace kestrova::art
