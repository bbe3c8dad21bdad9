/*
 * Fills a Layout with the geometry of one device. The constructor stores the platform and hands
 * over to the desktop, tablet or phone routine, which overwrites the header's initial values where
 * its shape differs. The portrait routines first choose a canvas, then place the frame, then the
 * fixtures, then tune the screens. The order matters, because each later rectangle is derived from
 * fields that an earlier step has set, above all the canvas size, the booth and the desk.
 */
#include "app/plat/Layout.h"

#include <cmath>
#include <numeric>

#include "app/Num.h"
#include "app/Trace.h"

namespace kestrova {
namespace {

constexpr double kWallHeight = 107;
/// The counter overlaps the foot of the wall.
constexpr double kCounterTop = kWallHeight - 2;
constexpr double kTwoThirds = 2.0 / 3.0;

// Has to come first in a portrait layout, since everything after it measures from the canvas size.
// The desktop never calls it and keeps the initial 570 by 320.
void setCanvas(Layout& l, Shape shape, const Layout::ScreenSize& size) {
    l.shape = shape;
    l.aspect = size.aspect;
    l.kPixelWidth = size.pixelWidth;
    l.kPixelHeight = size.pixelHeight;
}

/// The booth takes all the canvas below the border view.
void placeBooth(Layout& l, const Rect& border) {
    // The desktop's border is 103 high, so its booth starts at 103 and is 320 - 103 = 217 high.
    const double top = border.y + border.h;
    l.border = border;
    l.booth = Rect(0, top, l.kPixelWidth, l.kPixelHeight - top);
}

// Needs the wall in place. `slotY` counts from the wall's top: the desktop's 116 lies below the
// wall's foot at 107, on the counter. With the desktop wall of 178 the middle is 89 and the give
// zone runs from 39 to 139.
void placeWindow(Layout& l, double slotY) {
    const double middle = std::floor(l.wall.x + l.wall.w / 2);
    l.give = Rect(middle - Layout::kGiveZoneWidth / 2, l.wall.y, Layout::kGiveZoneWidth, kWallHeight);
    l.slotCenter = Point(middle, l.wall.y + slotY);
    l.shutterSwitch = Point(l.wall.x + l.wall.w - Layout::kShutterSwitchWidth, l.wall.y + 4);
}

// Works from right to left, each button placed from the one before it. The x values leave out
// `desk.x`, being relative to the desk, while y is relative to the booth. The desktop's desk is
// 570 - 178 = 392 wide, which puts the buttons at 277, 191 and 105.
void placeDropButtons(Layout& l) {
    constexpr double kMargin = 20;
    constexpr double kGap = 15;
    l.fingerprintButton = Point(l.desk.w - kMargin - Layout::kFingerprintButtonWidth, l.desk.y);
    l.searchButton = Point(l.fingerprintButton.x - kGap - Layout::kSearchButtonWidth, l.desk.y);
    l.detainButton = Point(l.searchButton.x - kGap - Layout::kDetainButtonWidth, l.desk.y);
}

/// What the desktop and the tablet share: a desk on which papers lie where they are put.
void furnishFreeDesk(Layout& l) {
    const Rect& desk = l.desk;
    l.wallMountArea = l.wall;
    l.boothInnerClamp = desk;
    l.boothPrintBottomY = desk.y + desk.h;
    l.stampBar = Point(desk.x + desk.w, desk.y + 24);
    l.reasonSprite = Point(desk.x + 4, desk.y);
    l.filer = Point(desk.x + 20, desk.y + desk.h);
    l.inspectableFace = Rect(l.wall.x + 47, l.wall.y + 23, 80, 80);
    placeWindow(l, 116);
    placeDropButtons(l);
}

// Dock rectangles are relative to the booth, so the console's top is added here. On the desktop
// that top is 217 - 51 = 166, which puts the rules at y 174 and ends the clamp at 178.
void placeDocksOnConsole(Layout& l) {
    const double top = l.console.y;
    const Rect clamp(0, 0, l.kPixelWidth, top + 12);
    l.dockPoints = {
        {"rules", {DockPointEntry::TOP, Rect(113, top + 8, 26, 34), clamp}},
        {"bulletin", {DockPointEntry::TOP, Rect(42, top + 4, 21, 38), clamp}},
        {"transcript", {DockPointEntry::TOP, Rect(71, top + 5, 37, 46), clamp}},
    };
}

/// What both portrait shapes change to suit a finger.
void tuneForTouch(Layout& l) {
    l.touch = true;
    l.boothLayout = BoothLayout::OUTER_ABOVE;
    l.filerUseBigHandle = true;
    l.borderShowSnipingSurround = true;
    l.borderPersonHitSize = Point(14, 18);
    l.menuItemPaddingY = 20;
    l.settingsTipsOnTop = true;
    l.settingsButtonSize = Point(19, 19);
    l.titleShowVersion = false;
    l.showPauseButton = true;
}

/// `menuShare` is how far down the space under the title block the menu's centre lies.
void placeTitle(Layout& l, double titleHeight, double menuShare) {
    l.titleLogoTop = std::floor(l.kPixelHeight / 3.0 - titleHeight / 2);
    const double titleBottom = l.titleLogoTop + titleHeight;
    l.titleMenuCenterY = std::floor(titleBottom + (l.kPixelHeight - titleBottom) * menuShare);
}

// The desktop: the window and the console on the left, the desk on the right.

void layOutDesktop(Layout& l) {
    constexpr double kWallWidth = Layout::kDefaultWallWidth;
    constexpr double kConsoleHeight = 51;
    constexpr double kFar = 5000;

    placeBooth(l, Rect(0, 0, Layout::kBorderFullWidth, Layout::kBorderFullHeight));
    l.wall = Rect(0, 0, kWallWidth, kWallHeight);
    l.counter = Rect(0, kCounterTop, kWallWidth, 73);
    l.desk = Rect(kWallWidth, 0, l.booth.w - kWallWidth, l.booth.h);
    l.console = Rect(0, l.booth.h - kConsoleHeight, kWallWidth, kConsoleHeight);

    // Reaches far up, down and to the right, but not to the left, where the traveller's side
    // begins.
    l.boothInner = Rect(l.desk.x, l.desk.y - kFar, l.desk.w + kFar, l.desk.h + 2 * kFar);
    l.boothInnerClip = Rect(l.boothInner.x + 2, l.desk.y, l.boothInner.w - 2, l.desk.h);
    l.boothOuter = Rect(0, 0, kWallWidth, l.booth.h);
    // `outerFloorMidY` still has its initial 145 here, as the desktop never changes it.
    l.boothOuterClamp = Rect(0, 0, kWallWidth, l.outerFloorMidY);
    furnishFreeDesk(l);
    placeDocksOnConsole(l);

    // The button and the inspectable areas are relative to the booth, the read-outs below them to
    // the console. If the console moves, the read-outs follow by themselves, but these numbers
    // have to be changed by hand.
    l.interrogateButtonRect = Rect(73, 163, 33, 49);
    l.inspectableCounter = Rect(9, 120, 160, 46);
    l.inspectableClock = Rect(2, 184, 30, 31);
    l.inspectableWeight = Rect(146, 184, 30, 31);
    l.consoleClock = Point(9, 21);
    l.consoleTranscriptBolt = Point(85, 31);
    l.consoleDate = Point(4, 48);
    l.consoleTravelerCount = Point(86, 42);
    l.consoleWeight = Point(164, 34);
}

// The tablet: the console around the window, the counter under it, the desk under that. Its fixtures are drawn for the
// narrowest canvas and centred on a wider one.

bool isShortTablet(const Layout& l) {
    return l.kPixelHeight <= 522;
}

// Nothing on the narrowest canvas of 384, and 8 on the widest of 400. Canvas widths are even, so
// the result is a whole pixel.
double tabletInset(const Layout& l) {
    return (l.kPixelWidth - Layout::kTabletPixelWidth) / 2.0;
}

// Taller canvases give the counter up to 20 more pixels: 69 grows to 79 at a height of 616 and to
// 89 at 720.
double tabletCounterHeight(const Layout& l) {
    if (isShortTablet(l)) return Layout::kTabletDefaultCounterH;
    const double extra =
        Num::lerpScale(l.kPixelHeight, Layout::kTabletPixelHeight, Layout::kTabletPixelHeightMax, 0, 20);
    return Layout::kTabletDefaultCounterH + std::floor(extra);
}

void layOutTabletFrame(Layout& l) {
    constexpr double kFar = 1000;
    const double width = l.kPixelWidth;
    const double counterHeight = tabletCounterHeight(l);
    const double deskTop = kCounterTop + counterHeight;

    // The short form starts 4 pixels above the canvas and ends at 95 instead of 103, which leaves
    // the booth 8 more pixels.
    placeBooth(l, isShortTablet(l) ? Rect(0, -4, 551, 99) : Rect(0, 0, 551, Layout::kBorderFullHeight));
    l.wall = Rect((width - Layout::kDefaultWallWidth) / 2, 0, Layout::kDefaultWallWidth, kWallHeight);
    l.counter = Rect(0, kCounterTop, width, counterHeight);
    l.desk = Rect(0, deskTop, width, l.booth.h - deskTop);
    l.console = Rect(0, 0, width, kWallHeight);

    // Has no margin above, because the traveller's side ends exactly at `deskTop`.
    l.boothInner = Rect(-kFar, deskTop, width + 2 * kFar, l.desk.h + kFar);
    l.boothInnerClip = Rect(0, deskTop + 2, width, l.desk.h + kFar);
    l.boothOuter = Rect(0, 0, width, deskTop);
    l.boothOuterClamp = Rect(40, 0, width - 80, l.booth.h);
    // Keeps the resting line at the same proportion of the counter: 107 + 42 = 149 for a counter
    // of 69, and 107 + 54 = 161 for one of 89.
    l.outerFloorMidY = l.counterTopEdgeY + std::floor(counterHeight * 42 / Layout::kTabletDefaultCounterH);
    // Comes last because it places the window and the buttons from the wall and the desk set
    // above.
    furnishFreeDesk(l);
}

// Adds the inset to the x of whatever is drawn for the 384-pixel console, so that it stays
// centred. The console starts at the booth's corner here, so console and booth coordinates are the
// same.
void layOutTabletFixtures(Layout& l) {
    const double width = l.kPixelWidth;
    const double left = tabletInset(l);

    const Rect clamp(left, 0, width - 2 * left, l.booth.h);
    l.dockPoints = {
        {"rules", {DockPointEntry::TOP, Rect(left + 6, 125, 26, 34), clamp}},
        {"bulletin", {DockPointEntry::TOP, Rect(left + 355, 120, 21, 38), clamp}},
        {"transcript",
         {DockPointEntry::BOTTOM, Rect(left + 49, 65, 37, 40), Rect(left + 36, 95, width - 72, l.booth.h),
          Rect(0, 95, width, l.counter.h + 10)}},
    };

    l.stampBarEdgeGrace = 20;
    l.touchTargetExpand = 6;
    l.useInspectMagnifier = true;
    l.interrogateButtonRect = Rect(left + 81, 67, 35, 45);
    l.inspectableCounter = Rect(left + 42, 125, 300, 38);
    l.inspectableClock = Rect(left + 295, 75, 78, 30);
    l.inspectableWeight = Rect(left + 6, 74, 31, 30);

    l.consoleKind = ConsoleKind::SIMPLE;
    l.consoleClock = Point(left + 306, 85);
    l.consoleTranscriptBolt = Point(left + 63, 82);
    l.consoleDate = Point(left + 342, 101);
    l.consoleTravelerCount = Point(left + 50, 84);
    l.consoleWeight = Point(left + 24, 92);
    l.borderCamRectL = Rect(left + 9, 10, 80, 50);
    l.borderCamRectR = Rect(left + 295, 10, 80, 50);
}

void tuneTabletScreens(Layout& l) {
    l.borderSnipingTimescale = 0.9;
    // `desk.y` is relative to the booth, so `booth.y` is added to reach the canvas. At a height of
    // 512 this gives 95 + 174 + 10 = 279.
    l.tranqRifleButtonY = l.booth.y + l.desk.y + 10;
    l.headerInEndless = true;
    l.endlessScoreboardPos = Point(180, isShortTablet(l) ? 4 : 2);

    placeTitle(l, Layout::kTitleHeight, 0.4);
    l.settingsPadding = 8;
    l.confirmBoxPadding = Point(10, 30);
    // Scales the desktop's 290 to this canvas: 290 * 512 / 320 = 464 on the shortest tablet.
    l.standardFooterButtonY = l.fromLandY(290);
    l.introTextWidth = 324;
    l.nightMessageWidth = l.kPixelWidth - 50;
}

void layOutTablet(Layout& l) {
    setCanvas(l, Shape::PORTRAIT_WIDE,
              Layout::findBestPortraitScreenSize(l.platform.width, l.platform.height, Layout::kTabletPixelWidth,
                                                 Layout::kTabletPixelWidthMax, Layout::kTabletPixelHeight,
                                                 Layout::kTabletPixelHeightMax));
    tuneForTouch(l);
    layOutTabletFrame(l);
    layOutTabletFixtures(l);
    tuneTabletScreens(l);
}

// The phone: the window as wide as the screen, then the carousel, then its rack. Read-outs keep to the right edge.

void layOutPhoneFrame(Layout& l) {
    constexpr double kCounterHeight = 36;
    constexpr double kDeskTop = kCounterTop + kCounterHeight;
    constexpr double kRackHeight = 62;
    constexpr double kStampDeskTop = 69;
    const double width = l.kPixelWidth;

    placeBooth(l, Rect(0, 10, 380, 66));
    const double rackTop = l.booth.h - kRackHeight;
    l.wall = Rect(0, 0, width, kWallHeight);
    l.counter = Rect(0, kCounterTop, width, kCounterHeight);
    l.desk = Rect(0, kDeskTop, width, l.booth.h - kDeskTop);
    l.console = Rect(0, 45, width, 61);
    l.rack = Rect(0, rackTop, width, kRackHeight);
    l.carousel = Rect(0, kCounterTop, width, rackTop - 20 - kCounterTop);
    l.stampDesk = Rect(0, kStampDeskTop, width, l.booth.h - kStampDeskTop);
    l.portraitHeightStretchT =
        Num::lerpScale(l.kPixelHeight, Layout::kPhonePixelHeight, Layout::kPhonePixelHeightMax, 0, 1);

    // Leaves out a strip of 30 pixels on the right, which holds the shutter switch, 28 wide.
    l.wallMountArea = Rect(0, 0, width - 30, kWallHeight);
    l.boothInner = Rect(0, kWallHeight, width, l.booth.h - kWallHeight);
    l.boothInnerClip = l.boothInner;
    l.boothInnerClamp = l.boothInner;
    l.boothOuter = l.wall;
    l.boothOuterClamp = Rect(0, 0, width, l.outerFloorMidY);
    l.boothCarouselFilerClip = Rect(0, 0, width, rackTop);
    l.boothMountDragBottomY = kWallHeight;
    l.boothPrintBottomY = rackTop;
}

void layOutPhoneFixtures(Layout& l) {
    const double width = l.kPixelWidth;
    const double middle = std::floor(width / 2);
    // Requires `layOutPhoneFrame` to have run: the rack is empty until then, and reading an empty
    // optional is undefined.
    const Rect& rack = *l.rack;

    placeWindow(l, 108);
    placeDropButtons(l);
    placeDocksOnConsole(l);
    l.stampBar = Point(width, l.desk.y - 20);
    l.reasonSprite = Point(10, l.desk.y);
    l.stampBarEdgeGrace = 0;
    l.filer = Point(middle - Layout::kFilerWidth / 2, rack.y);
    l.filerCountCenter = Point(159, 6);
    l.filerEnvelopeSpacingY = 18;
    l.touchTargetExpand = 10;

    l.interrogateButtonRect = Rect(0, 61, 29, 45);
    l.interrogateButtonTextCentered = false;
    l.inspectableCounter = Rect(32, rack.y + 10, width - 64, rack.h - 20);
    l.inspectableFace = Rect(middle - 50, 16, 100, 86);
    l.inspectableClock = Rect(width - 36, 45, 36, 40);
    l.inspectableWeight = Rect(width - 36, 86, 36, 20);
    l.inspectInstructionsOnTop = true;
    l.inspectDiagramFavorUpRight = true;
    // Reaches 1000 pixels beyond its corner, so every touch to the right of and below that corner
    // falls inside.
    l.inspectButtonOverrideHitRect = Rect(width - 27, rack.y, 1000, 1000);

    l.consoleKind = ConsoleKind::EXPANDHORIZ;
    l.consoleClock = Point(width - 19, 6);
    l.consoleTranscriptBolt = Point(10, 47);
    l.consoleDate = Point(width - 31, 35);
    l.consoleTravelerCount = Point(width - 32, 16);
    // Console-relative: with the console's top at 45 it lies at 97 in the booth, inside
    // `inspectableWeight`, which spans 86 to 106. The other read-outs need the same care when
    // moved.
    l.consoleWeight = Point(width - 13, 52);
}

void tunePhoneScreens(Layout& l) {
    l.borderScale = kTwoThirds;
    // Given in the border's unscaled pixels and reduced along with it, so `borderScale` must be
    // set first.
    l.borderOuterBoothButton = Point(146 * l.borderScale, 64 * l.borderScale);
    l.borderOuterBoothButtonReactMargin = 6;
    l.borderSnipingTimescale = 0.8;
    l.tranqRifleButtonY = 93;
    l.endlessScoreboardPos = Point(2, 6);
    l.endlessScoreboardScrollWithBorder = false;

    l.titleLogoScale = kTwoThirds;
    l.titleStackFooter = true;
    // The height passed must match `titleLogoScale`: two thirds of 300 is 200, so on a canvas 450
    // high the block runs from 50 to 250.
    placeTitle(l, Layout::kTitleHeight * 2 / 3, 1.0 / 3.0);
    l.settingsButtonX = 152;
    l.confirmBoxPadding = Point(10, 40);
    l.standardFooterButtonY = l.fromLandY(270);
    l.notchHeight = 15;
    l.introTextWidth = 188;
    l.nightMessageWidth = l.kPixelWidth - 20;
    l.gameScreenHeaderY = 40;
}

void layOutPhone(Layout& l) {
    setCanvas(l, Shape::PORTRAIT_THIN,
              Layout::findBestPortraitScreenSize(l.platform.width, l.platform.height, Layout::kPhonePixelWidth,
                                                 Layout::kPhonePixelWidthMax, Layout::kPhonePixelHeight,
                                                 Layout::kPhonePixelHeightMax));
    // With 3 rendered pixels to a game pixel, a picture shown at two thirds gets exactly 2
    // rendered pixels for each of its own.
    l.subpixelCount = 3;
    tuneForTouch(l);
    layOutPhoneFrame(l);
    layOutPhoneFixtures(l);
    tunePhoneScreens(l);
}

}  // namespace

Aspect Aspect::portrait(int width, int height) {
    // The greatest common divisor of 0 and 0 is 0, so the floor of 1 prevents a division by zero.
    // A canvas of 384 by 512 has the divisor 128 and becomes 3 to 4.
    const int divisor = std::max(1, std::gcd(width, height));
    return {true, width / divisor, height / divisor};
}

std::string Aspect::toString() const {
    return isPortrait ? fmt::format("PORTRAIT({},{})", num, den) : "LANDSCAPE";
}

// The platform is stored before the body runs, because the portrait routines read the screen size
// from it through the layout.
Layout::Layout(const Platform& platform) : platform(platform) {
    switch (platform.kind) {
        case PlatformKind::DESKTOP: layOutDesktop(*this); break;
        case PlatformKind::TABLET: layOutTablet(*this); break;
        case PlatformKind::PHONE: layOutPhone(*this); break;
    }
    Trace::info("Layout", "{} {}x{} -> {} {}x{} *{} {}", toString(platform.kind), platform.width, platform.height,
                toString(shape), kPixelWidth, kPixelHeight, subpixelCount, aspect.toString());
}

Layout::ScreenSize Layout::findBestPortraitScreenSize(int stageWidth, int stageHeight, int gameWidthMin,
                                                      int gameWidthMax, int gameHeightMin, int gameHeightMax) {
    // A screen that reports no size still gets a canvas within the bounds.
    const double ratio = static_cast<double>(std::max(1, stageWidth)) / std::max(1, stageHeight);
    // Both edges start at their minimum and just one grows. For a tablet of 1080 by 1920 the ratio
    // 0.5625 is below 384 / 512 = 0.75, so the width stays 384 and the height becomes 384 /
    // 0.5625, about 682.
    int width = gameWidthMin;
    int height = gameHeightMin;
    if (ratio > static_cast<double>(gameWidthMin) / gameHeightMin) {
        // A screen too wide for the bounds stops at the maximum: a ratio of 0.8 asks for 409.6 on
        // the tablet and gets 400.
        width = Num::toInt(Num::clamp(ratio * gameHeightMin, gameWidthMin, gameWidthMax));
    } else {
        height = Num::toInt(Num::clamp(gameWidthMin / ratio, gameHeightMin, gameHeightMax));
    }
    // Rounds down to even after clamping. The bounds must be even, as the callers' are, or an odd
    // minimum would be undercut by one.
    width -= width % 2;
    height -= height % 2;
    return {Aspect::portrait(width, height), width, height};
}

double Layout::getFitScale(double defaultW, double defaultH, double availableH) const {
    // An exact fit keeps the full size. Width is compared with the whole canvas, height only with
    // what the caller has to spare.
    return defaultW > kPixelWidth || availableH < defaultH ? kTwoThirds : 1;
}

}  // namespace kestrova
