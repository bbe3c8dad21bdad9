/*
 * Draws each nation's passport twice, open and closed, from one table of designs. A design gives
 * colours, the order of the text rows and three functions for the parts that differ in kind. For
 * the open passport, drawLeaves paints paper, print and binding first, and drawOpen then walks
 * down the lower leaf row by row and marks the places for texts. The closed one is a bevelled
 * board with the design's ornament pasted on.
 */
#include <array>
#include <string>

#include "papers/Heraldry.h"
#include "papers/Stationery.h"

namespace kestrova::art {
namespace {

constexpr int kWidth = 130;
constexpr int kHeight = 172;
// The first row of the lower leaf. The upper leaf takes rows 3 to 73 and the lower one 74 to 168,
// which together fill the sheet inside its binding of 3 pixels.
constexpr int kFold = 74;
constexpr Box kUpperLeaf{3, 3, 124, kFold - 3};
constexpr Box kLowerLeaf{3, kFold, 124, kHeight - kFold - 3};
// The frame for the crossing stamps. Its middle is (65, 39), where drawLeaves sets the arms, so
// the two must be moved together.
constexpr Box kVisa{8, 9, 114, 60};

// Details is the tall row with the photograph and four short entries; the others are a single
// line.
enum class Row { Nation, Name, Number, Details };
enum class Side { Left, Right };

/// A nation's passport. Papers.xml lists its texts in the order of `rows`.
struct Design {
    // Serves as the key for armsOf and as the end of both picture names, so it must match the id
    // in riverNations. The name lettered on the cover may differ, as with "PALVANE".
    std::string_view nation;
    Argb paper;
    Argb caption;
    // The radius of the leaves; binding and board take one more. It also goes into the last
    // argument of paperStock and of wear, so a new radius alters those as well.
    int cornerRadius;
    Side photograph;
    // Every nation must list each of the four rows once, or drawOpen's sum of heights no longer
    // fits the leaf.
    std::array<Row, 4> rows;
    /// Draws the security print of both leaves.
    void (*underprint)(Canvas& page, Argb pale);
    /// Draws what lies behind the nation's name.
    void (*banner)(Canvas& page, Box row, Argb colour);
    /// Draws the cover's ornament and lettering.
    void (*cover)(Canvas& cover, const Arms& arms);
};

std::string_view passportWord() {
    return tr("PASSPORT", "PASS");
}

// The functions are plain pointers, so these lambdas cannot capture anything and get what they
// need as arguments. The underprints stop at the fold: Vesk's last chevrons, for one, end at row 9
// + 7 * 9 = 72. The lower leaf stays plain behind the texts.
const std::array<Design, 7> kDesigns{{
    {"Kalvoria",
     0xFFC9D2B8,
     0xFF5F806A,
     2,
     Side::Left,
     {Row::Nation, Row::Name, Row::Details, Row::Number},
     [](Canvas& page, Argb pale) { page.fill(ripple(3, 7, 124, 14, 1.4).repeated(11, 0, 6), pale); },
     [](Canvas& page, Box row, Argb colour) { page.rect(row, colour); },
     [](Canvas& cover, const Arms& arms) {
         // Without the pale border it is lost against a face, where it floats on a phone.
         cover.frame(2, 2, cover.width() - 4, cover.height() - 4, 0xFFC9D2B8, 2);
         cover.fill(arms.device(31, 29, 2) | rect(10, 54, 42, 2), 0xFFC9D2B8);
         cover.text(Type::Small, "KALVORIA", 31, 59, 0xFFC9D2B8, Align::Centre);
         cover.text(Type::Tiny, passportWord(), 31, 69, 0xFF92AB8E, Align::Centre);
     }},
    {"Dunmarsk",
     0xFFDCCBA2,
     0xFF8C6E48,
     1,
     Side::Right,
     {Row::Name, Row::Details, Row::Number, Row::Nation},
     [](Canvas& page, Argb pale) {
         for (int x = 6; x < 124; x += 5) {
             const int top = 40 + static_cast<int>(noise(x, 0, 3) * 20);
             // The height of the line is measured back from the fold, so it ends at row 73
             // wherever the noise puts its top.
             page.vline(x, top, kFold - top, pale).rect(x, top, 2, 6, pale);
         }
     },
     [](Canvas& page, Box row, Argb colour) {
         page.hline(row.x + 3, row.y, row.w - 6, colour);
         // 64.5 is the middle of the 130 columns numbered 0 to 129, so column 7 is mirrored to
         // column 122.
         page.fill(rect(7, row.y + 4, 22, 1).repeated(3, 0, 2).symmetric(64.5), colour);
     },
     [](Canvas& cover, const Arms& arms) {
         cover.rect(1, 1, 9, 78, 0xFF3E2C22).fill(rect(4, 6, 2, 4).repeated(9, 0, 8), 0xFFA88963);
         // The strip at the left takes columns 1 to 9, so ellipse, arms and name are centred near
         // 35 instead of 30. Cutting the arms with the same ellipse keeps their corners off the
         // board.
         cover.fill(ellipse(13, 7, 43, 52), 0xFFDCCBA2)
             .fill(arms.device(35, 31, 2) & ellipse(13, 7, 43, 52), 0xFF3E2C22);
         cover.text(Type::Small, "DUNMARSK", 35, 66, 0xFFDCCBA2, Align::Centre);
     }},
    {"Vesk",
     0xFFDAD9AC,
     0xFF767C48,
     0,
     Side::Right,
     {Row::Nation, Row::Number, Row::Details, Row::Name},
     [](Canvas& page, Argb pale) {
         page.fill(polyline({{3, 9}, {9, 3}, {15, 9}}).repeated(10, 12, 0).repeated(8, 0, 9), pale);
     },
     [](Canvas& page, Box row, Argb colour) {
         const int foot = row.bottom() - 3;
         page.fill(polygon({{6, foot}, {10, row.y + 2}, {14, foot}}).repeated(4, 10, 0).symmetric(64.5), colour);
     },
     [](Canvas& cover, const Arms& arms) {
         cover.fill(polygon({{1, 78}, {6, 68}, {11, 78}}).repeated(5, 12, 0) | arms.device(30, 45, 2), 0xFF2C321C);
         cover.text(Type::TallBold, "VESK", 30, 9, 0xFFE6E5BC, Align::Centre);
     }},
    {"Trevany",
     0xFFE6D3CB,
     0xFF946B80,
     7,
     Side::Left,
     {Row::Number, Row::Name, Row::Details, Row::Nation},
     [](Canvas& page, Argb pale) {
         page.fill(ring({10, 10}, 8).repeated(11, 11, 0).repeated(6, 0, 11), pale);
     },
     [](Canvas& page, Box row, Argb colour) { page.fill(roundRect(18, row.y, 94, row.h, 6), colour); },
     [](Canvas& cover, const Arms& arms) {
         cover.fill(roundRect(4, 4, 52, 72, 6).border(2) | arms.device(30, 31, 2), 0xFFE0B04E);
         cover.text(Type::Small, "TREVANY", 30, 59, 0xFFF3DC96, Align::Centre);
     }},
    {"Hollmark",
     0xFFE0E6E4,
     0xFF66808F,
     2,
     Side::Left,
     {Row::Nation, Row::Details, Row::Name, Row::Number},
     [](Canvas& page, Argb pale) {
         const Shape ridge = polyline({{3, 34}, {22, 12}, {38, 27}, {70, 5}, {96, 30}, {108, 20}, {126, 36}});
         page.fill(ridge.repeated(6, 0, 7), pale);
     },
     [](Canvas& page, Box row, Argb) {
         // The colour handed in goes unused, as the band has one of its own. A new colour in the
         // arms changes the binding and the cover but not this band.
         const int foot = row.bottom() - 1;
         page.fill(polygon({{4, foot}, {16, row.y}, {113, row.y}, {125, foot}}), 0xFF475A78);
     },
     [](Canvas& cover, const Arms& arms) {
         cover.fill(polygon({{1, 1}, {58, 1}, {58, 12}, {46, 20}, {30, 10}, {14, 20}, {1, 12}}), 0xFFEBEFE9);
         cover.fill(arms.device(30, 41, 2), 0xFF2B3850);
         cover.text(Type::Small, "HOLLMARK", 30, 66, 0xFF1A2130, Align::Centre);
     }},
    {"Sadrin",
     0xFFEBD6A8,
     0xFFA8703C,
     4,
     Side::Right,
     {Row::Nation, Row::Name, Row::Number, Row::Details},
     [](Canvas& page, Argb pale) {
         for (int degrees = -84; degrees <= 84; degrees += 12) {
             // Fifteen rays, 12 degrees apart. The upper corners of the leaf lie about 94 pixels
             // from the foot of the rays, so a length of 100 passes them, and the leaf's box cuts
             // off the rest.
             page.fill(line({65, kFold}, polar({65, kFold}, 100, degrees)) & rect(kUpperLeaf), pale);
         }
     },
     [](Canvas& page, Box row, Argb colour) {
         page.fill(star({11, row.centreY()}, 4, 4, 2.6).repeated(3, 11, 0).symmetric(64.5), colour);
     },
     [](Canvas& cover, const Arms& arms) {
         cover.fill(star({30, 32}, 4, 28, 20), 0xFFEBD6A8)
             .fill(arms.device(30, 30, 2) & star({30, 32}, 4, 28, 20), 0xFF8A3A22);
         cover.text(Type::RegularBold, "SADRIN", 30, 66, 0xFF4A2A18, Align::Centre);
     }},
    {"UnitedPalvane",
     0xFFCBD3DA,
     0xFF5E7090,
     3,
     Side::Left,
     {Row::Name, Row::Number, Row::Details, Row::Nation},
     [](Canvas& page, Argb pale) {
         page.fill(rect(kUpperLeaf).striped(1, 1, 9) | rect(kUpperLeaf).striped(1, -1, 9), pale);
     },
     [](Canvas& page, Box row, Argb colour) { page.rect(row.x, row.y, row.w, row.h + 2, colour); },
     [](Canvas& cover, const Arms& arms) {
         cover.rect(1, 52, 58, 3, 0xFFB06F42).rect(1, 55, 58, 3, 0xFFEFEDDC).rect(1, 58, 58, 3, 0xFF5F806A);
         cover.fill(arms.device(30, 26, 2), 0xFFF3DC96);
         cover.text(Type::Small, "PALVANE", 30, 67, 0xFFF3DC96, Align::Centre);
     }},
}};

Canvas drawLeaves(const Design& design, const Arms& arms) {
    const Shape binding = roundRect(0, 0, kWidth, kHeight, design.cornerRadius + 1);
    const Shape leaves = roundRect(3, 3, kWidth - 6, kHeight - 6, design.cornerRadius);
    const Argb pale = mix(design.paper, design.caption, 0.22);

    // The sheet may be painted beyond the leaves, since the last paste cuts it to their shape.
    Canvas sheet = paperStock(kWidth, kHeight, leaves, design.paper, design.cornerRadius + 11);
    design.underprint(sheet, pale);
    // The plain disc clears the underprint away before the arms go on. At scale 2 they are 34
    // pixels square, so their corners lie 24 from the middle, just inside the radius of 25.
    sheet.fill(disc({65, 39}, 25), design.paper).fill(arms.device(65, 39, 2), mix(design.paper, design.caption, 0.34));
    sheet.fill(dashedFrame(kVisa), design.caption);
    const std::string_view caption = tr("CROSSINGS", "ÜBERTRITTE");
    const int captionWidth = textWidth(Type::Tiny, caption);
    // A patch of plain paper breaks the frame's upper edge, with two pixels to spare at either end
    // of the caption. It must follow the frame and precede the words.
    sheet.rect(12, 6, captionWidth + 4, 7, design.paper).text(Type::Tiny, caption, 14, 7, design.caption);
    // The shadow of the fold: two faint rows, 71 and 72, and a darker one at 73.
    sheet.tint(rect(3, kFold - 3, 124, 2).dithered(0.5), kSoot, 0.15).tint(rect(3, kFold - 1, 124, 1), kSoot, 0.35);

    Canvas page(kWidth, kHeight);
    page.bevel(binding, mix(arms.colour, kChalk, 0.2), arms.colour, mix(arms.colour, kSoot, 0.4));
    return page.paste(sheet, 0, 0, leaves);
}

// Photograph and entries swap sides. Either way the picture has 44 columns, from 7 to 50 or from
// 83 to 126. The baselines lie 10, 22, 34 and 46 rows below `top`, all within the 52 rows of
// Details.
void layOutDetails(Form& form, Side photograph, int top) {
    form.photograph(photograph == Side::Left ? 7 : 83, top + 2);
    const int x = photograph == Side::Left ? 51 : 7;
    const std::array captions{tr("BORN", "GEB."), tr("SEX", "GES."), tr("TOWN", "ORT"), tr("ENDS", "BIS")};
    int baseline = top + 10;
    for (std::string_view caption : captions) {
        form.beside(caption, x, x + 23, baseline);
        baseline += 12;
    }
}

Canvas drawOpen(const Design& design) {
    constexpr int kLineHeight = 13;
    constexpr int kDetailsHeight = 52;
    const Arms& arms = armsOf(design.nation);
    Form form(drawLeaves(design, arms), design.caption);
    // Three lines and the details take 3 * 13 + 52 = 91 rows whatever their order, so from 76 they
    // end at row 166, inside the leaf.
    int top = kFold + 2;
    for (Row row : design.rows) {
        switch (row) {
            case Row::Nation:
                design.banner(form.page, {kLowerLeaf.x, top, kLowerLeaf.w, kLineHeight}, arms.colour);
                form.value(kWidth / 2, top + 9);
                break;
            case Row::Name: form.value(7, top + 9); break;
            case Row::Number: form.beside(tr("NUMBER", "NR."), 7, 38, top + 9); break;
            case Row::Details: layOutDetails(form, design.photograph, top); break;
        }
        top += row == Row::Details ? kDetailsHeight : kLineHeight;
    }
    return form.finish();
}

Canvas drawClosed(const Design& design) {
    const Arms& arms = armsOf(design.nation);
    const Shape board = roundRect(0, 0, 60, 80, design.cornerRadius + 1);
    // The ornament gets a canvas of its own so that pasting through `board` trims it to the
    // rounded corners. Wear comes last and so marks the lettering too.
    Canvas ornament(60, 80);
    design.cover(ornament, arms);
    Canvas cover(60, 80);
    cover.bevel(board, mix(arms.colour, kChalk, 0.2), arms.colour, mix(arms.colour, kSoot, 0.45), 2);
    return cover.paste(ornament, 0, 0, board).wear(board, 0.25, design.cornerRadius);
}

const Exhibit kExhibit([](Gallery& gallery) {
    for (const Design& design : kDesigns) {
        const std::string nation(design.nation);
        // The lambda refers to the entry in kDesigns, which lives as long as the program. `nation`
        // ends with each turn of the loop and must not be used inside.
        gallery.add("papers/Passport" + nation, [&] { return drawOpen(design); });
        gallery.add("papers/PassportOuter" + nation, [&] { return drawClosed(design); });
    }
});

}  // namespace
}  // namespace kestrova::art
