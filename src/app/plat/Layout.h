#pragma once

#include <map>
#include <optional>
#include <string>

#include "app/Geometry.h"
#include "app/plat/DockPoint.h"
#include "app/plat/Platform.h"
#include "app/plat/Shape.h"

namespace kestrova {

/// The proportions of the canvas: landscape, or portrait with a ratio in its lowest terms.
struct Aspect {
    static Aspect portrait(int width, int height);

    bool isLandscape() const { return !isPortrait; }
    /// "LANDSCAPE", or like "PORTRAIT(3,4)".
    std::string toString() const;
    bool operator==(const Aspect&) const = default;

    bool isPortrait = false;
    int num = 0;
    int den = 0;
};

/// Where the traveller's side of the counter lies, seen from the desk.
enum class BoothLayout { OUTER_LEFT, OUTER_ABOVE };

/// How the console's picture is laid out: centred over an under-picture, centred, or cut in halves set flush left and
/// right.
enum class ConsoleKind { UNDEROVER, SIMPLE, EXPANDHORIZ };

/// Screen geometry and interface tuning for one device, computed once and handed out as const.
///
/// Everything is in game pixels. `border` and `booth` and the screens' values are on the canvas, the border's anchors
/// are relative to the border view, and the rest is relative to the booth's top-left corner. What only some shapes have
/// is optional. The initial values below are the desktop's.
class Layout {
public:
    static constexpr int kDesktopPixelWidth = 570;
    static constexpr int kDesktopPixelHeight = 320;
    static constexpr int kTabletPixelWidth = 384;
    static constexpr int kTabletPixelHeight = 512;
    static constexpr int kTabletPixelWidthMax = 400;
    static constexpr int kTabletPixelHeightMax = 720;
    static constexpr int kTabletDefaultCounterH = 69;
    static constexpr int kPhonePixelWidth = 208;
    static constexpr int kPhonePixelHeight = 450;
    static constexpr int kPhonePixelWidthMax = 380;
    static constexpr int kPhonePixelHeightMax = 600;
    /// A handheld whose width over height is at most this counts as a phone.
    static constexpr double kPhoneTabletAspectThresh = 0.606111111111111;

    static constexpr int kFingerprintButtonWidth = 95;
    static constexpr int kSearchButtonWidth = 71;
    static constexpr int kDetainButtonWidth = 71;
    static constexpr int kGiveZoneWidth = 100;
    static constexpr int kDefaultWallWidth = 178;
    static constexpr int kShutterSwitchWidth = 28;
    static constexpr int kFilerWidth = 190;
    static constexpr int kEndlessScoreboardWidth = 180;
    static constexpr int kTitleHeight = 300;
    static constexpr int kBorderFullWidth = 570;
    static constexpr int kBorderFullHeight = 103;

    // Layers are drawn in ascending order; the default layer is 0.
    static constexpr int layerWall = -3;
    static constexpr int layerMountedDeskItem = -2;
    static constexpr int layerShutterShadow = -1;
    static constexpr int layerFiler = 1;
    static constexpr int layerStampDesk = 2;
    static constexpr int layerTutorial = 3;
    static constexpr int layerUnstashOverlay = 4;

    struct ScreenSize {
        Aspect aspect;
        int pixelWidth = 0;
        int pixelHeight = 0;
    };

    explicit Layout(const Platform& platform);

    /// The canvas, even in both directions, that follows a screen's proportions as far as the bounds allow. One of its
    /// edges stays at its minimum.
    static ScreenSize findBestPortraitScreenSize(int stageWidth, int stageHeight, int gameWidthMin, int gameWidthMax,
                                                 int gameHeightMin, int gameHeightMax);

    bool isDesktop() const { return platform.kind == PlatformKind::DESKTOP; }
    int landOrPort(int land, int port) const { return aspect.isLandscape() ? land : port; }

    /// 1 when a picture of this size fits the canvas's width and the available height, else 2/3.
    double getFitScale(double defaultW, double defaultH, double availableH) const;

    /// Scale a coordinate meant for the desktop's canvas, or for the smallest tablet's, to this one.
    int fromLandX(int x) const { return x * kPixelWidth / kDesktopPixelWidth; }
    int fromLandY(int y) const { return y * kPixelHeight / kDesktopPixelHeight; }
    int fromPortX(int x) const { return x * kPixelWidth / kTabletPixelWidth; }
    int fromPortY(int y) const { return y * kPixelHeight / kTabletPixelHeight; }

    // The canvas.
    Platform platform;
    Shape shape = Shape::LANDSCAPE;
    Aspect aspect;
    int kPixelWidth = kDesktopPixelWidth;
    int kPixelHeight = kDesktopPixelHeight;
    int subpixelCount = 1;  ///< Rendered pixels per game pixel along each axis.
    bool touch = false;

    // The frame of the booth.
    Rect border;
    Rect booth;
    Rect wall;  ///< The window wall, behind which the traveller stands.
    Rect counter;
    Rect desk;
    Rect console;
    std::optional<Rect> rack;       ///< Phone: the strip of thumbnails.
    std::optional<Rect> carousel;   ///< Phone: the strip that shows one paper at a time.
    std::optional<Rect> stampDesk;  ///< Phone: the stamp drawer.
    BoothLayout boothLayout = BoothLayout::OUTER_LEFT;
    int boothHeaderHeight = 0;
    double portraitHeightStretchT = 0;  ///< Phone: 0 on the shortest canvas, 1 on the tallest.

    // The zones that decide where a paper lies, how far it may go and where it is cut off.
    Rect wallMountArea;
    Rect boothInner;  ///< The desk side, with margins so wide that all beyond its far edges belongs to it.
    Rect boothInnerClip;
    Rect boothInnerClamp;
    Rect boothOuter;  ///< The traveller's side.
    Rect boothOuterClamp;
    std::optional<Rect> boothCarouselFilerClip;  ///< Phone.
    double counterTopEdgeY = 107;
    double outerFloorMidY = 145;         ///< Where papers on the outer side come to rest.
    double boothMountDragBottomY = 100;  ///< A mountable paper dragged to or above this goes onto the wall.
    double boothPrintBottomY = 0;        ///< Where printed papers emerge.
    Rect give;                           ///< Where a paper is dragged to hand it back.
    Point slotCenter;                    ///< The slot through which papers come in.
    std::map<std::string, DockPoint, std::less<>> dockPoints;  ///< By paper id in lower case.

    // The booth's tools.
    Point shutterSwitch;
    Point stampBar;
    Point reasonSprite;
    double stampBarEdgeGrace = 10;  ///< Even when closed, the bar takes clicks this near to the right edge.
    Point filer;
    bool filerUseBigHandle = false;
    std::optional<Point> filerCountCenter;  ///< Phone: where the number of filed papers is shown.
    double filerEnvelopeSpacingY = 10;
    Point fingerprintButton;  ///< The x of the three drop buttons is measured from the desk's left edge.
    Point searchButton;
    Point detainButton;
    int touchTargetExpand = 0;  ///< How far the hit areas of papers and their links grow.

    // Inspection.
    Rect interrogateButtonRect;
    bool interrogateButtonTextCentered = true;
    Rect inspectableCounter;
    Rect inspectableFace;
    Rect inspectableClock;
    Rect inspectableWeight;
    bool useInspectMagnifier = false;
    bool inspectInstructionsOnTop = false;
    bool inspectDiagramFavorUpRight = false;
    std::optional<Rect> inspectButtonOverrideHitRect;  ///< Phone.

    // The console's read-outs, relative to the console.
    ConsoleKind consoleKind = ConsoleKind::UNDEROVER;
    Point consoleClock;
    Point consoleTranscriptBolt;
    Point consoleDate;
    Point consoleTravelerCount;
    Point consoleWeight;
    std::optional<Rect> borderCamRectL;  ///< Tablet: the two monitors that show the border.
    std::optional<Rect> borderCamRectR;

    // The border view.
    double borderScale = 1;
    Point borderOuterBoothButton{146, 65};      ///< The button that calls the next traveller.
    int borderOuterBoothButtonReactMargin = 0;  ///< How far its hit area grows left, up and right.
    bool borderShowSnipingSurround = false;
    Point borderPersonHitSize{8, 18};
    double borderSnipingTimescale = 1;
    double tranqRifleButtonY = 113;
    bool headerInEndless = false;
    Point endlessScoreboardPos{180, 2};
    bool endlessScoreboardScrollWithBorder = true;

    // The screens.
    int menuItemPaddingY = 10;
    int settingsPadding = 4;
    bool settingsTipsOnTop = false;
    int settingsButtonX = 180;
    Point settingsButtonSize{15, 15};
    double titleLogoScale = 1;
    bool titleStackFooter = false;
    bool titleShowVersion = true;  ///< Otherwise the settings screen shows the version.
    double titleLogoTop = 28;
    double titleMenuCenterY = 260;
    Point confirmBoxPadding{15, 20};
    int standardFooterButtonY = 290;
    int notchHeight = 0;  ///< Left free at the top of the screen.
    int introTextWidth = 380;
    int nightMessageWidth = 520;
    double gameScreenHeaderY = 13;
    bool showPauseButton = false;
};

}  // namespace kestrova
