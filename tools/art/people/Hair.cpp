/*
 * Draws the hair of one head over a skull that has already been shaped. A style is built as an
 * outline in the coordinates of a standard skull, fitted to this one, and the opening for the face
 * is cut out of it; the rest is then filled with locks or curls and finished with shadow and
 * outline. Braids and buns are outlined piece by piece instead. Later fills cover earlier ones, so
 * the order of the calls within a style decides what hangs behind and what lies in front.
 */
#include "people/Hair.h"

#include <cmath>

namespace kestrova::art::people {
namespace {

/// Draws one head's hair. No style reaches below y -10 over the eyes, where any brows may come to lie.
class Barber {
public:
    // Keeps references to the sketch and the skull, so both must outlive the barber. The tones are
    // looked up once, as they hold for the whole head.
    Barber(Sketch& sketch, const Head& head, const Shape& skull)
        : sketch_(sketch), fit_(head.skull), skull_(skull), tone_(head.tone), tones_(tonesOf(head.tone)) {}

    void cutForMen(Hair style);
    void cutForWomen(Hair style);

private:
    Shape cap(double side, double top, int bottom) const;
    Shape fall(double side, int bottom) const;
    Shape face(const Points& hairline) const;
    Shape partedFace() const {
        return face({{-20, -3}, {-15, -13}, {-6, -19}, {0, -24}, {0, -24}, {6, -19}, {15, -13}, {20, -3}});
    }
    Shape openFace() const { return face({{-20, -4}, {-17, -15}, {-9, -22}, {0, -23}, {9, -22}, {17, -15}, {20, -4}}); }
    Shape squareFace() const {
        return face({{-20, -3}, {-18, -11}, {-16, -20}, {0, -21}, {16, -20}, {18, -11}, {20, -3}});
    }
    Shape fringedFace(int seed) const;

    void comb(const Shape& hair, Pt from, double sheenAt);
    void curl(const Shape& hair, int radius);
    void braid(const Points& knots, int radius);
    void knot(Pt centre, int radius);
    void settle(const Shape& hair);

    Sketch& sketch_;
    Fitter fit_;
    const Shape& skull_;
    HairTone tone_;
    HairTones tones_;
};

/// Hair that follows the skull at the given distances, down to the row `bottom`.
Shape Barber::cap(double side, double top, int bottom) const {
    // Lists the right half from the crown down to the middle of the lower edge. For cap(2, 4, 2)
    // the crown lies at row -34, four above the skull's -30, and the widest point at column 24.
    // The lower edge must stay below row -3, or the outline would double back.
    return fit_.symmetric({{0, -30 - top},
                           {16 + side * 0.8, -25 - top * 0.8},
                           {22 + side, -11},
                           {22 + side * 0.6, -3},
                           {21, bottom},
                           {0, bottom}});
}

/// Hair that hangs over the ears.
Shape Barber::fall(double side, int bottom) const {
    // The side distance counts half at the temples and fully eight rows above the ends. For
    // fall(2, 20) that makes column 26 at row -10, 28 at row 12, and 24 at the ends in row 20.
    return fit_.symmetric(
        {{0, -34}, {18, -28}, {25 + side / 2, -10}, {26 + side, bottom - 8}, {22 + side, bottom}, {0, bottom}});
}

/// What stays free of hair: everything under the hairline, which runs from the left temple to the right.
Shape Barber::face(const Points& hairline) const {
    // The hairline must run from left to right, because the added points carry on from its right
    // end, down and back up the left side. A reversed one would make the outline cross itself.
    Points edge = hairline;
    edge.insert(edge.end(), {{22, 10}, {24, 44}, {-24, 44}, {-22, 10}});
    // Below the eye row the opening is held to the skull, so hair beside the cheeks survives. The
    // lower skull is freed altogether, and the rect frees the neck in columns -11 to 11, where
    // long hair would otherwise close under the chin.
    return (fit_.blob(edge) & (skull_ | above(0))) | (skull_ & below(8)) | rect(-11, 10, 23, 50);
}

Shape Barber::fringedFace(int seed) const {
    // The noise is asked with row 0 throughout, so a column is either notched or not, and the same
    // seed repeats the same fringe. A notch lifts the hairline by three rows.
    const Shape opening = face({{-20, 0}, {-18, -10}, {-10, -12}, {10, -12}, {18, -10}, {20, 0}});
    return opening | opening.moved(0, -3).where(
                         [&](int x, int y) { return noise(x, 0, seed) > 0.72 && y < -10 && std::abs(x) < 16; });
}

/// Locks that spread from one point, with a band of sheen at the given distance from it on the lit side.
void Barber::comb(const Shape& hair, Pt from, double sheenAt) {
    const Pt root = fit_.at(from);
    // Numbers the lock that a pixel belongs to. The angle is 0 straight below the root and grows
    // to the right. The sheen distance also sets how fine the locks are: with 14, at 14 pixels
    // from the root, there are 14 * 0.62 * 1.2 = 10.4 locks to a radian, each about 1.3 pixels
    // wide.
    const auto lockOf = [&](int x, int y) {
        const double reach = std::hypot(x - root.x, y - root.y);
        const double angle = std::atan2(x - root.x, y - root.y);
        // Locks bend towards the vertical as they fall.
        return static_cast<int>(std::floor(angle * (1 + reach / 70) * sheenAt * 0.62 + 100));
    };
    // Only even locks shine. Shift and width of the band come from noise on the lock's number, so
    // a whole strand agrees while its neighbours differ. Right of column 4 the band is much
    // narrower.
    const Shape sheen = hair.where([&](int x, int y) {
        const int lock = lockOf(x, y);
        const double offset = std::hypot(x - root.x, y - root.y) - sheenAt + (noise(lock, 0, 1) - 0.5) * 6;
        return lock % 2 == 0 && std::abs(offset) < (x < 4 ? 4.5 : 1.5) + noise(lock, 1, 1) * 2;
    });
    // Every third lock may darken. The lower threshold from column 8 on makes the gaps longer on
    // the dark side, and the offset of 17 for each lock keeps neighbouring gaps from breaking at
    // the same height.
    const Shape gaps = hair.where([&](int x, int y) {
        const int lock = lockOf(x, y);
        return lock % 3 == 0 && smoothNoise(x + lock * 17, y, 9, 9, 2) > (x < 8 ? 0.42 : 0.2);
    });
    sketch_.fill(hair, tones_.body).fill(sheen & hair.shrunk(2), tones_.sheen).fill(gaps - sheen, tones_.gap);
    // These strands are kept off the skull and two pixels inside the edge, and they go down before
    // settle draws the outline.
    if (tone_ == HairTone::Dark) {
        // Without a few lit strands the lengths would be lost against a dark wall.
        const Shape lengths = (hair.shrunk(2) - skull_.grown(2)) & below(-14);
        sketch_.fill(
            lengths.where([](int x, int y) { return x % 3 == 0 && smoothNoise(x, y, 2, 8, 3) > (x < 0 ? 0.45 : 0.7); }),
            kFlesh);
    }
    settle(hair);
}

void Barber::curl(const Shape& hair, int radius) {
    const Box box = hair.bounds();
    const int pitch = radius + 2;
    Shape mass = hair, crests, hollows;
    Dice dice(radius);
    // Centres lie on a grid, 5 columns and 4 rows apart for radius 3, and are then shaken by up to
    // one pixel. The dice are drawn in this order, so another draw or a changed outline rearranges
    // the curls that follow.
    for (int y = box.y; y < box.bottom(); y += pitch - 1) {
        for (int x = box.x + (y & 1) * 2; x < box.right(); x += pitch) {
            const int cx = x + dice.between(-1, 1);
            const int cy = y + dice.between(-1, 1);
            if (!hair.has(cx, cy)) continue;
            // Curls may swell the outline outside the skull and over the crown, but not on the
            // forehead. A centre at row -17 with radius 3 reaches down to row -14, still well
            // above the brows.
            if (!skull_.has(cx, cy) || cy < -16) mass |= disc({cx, cy}, radius);
            if (dice.chance(cx < 5 ? 0.8 : 0.3)) crests |= arc({cx, cy}, radius - 1, 260, 370);
            hollows |= arc({cx, cy}, radius - 1, 80, 220);
        }
    }
    sketch_.fill(mass, tones_.body).fill(hollows & mass, tones_.gap).fill(crests & mass, tones_.sheen);
    // The outline has to follow the swollen mass, not the shape that was passed in.
    settle(mass);
}

void Barber::braid(const Points& knots, int radius) {
    const Points centres = fit_.at(knots);
    // The knots are already fitted here, so this takes the plain curve; the fitter's own would
    // stretch them a second time.
    sketch_.fill(art::curve(centres, 2 * radius - 1), tones_.body, kShade);
    int side = 1;
    for (std::size_t i = 0; i + 1 < centres.size(); ++i, side = -side) {
        const Pt along = centres[i + 1] - centres[i];
        // Points square to the braid, radius - 1 long, and changes sides with each lock. For knots
        // four rows apart and radius 4 it is three columns to one side. Two equal knots in a row
        // would divide by zero.
        const Pt across = Pt{-along.y, along.x} * (side * (radius - 1) / std::hypot(along.x, along.y));
        // Each lock runs past the next knot by 0.3 of the step, and the following lock, drawn
        // later from the other side, covers that tail. This makes the weave.
        const Shape lock = stroke(
            {centres[i] + across, centres[i] + along * 0.6 + across * 0.5, centres[i + 1] + along * 0.3}, 3, 5, 2);
        sketch_.fill(lock, tones_.body, kShade).fill(lock.shrunk().rim(-1, -1), tones_.sheen);
    }
}

// The innermost arc has radius - 5, so the radius must be above 5; 7 and 9 are in use. The fill
// brings its own outline, and settle is not called.
void Barber::knot(Pt centre, int radius) {
    const Pt at = fit_.at(centre);
    sketch_.fill(disc(at, radius), tones_.body, kShade);
    sketch_.fill(arc(at, radius - 2, 260, 370) | arc(at, radius - 5, 230, 400), tones_.sheen);
    sketch_.fill(arc(at, radius - 3, 60, 220), tones_.gap);
}

/// The outline, the dark side, and the shadow that the hair casts on the forehead.
void Barber::settle(const Shape& hair) {
    // The hair shifted right and down, less the hair itself, leaves a thin strip along the
    // hairline. It is kept inside the skull and off the eyes.
    sketch_.fill((hair.moved(1, 2) - hair) & skull_.shrunk() & above(-8), kHalfShade);
    const Shape litEdge = (hair.shrunk().rim(-2, -1) - skull_.grown()).where([](int x, int) { return x < 0; });
    if (tone_ == HairTone::Dark) sketch_.fill(litEdge.dithered(0.5), kGrizzle);
    sketch_.fill(hair.rim(4, 0).where([](int x, int) { return x > 12; }), tones_.gap);
    // Comes last, so that the dark side and the grizzled edge cannot cover the outline. Grey hair
    // loses half of its lower outline over the forehead, which softens the hairline.
    sketch_.fill(
        tone_ == HairTone::Grey ? hair.border() - (skull_.shrunk(2) & hair.rim(0, 1).dithered(0.5)) : hair.border(),
        kShade);
}

void Barber::cutForMen(Hair style) {
    const Shape temples = pair(fit_.blob({{18, -17}, {22, -18}, {25, -10}, {23, -3}, {21, 2}, {19, -5}}));
    switch (style) {
        case Hair::Horseshoe: return comb(temples, {0, -40}, 36);
        case Hair::SideParting:
            comb((cap(2, 4, 2) | fit_.blob({{-8, -32}, {6, -36}, {20, -30}, {10, -22}})) -
                     face({{-20, -3}, {-18, -12}, {-13, -22}, {-13, -22}, {0, -18}, {13, -15}, {19, -9}, {20, -3}}),
                 {-13, -27}, 14);
            // Drawn after comb, whose outline would cover it. It starts at the corner of the
            // hairline, at column -13, and must move with it.
            sketch_.fill(fit_.curve({{-13, -22}, {-13, -26}, {-11, -30}}), kFlesh);
            return;
        case Hair::SlickedBack:
            return comb(cap(1, 3, 1) - face({{-20, -3},
                                             {-18, -13},
                                             {-14, -25},
                                             {-7, -24},
                                             {0, -19},
                                             {0, -19},
                                             {7, -24},
                                             {14, -25},
                                             {18, -13},
                                             {20, -3}}),
                        {0, 4}, 32);
        case Hair::CrewCut:
            // The root lies far below the hair, so the locks stand almost parallel. The sheen
            // falls at row 30 - 59 = -29, a little under the flat top.
            return comb(fit_.symmetric({{0, -35}, {17, -34}, {21, -28}, {23, -12}, {22, -2}, {0, 0}}) - squareFace(),
                        {0, 30}, 59);
        case Hair::Curls: return curl(cap(9, 8, 4) - squareFace(), 3);
        case Hair::CombOver:
            // The strands start inside the left temple, which is painted afterwards and hides
            // their ends.
            sketch_.fill(fit_.curve({{-20, -16}, {-10, -27}, {4, -29}, {16, -24}}) |
                             fit_.curve({{-19, -15}, {-8, -24}, {6, -26}, {18, -20}}) |
                             fit_.curve({{-19, -14}, {-7, -21}, {6, -22}, {16, -18}}),
                         kShade);
            return comb(temples, {0, -40}, 36);
        case Hair::Mop: return comb(cap(5, 5, 7).frayed(1, 4) - fringedFace(3), {3, -33}, 14);
        case Hair::Shaved:
            // Stubble, with no locks and no outline: one pixel in two right of the middle, but one
            // in four on the lit side, where odd rows are left out.
            sketch_.fill((skull_ - squareFace()).where([](int x, int y) {
                return y < 0 && (x + y) % 2 == 0 && (y % 2 == 0 || x > 0);
            }),
                         kShade);
            return;
        case Hair::Mane: return comb(fall(1, 28).frayed(2, 6) - partedFace(), {0, -29}, 16);
        case Hair::Tufts:
            return comb(pair(polygon(fit_.at({{17, -22},
                                              {23, -28},
                                              {23, -23},
                                              {31, -23},
                                              {27, -18},
                                              {33, -14},
                                              {28, -11},
                                              {31, -5},
                                              {23, -4},
                                              {20, -1},
                                              {19, -12}}))),
                        {0, -8}, 25);
        case Hair::Quiff:
            return comb(
                (cap(1, 3, 2) | fit_.blob({{-18, -26}, {-15, -38}, {0, -41}, {15, -36}, {16, -24}, {0, -18}})) -
                    face({{-20, -3}, {-18, -12}, {-15, -21}, {-4, -19}, {2, -17}, {14, -22}, {18, -12}, {20, -3}}),
                {8, -14}, 20);
        case Hair::CentreParting:
            comb(cap(4, 3, 0) - partedFace(), {0, -28}, 13);
            sketch_.fill(fit_.curve({{0, -24}, {0, -32}}), kShade);
            return;
        case Hair::Short: return comb(cap(1, 1, 3) - squareFace(), {0, -40}, 34);
        // Ends here for the styles that cutForWomen knows.
        default: return;
    }
}

void Barber::cutForWomen(Hair style) {
    const Shape sweptFace =
        face({{-20, 0}, {-17, -13}, {-10, -23}, {-10, -23}, {0, -17}, {12, -13}, {19, -7}, {20, 0}});
    switch (style) {
        case Hair::Bob: return comb(fall(2, 20) - fringedFace(8), {0, -36}, 15);
        // The knot comes first, so the cap covers its lower edge and it seems to sit behind the
        // crown.
        case Hair::TopKnot: knot({0, -37}, 9); return comb(cap(2, 2, 0) - openFace(), {0, -40}, 17);
        case Hair::Long:
            comb(fall(4, 44) - partedFace(), {0, -29}, 17);
            sketch_.fill(fit_.curve({{0, -24}, {0, -31}}), kFlesh);
            return;
        case Hair::Perm: return curl(cap(7, 6, 10) - openFace(), 3);
        case Hair::BraidedCrown:
            // The braid lies on the hair and so must follow comb.
            comb(cap(2, 2, 1) - partedFace(), {0, -28}, 13);
            return braid({{25, -6},
                          {26, -11},
                          {25, -16},
                          {23, -21},
                          {20, -25},
                          {16, -29},
                          {12, -32},
                          {7, -33},
                          {2, -34},
                          {-3, -34},
                          {-8, -33},
                          {-13, -31},
                          {-17, -28},
                          {-21, -24},
                          {-24, -19},
                          {-25, -14},
                          {-25, -9}},
                         4);
        case Hair::Crop: return comb(cap(3, 4, 5) - (sweptFace | fringedFace(5)), {-10, -30}, 14);
        case Hair::Waves:
            return comb(
                fit_.symmetric(
                    {{0, -36}, {17, -32}, {26, -18}, {27, -7}, {32, 3}, {30, 12}, {35, 22}, {28, 30}, {0, 30}}) -
                    sweptFace,
                {-10, -28}, 18);
        case Hair::Plaits:
            for (int side : {-1, 1}) {
                Points plait;
                // Ten knots from row 2 to 38. The whole-number division moves the plait out by one
                // column at a time, from 25 to 28. The cap, combed later, hides the upper ends.
                for (int y = 2; y <= 38; y += 4) plait.push_back({side * (25 + y / 12), y});
                braid(plait, 4);
            }
            comb(cap(4, 3, 6) - partedFace(), {0, -28}, 14);
            sketch_.fill(fit_.curve({{0, -24}, {0, -31}}), kFlesh);
            return;
        case Hair::DrawnBack: return comb(cap(3, 3, 1) - partedFace(), {0, -28}, 14);
        case Hair::Ponytail:
            // The tail is combed before the cap, which covers its root, and the ribbon goes over
            // both.
            comb(fit_.blob(
                     {{10, -33}, {22, -38}, {32, -28}, {34, -8}, {36, 10}, {30, 24}, {30, 24}, {27, 8}, {24, -14}}),
                 {20, -60}, 36);
            comb(cap(2, 3, 0) - openFace(), {18, -32}, 24);
            sketch_.fill(fit_.curve({{15, -33}, {21, -27}}, 3), kClothLight);
            return;
        case Hair::Beehive:
            return comb(fit_.symmetric({{0, -46}, {15, -42}, {24, -26}, {27, -8}, {25, 6}, {0, 6}}) - sweptFace,
                        {-14, -20}, 19);
        case Hair::Frizz:
            return curl(fit_.symmetric({{0, -38}, {21, -32}, {32, -12}, {34, 8}, {26, 22}, {0, 22}}) - openFace(), 2);
        case Hair::SideBuns:
            comb(cap(2, 3, 2) - partedFace(), {0, -28}, 13);
            // Unlike the top knot, the buns come after the hair and lie in front of it.
            knot({-28, 3}, 7);
            return knot({28, 3}, 7);
        case Hair::Shoulder: return comb(fall(3, 28).frayed(1, 9) - sweptFace, {0, -44}, 50);
        default: return;
    }
}

}  // namespace

Pt Fitter::at(Pt point) const {
    // Only the dome stretches; the brows lie at the same height on every skull.
    constexpr double kBrow = -10;
    // Maps the standard crown at row -30 to -30 * scaleY_ and leaves row -10 in place. With a
    // scale of 1.1 the stretch is 23 / 20 = 1.15, so row -30 goes to -33 and row -20 to -21.5.
    const double stretch = (30 * scaleY_ + kBrow) / (30 + kBrow);
    return {point.x * scaleX_, point.y < kBrow ? kBrow + (point.y - kBrow) * stretch : point.y};
}

Points Fitter::at(Points points) const {
    // Works on a copy, so the caller's points stay as they were.
    for (Pt& point : points) point = at(point);
    return points;
}

HairTones tonesOf(HairTone tone) {
    // In dark and in grey hair two of the three tones are the same, so two of the layers that comb
    // paints merge there.
    if (tone == HairTone::Dark) return {kShade, kShade, kFlesh};
    if (tone == HairTone::Fair) return {kShade, kFlesh, kShine};
    return {kGrizzle, kShine, kShine};
}

void drawHair(Sketch& sketch, const Head& head, const Shape& skull) {
    Barber barber(sketch, head, skull);
    // Both are called for every head, and each passes over the styles it does not know. A style
    // handled in both would be drawn twice, one over the other.
    barber.cutForMen(head.hair);
    barber.cutForWomen(head.hair);
}

}  // namespace kestrova::art::people
