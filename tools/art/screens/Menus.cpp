// The buttons and signs of the title, the settings, the saved days and the credits.

#include <cmath>

#include "kit/Kit.h"
#include "screens/Plates.h"

namespace kestrova::art {
namespace {

/// Shows on a setting's face both when that is black and when it is pressed white.
constexpr Argb kSettingInk = kRiver.pale;
// The buttons for a saved day and the overlay for deleting one share this size. The overlay's
// corner mark is placed from it too.
constexpr int kDayWidth = 59;
constexpr int kDayHeight = 29;

// Both ends of a line are drawn, hence size - 1. An odd size gives the strokes one shared middle
// pixel: cross(5, 5, 7) covers 5 to 11 and sits in the centre of a plate of 17.
Shape cross(int x, int y, int size) {
    return line({x, y}, {x + size - 1, y + size - 1}) | line({x, y + size - 1}, {x + size - 1, y});
}

Canvas drawTick() {
    // The second copy, one pixel to the right, thickens the stroke.
    const Shape tick = polyline({{1, 4}, {3, 7}, {8, 1}});
    return Canvas(11, 9).fill(tick | tick.moved(1, 0), kAmber.light);
}

Canvas drawLanguageIcon() {
    const Shape globe = ellipse(0, 0, 9, 9).border() | ellipse(2, 0, 5, 9).border() | rect(0, 4, 9, 1);
    return Canvas(24, 9).fill(globe, kSettingInk).text(Type::Regular, "Aa", 13, 1, kSettingInk);
}

Canvas drawPlatformIcon() {
    const auto device = [](int width) {
        // Both devices get a canvas of 15, so the stacked pictures are equal in size. The widths
        // must be odd to sit evenly round column 7, where the button is cut out: 7 begins at 4,
        // and 11 at 2.
        const int x = (15 - width) / 2;
        return Canvas(15, 13).fill(roundRect(x, 0, width, 13, 1) - rect(x + 1, 1, width - 2, 9) - rect(7, 11, 1, 1),
                                   kSettingInk);
    };
    return stacked({device(7), device(11)});
}

/// A device showing the booth as it is laid out there: the yard, the window, and the desk or a single paper.
Canvas drawDevice(int width, int height, bool wide, Argb edge) {
    // The scene is measured down from the screen's top edge and across from its middle, so one set
    // of numbers serves both widths. The heights are fixed: the lowest things on the narrow screen
    // end 111 rows down, and the screen is 19 shorter than the device, so the height must be at
    // least 130.
    Canvas device(width, height);
    const Shape body = roundRect(0, 0, width, height, 6);
    const Box screen{4, 8, width - 8, height - 19};
    const int middle = width / 2;
    device.fill(body, kSteel.deep)
        .fill(body.border(), edge)
        .fill(ring({middle, height - 6}, 2) | rect(middle - 5, 4, 11, 1), edge);
    device.rect(screen, kUmber).rect(screen.x, screen.y, screen.w, 20, kConcrete.mid);
    // The count follows the width: a screen of 51 gets six posts and one of 95 gets eleven.
    device.fill(rect(screen.x + 3, screen.y, 1, 13).repeated(screen.w / 8, 8, 0), kConcrete.dark);
    device.rect(screen.x, screen.y + 13, screen.w, 7, kConcrete.deep)
        .fill(rect(screen.x + 4, screen.y + 13, 2, 5).repeated(5, 4, 0), kConcrete.pale);
    device.rect(middle + 2, screen.y + 10, 7, 8, kAmber.light);

    device.rect(screen.x, screen.y + 21, screen.w, 34, kRiver.dark)
        .rect(middle - 19, screen.y + 23, 39, 27, kConcrete.light);
    // The shoulders are cut off at row 50 of the screen, where the sill begins, and the head goes
    // over them afterwards.
    device.fill(ellipse(middle - 11, screen.y + 40, 23, 20) & rect(0, 0, width, screen.y + 50), kNight.mid);
    device.fill(ellipse(middle - 5, screen.y + 28, 11, 14), kSkin.light).rect(middle - 5, screen.y + 28, 11, 4, kSoot);
    device.rect(screen.x, screen.y + 50, screen.w, 5, kWood.light);

    // It paints straight onto the device. The lines are 4 apart, h / 4 - 1 of them, so a paper 38
    // high has eight; it must be wider than 6 and at least 8 high.
    const auto paper = [&](int x, int y, int w, int h, Argb stock) {
        device.rect(x, y, w, h, stock).fill(rect(x + 3, y + 4, w - 6, 1).repeated(h / 4 - 1, 0, 4), kPaper.dark);
    };
    if (wide) {
        paper(screen.x + 6, screen.y + 64, 26, 38, kPaper.pale);
        paper(screen.x + 37, screen.y + 72, 24, 32, kPaper.mid);
        paper(screen.x + 65, screen.y + 62, 24, 22, kSnow.mid);
    } else {
        paper(middle - 15, screen.y + 60, 31, 38, kPaper.pale);
        device.fill(rect(screen.x + 6, screen.y + 103, 7, 8).repeated(4, 11, 0), kPaper.mid);
    }
    return device;
}

Canvas drawPlatformChoice() {
    constexpr int kHeight = 136;
    // The same two devices are drawn for both looks, and nothing but the edge changes.
    const auto pair = [](Argb edge) {
        return sideBySide({drawDevice(59, kHeight, false, edge), drawDevice(103, kHeight, true, edge)});
    };
    return stacked({pair(kConcrete.light), pair(kWhite)});
}

/// In the order of Languages.txt, each in its own language.
Canvas drawLanguageNames() {
    // Each cell is the same size, and the name is centred on column 50.
    const auto cell = [](std::string_view name) {
        return Canvas(100, 23).text(Type::Tall, name, 50, 5, kWhite, Align::Centre);
    };
    return stacked({cell("Deutsch"), cell("English")});
}

Canvas drawNewStoryButton() {
    // The line breaks are part of the translated words, and a translation of more than two lines
    // would not fit the height of 29 as these do.
    const Shape words =
        lettering(Type::RegularBold, tr("NEW\nSTORY", "NEUES\nSPIEL"), kDayWidth / 2 + 1, 6, Align::Centre);
    return signButton(kDayWidth, kDayHeight, words, kChalk, kRiver.deep);
}

Canvas drawDeleteOverlay() {
    // An alpha of 0x70 is 112 of 255, so the day underneath still shows through. The corner square
    // is opaque and lies one pixel inside the edge, at 49 to 57 across; the cross, at 51 to 55,
    // has 2 pixels free on each side.
    Canvas overlay = darkPlate(kDayWidth, kDayHeight, kSignal, withAlpha(kStampRed.dark, 0x70));
    return overlay.rect(kDayWidth - 10, kDayHeight - 10, 9, 9, kSignal)
        .fill(cross(kDayWidth - 8, kDayHeight - 8, 5), kBlack);
}

Canvas drawDeleteButton() {
    const Shape bin = (polygon({{7, 9}, {17, 9}, {16, 19}, {8, 19}}) - rect(10, 11, 1, 7).repeated(3, 2, 0)) |
                      rect(6, 7, 13, 1) | rect(10, 5, 5, 2);
    // signButton already stacks two looks, so this picture holds three, the last with the bin in
    // black on the signal colour.
    return stacked({signButton(25, 25, bin), darkPlate(25, 25, kSignal, kSignal).fill(bin, kBlack)});
}

Canvas drawDragHint() {
    const Shape chevron = polyline({{52, 1}, {55, 4}, {52, 7}}).repeated(3, 4, 0);
    // The word is aligned to the right at column 48, so a longer translation grows to the left and
    // never into the arrows, which begin at 52.
    return Canvas(84, 10).text(Type::Small, tr("DRAG", "ZIEHEN"), 48, 2, kMoss, Align::Right).fill(chevron, kMoss);
}

// The sine rounds to -1, 0 or 1, which the three rows can hold. It is taken from the column on the
// canvas and not from the start of the line, so lines that begin at different places still swing
// together.
Shape ripple(int x, int y, int length) {
    return rect(x, y - 1, length, 3).where([&](int px, int py) { return py == y + std::lround(std::sin(px * 0.52)); });
}

/// The spire of the drowned church.
Canvas drawCreditsMark() {
    Canvas mark(71, 52);
    // The second disc clears a bite out of the moon to leave a crescent. This must come before the
    // spire, which stands partly in the cleared circle and would lose that part.
    mark.fill(disc({47, 14}, 8), kSnow.light).fill(disc({43, 12}, 8), kClear);
    const Shape spire = polygon({{35, 8}, {41, 30}, {29, 30}}) | rect(30, 30, 11, 11) | rect(35, 2, 1, 7);
    mark.fill(spire, kConcrete.mid).fill(spire & rect(36, 0, 9, 50), kConcrete.pale).hline(28, 30, 15, kConcrete.dark);
    mark.fill(roundRect(34, 33, 3, 6, 1), kBlack).rect(36, 3, 4, 2, kAmber.light);
    // The lines shorten from 67 to 49 to 25, and each start is chosen to keep them centred on
    // column 35, under the spire.
    return mark.fill(ripple(2, 41, 67), kRiver.pale)
        .fill(ripple(11, 45, 49), kRiver.light)
        .fill(ripple(23, 49, 25), kRiver.mid);
}

/// The gates of the old lock.
Canvas drawCreditsLock() {
    Canvas lock(91, 42);
    const Shape wall = rect(0, 12, 20, 24).symmetric(45);
    // Only the left half is given; the mirror about column 45 makes the right one. The gates end
    // at column 44 and begin again at 46, which leaves the slit between them.
    const Shape gates = rect(21, 12, 24, 23).symmetric(45);
    lock.fill(wall, kConcrete.dark).fill(wall.striped(0, 1, 5), kConcrete.deep).fill(wall.rim(0, -2), kConcrete.light);
    lock.fill(gates, kWood.mid)
        .fill(gates.striped(1, 0, 5), kWood.dark)
        .fill(line({22, 31}, {43, 15}, 2).symmetric(45), kWood.light);
    lock.fill(rect(4, 9, 41, 3).symmetric(45), kWood.light).fill(rect(4, 9, 8, 3).symmetric(45), kSnow.pale);
    // The posts stand at 22, 29, 36 and 43 and end on row 8, right on top of the beam.
    lock.fill((rect(22, 2, 22, 1) | rect(22, 2, 1, 7).repeated(4, 7, 0)).symmetric(45), kSteel.light);
    return lock.fill(ripple(12, 36, 67), kRiver.pale).fill(ripple(24, 40, 43), kRiver.mid);
}

const Exhibit kExhibit([](Gallery& gallery) {
    gallery.add("QuitButton", [] { return signButton(17, 17, cross(5, 5, 7)); });
    gallery.add("SettingsButton", [] { return signButton(29, 29, valveWheel({14, 14}, 8)); });
    // The first look is plain black without an edge, so a plate appears only in the second.
    gallery.add("VersionButton", [] { return stacked({Canvas(60, 12, kBlack), darkPlate(60, 12, kMoss, kMoss)}); });
    gallery.add("NumpadButton", [] { return blankButton(29, 27); });

    gallery.add("SettingButtonOn", drawTick);
    // An empty picture, so a setting that is off shows no mark.
    gallery.add("SettingButtonOff", [] { return Canvas(3, 3); });
    gallery.add("SettingButtonPlus",
                [] { return Canvas(7, 7).hline(0, 3, 7, kSettingInk).vline(3, 0, 7, kSettingInk); });
    gallery.add("SettingButtonMinus", [] { return Canvas(7, 1, kSettingInk); });
    gallery.add("SettingButtonLanguage", drawLanguageIcon);
    gallery.add("SettingButtonPlatform", drawPlatformIcon);
    gallery.add("PlatformChangeButton", drawPlatformChoice);
    gallery.add("data/Languages", drawLanguageNames);

    gallery.add("LoadButtonNew", drawNewStoryButton);
    gallery.add("LoadButtonSet", [] { return blankButton(kDayWidth, kDayHeight, kMoss, kRiver.deep); });
    gallery.add("LoadButtonLatest", [] { return blankButton(kDayWidth, kDayHeight, kAmber.light, kAmber.deep); });
    gallery.add("LoadButtonDel", drawDeleteOverlay);
    gallery.add("LoadDelete", drawDeleteButton);
    gallery.add("LoadDay",
                [] { return Canvas(24, 10).text(Type::Tiny, tr("DAY", "TAG"), 12, 1, kMoss, Align::Centre); });
    gallery.add("LoadDrag", drawDragHint);

    gallery.add("CreditsMark", drawCreditsMark);
    gallery.add("CreditsLock", drawCreditsLock);
});

}  // namespace
}  // namespace kestrova::art
