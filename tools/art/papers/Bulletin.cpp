/*
 * Draws the bulletin's sheets, its folded picture and the small marks that go with turning its
 * pages, and hands them to the gallery under their picture names. The full pages start from
 * drawSheet, over which a band and text are painted, so a change there also reaches the teaching
 * pages. Those are built on bulletinPage from another file, which is why it stands outside the
 * unnamed namespace.
 */
#include "papers/Bulletin.h"

#include "papers/Heraldry.h"
#include "papers/Stationery.h"

namespace kestrova::art {
namespace {

// The phone's tutorial taps a fixed place, which this size puts on the turned-up corner.
constexpr int kWidth = 150;
constexpr int kHeight = 188;
constexpr int kCorner = 22;

Canvas drawSheet() {
    return paperStock(kWidth, kHeight, kBulletinStock, 41).hline(26, 174, 98, kPaper.dark);
}

Canvas drawMasthead() {
    Canvas page = drawSheet();
    page.rect(0, 0, kWidth, 23, kRiver.dark).fill(corvaneRoad(17, 11), kBulletinStock);
    page.text(Type::TallBold, tr("BULLETIN", "DIENSTBLATT"), 32, 6, kBulletinStock);
    return page.text(Type::Tiny, "KESTROVA", 143, 12, kRiver.pale, Align::Right);
}

Canvas drawContinuation() {
    return drawSheet().rect(0, 0, kWidth, 7, kRiver.dark).hline(0, 9, kWidth, kRiver.dark);
}

Canvas drawWanted() {
    Canvas page = bulletinPage(tr("PERSONS SOUGHT", "GESUCHTE PERSONEN"));
    // The upper pair leaves 12 pixels at either side, and the lower box is centred. inset(-1)
    // grows a box by a pixel all round, so the place of 60 by 72 keeps its full size.
    for (Box face : {Box{12, 23, 60, 72}, Box{78, 23, 60, 72}, Box{45, 99, 60, 72}}) {
        page.rect(face.inset(-1), kBulletinPrint);
    }
    return page;
}

Canvas drawNobody() {
    Canvas face(80, 96, 0xFFB9B5A4);
    // The shoulders' ellipse would run to row 131, so the foot of the canvas cuts it off at row
    // 95.
    return face.fill((ellipse(22, 14, 36, 46) | ellipse(4, 62, 72, 70)).dithered(0.5), kBulletinPrint);
}

Canvas drawCorner() {
    const int last = kCorner - 1;
    Canvas corner(kCorner, kCorner);
    corner.fill(polygon({{last, 0}, {last, last}, {0, last}}), kRiver.dark);
    corner.fill(polygon({{1, 1}, {last - 1, 1}, {1, last - 1}}), kPaper.pale, kPaper.deep);
    // The arrow lies wholly in the dark lower right half, so it is filled pale. Flipping the
    // finished corner turns its tip left for the way back.
    return corner.fill(polygon({{15, 12}, {19, 16}, {15, 20}}) | rect(10, 15, 5, 3), kPaper.pale);
}

Canvas drawTurnOver() {
    return Canvas(42, 8).text(Type::Tiny, tr("TURN OVER", "WENDEN"), 41, 2, kStampRed.mid, Align::Right);
}

Canvas drawDocked() {
    Canvas folded = paperStock(21, 38, kBulletinStock, 41);
    folded.rect(0, 0, 21, 7, kRiver.dark).rect(3, 2, 3, 3, kBulletinStock).rect(8, 3, 10, 1, kBulletinStock);
    return folded.fill(smallPrint({3, 10, 16, 25}, 3, 1, 41), kPaper.deep);
}

const Exhibit kExhibit([](Gallery& gallery) {
    gallery.add("papers/BulletinOuter", drawDocked);
    gallery.add("papers/BulletinInnerHead", drawMasthead);
    gallery.add("papers/BulletinInner", drawContinuation);
    gallery.add("papers/BulletinInnerWanted", drawWanted);
    gallery.add("papers/BulletinInnerNews", [] { return bulletinPage(tr("FROM THE PRESS", "AUS DER PRESSE")); });
    gallery.add("papers/BulletinCriminalBlank", drawNobody);
    gallery.add("papers/BulletinNext", drawCorner);
    gallery.add("papers/BulletinPrev", [] { return drawCorner().flippedX(); });
    gallery.add("papers/BulletinPagesNote", drawTurnOver);
});

}  // namespace

Canvas bulletinPage(std::string_view heading) {
    Canvas page = drawSheet();
    page.rect(0, 0, kWidth, 18, kRiver.dark);
    return page.text(Type::RegularBold, heading, kWidth / 2, 6, kBulletinStock, Align::Centre);
}

}  // namespace kestrova::art
