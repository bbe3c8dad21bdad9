/*
 * Draws the clothed shoulders below a head, in coordinates where x = 0 is the middle and y = 0 the
 * chin. drawShoulders makes the Sketch and lends it to a Tailor, which first paints the plain body
 * with base and then, through sew, the details of one garment. The body's outline comes from yoke,
 * and neck gives the matching shape for the head. Both take their width from neckHalfWidth, as the
 * garments do, so collars stay fitted when it changes.
 */
#include "people/Person.h"

namespace kestrova::art::people {
namespace {

int neckHalfWidth(bool male) {
    return male ? 13 : 10;
}

/// Draws one garment, with y counted from the chin. The head and its neck come to lie over it.
class Tailor {
public:
    Tailor(Sketch& sketch, const Shoulders& shoulders, bool male)
        : sketch_(sketch),
          body_(yoke(male, shoulders.halfWidth)),

          n_(neckHalfWidth(male)),
          width_(shoulders.halfWidth),
          cloth_(shoulders.dark ? kClothDark : kClothLight),
          seam_(shoulders.dark ? kClothLight : kClothDark) {}

    // Must run before any garment, because it fills the whole body and would wipe out their
    // details. Dark cloth is lit along its left edge, while light cloth is shaded by a solid rim
    // with a wider, dithered one around it.
    void base() {
        sketch_.fill(body_, cloth_);
        if (cloth_ == kClothDark) {
            sketch_.fill(body_.rim(-1, -3).where([](int x, int) { return x < 0; }), kClothLight);
        } else {
            sketch_.fill(body_.rim(11, 0).dithered(0.5) | body_.rim(7, 0), kClothDark);
        }
        sketch_.fill(pair(curve({{width_ - 9, 13}, {width_ - 12, 21}, {width_ - 12, 34}})) & body_, seam_);
        sketch_.fill(body_.border(), kClothDark);
    }

    void suit() {
        sketch_.fill(vee(30), kShine).fill(vee(30).rim(3, 0), kFlesh);
        sketch_.fill(polygon({{-2, 8}, {2, 8}, {1, 12}, {3, 30}, {-3, 30}, {-1, 12}}), kClothDark);
        sketch_.fill(pair(polyline({{2, 8}, {7, 13}, {n_, 4}})), kShade);
        panel(pair(polygon({{n_ + 1, -4}, {n_ + 9, 9}, {n_ + 4, 12}, {n_ + 8, 15}, {5, 36}, {2, 32}, {n_ - 1, 8}})));
    }

    void greatcoat() {
        sketch_.fill(vee(18), kShade);
        panel(polygon({{n_, 8}, {n_ + 12, 17}, {0, 36}, {-8, 30}}));
        // The second front is drawn over the first and crosses the middle to x = 7, which makes
        // the coat look double-breasted.
        panel(polygon({{-n_, 8}, {-n_ - 12, 17}, {4, 38}, {7, 25}}));
        panel(pair(polygon({{n_ - 2, -9}, {n_ + 9, -7}, {n_ + 16, 9}, {n_ + 3, 15}, {n_ - 4, 7}})));
        buttons(pair(disc({n_ + 13, 24}, 1.5)));
    }

    void rollNeck() {
        // Adding 90, a multiple of 9, keeps the remainder positive left of the middle without
        // shifting the pattern. The stitches sit at x = 0, 9, 18 in row 12 and one column further
        // right in row 14.
        sketch_.fill(body_.shrunk(3).where([](int x, int y) { return (x + 90) % 9 == (y / 2) % 2 && y > 10; }), seam_);
        const Shape roll = collar(3, 7);
        panel(roll);
        sketch_.fill(roll.shrunk().striped(1, 0, 3), seam_);
    }

    void muffler() {
        const Shape tail = polygon({{-16, 10}, {-4, 12}, {-5, 36}, {-18, 36}});
        const Shape loop = collar(7, 9);
        sketch_.fill(tail, seam_, kShade).fill(tail.shrunk().striped(0, 1, 6, 2), kShine);
        sketch_.fill(loop, seam_, kShade).fill(loop.shrunk() & curve({{-n_ - 6, 1}, {-4, 11}, {n_ + 4, 8}}), cloth_);
    }

    void furCollar() {
        const Shape pelt =
            pair(blob({{n_ - 2, -9}, {n_ + 13, -5}, {n_ + 20, 8}, {n_ + 9, 22}, {0, 30}, {1, 12}})).frayed(2, 5);
        const Shape tips = pelt.speckled(0.12, 8);
        sketch_.fill(pelt, kClothLight).fill((tips | tips.moved(0, 1)) & pelt, kClothDark);
        sketch_.fill(pelt.speckled(0.05, 9).where([](int x, int) { return x < 0; }), kFlesh);
        sketch_.fill(pelt.border() | pelt.rim(3, 2) | rect(0, 6, 1, 24), kClothDark);
    }

    void quilted() {
        sketch_.fill(body_.shrunk(2).striped(1, 0, 7), seam_);
        panel(rect(-3, 8, 7, 30));
        panel(collar(3, 5));
        buttons(disc({0, 18}, 1).repeated(2, 0, 8));
    }

    void tunic() {
        sketch_.fill(rect(0, 8, 1, 30) | pair(rect(n_, 22, 14, 5).border()), seam_);
        sketch_.fill(pair(line({n_ + 9, 2}, {width_ - 13, 10}, 3)), kFlesh, kShade);
        panel(pair(polygon({{n_ - 1, -5}, {n_ + 4, -3}, {n_ + 4, 9}, {7, 16}, {0, 7}})));
        sketch_.fill(pair(line({8, 11}, {n_, 7}, 2)), kShine);
        buttons(disc({0, 16}, 1).repeated(2, 0, 8));
    }

    void overalls() {
        sketch_.fill(body_.shrunk(2).striped(1, 0, 6) | body_.shrunk(2).striped(0, 1, 6), seam_);
        sketch_.fill((pair(rect(n_ + 5, -4, 7, 40)) | rect(-n_ - 6, 22, 2 * n_ + 13, 14)) & body_, kShade);
        buttons(pair(rect(n_ + 6, 17, 5, 4).border()));
        // The open collar comes last because it reaches n_ + 7 and so lies over the straps, which
        // start at n_ + 5.
        openNeck(13);
    }

    void cardigan() {
        // The wider shape goes first, and the neckline on top leaves a band of it showing as the
        // edging.
        sketch_.fill(vee(24).grown(3) & body_, seam_).fill(vee(24), kFlesh, kShade);
        sketch_.fill(pair(polygon({{n_, -2}, {n_, 7}, {6, 14}, {0, 7}})), kShine, kShade);
        buttons(disc({0, 26}, 1));
    }

    void openNeck(int depth) {
        sketch_.fill(vee(depth), kFlesh).fill(vee(depth).rim(3, 0), kShade);
        panel(
            pair(polygon({{n_, -5}, {n_ + 4, -3}, {n_ + 7, depth - 2}, {7, depth - 5}, {1, depth + 1}, {n_ - 3, 5}})));
        sketch_.fill(rect(0, depth + 1, 1, 20), seam_);
    }

    void parka() {
        const Shape hood = symmetricBlob({{0, -10}, {n_ + 9, -9}, {n_ + 15, 1}, {n_ + 6, 12}, {0, 17}});
        panel(hood);
        sketch_.fill(hood & collar(3, 3), kShade).fill(rect(0, 11, 1, 26), kFlesh);
        sketch_.fill(pair(curve({{7, 14}, {8, 20}, {7, 26}})), kShine);
    }

    void jersey() {
        // Stripes take rows 6 and 7, 12 and 13, and so on, after a single row at 1. Without y > 0
        // the rows above the chin would fill solid, since a negative remainder is also below 2.
        const Shape stripes = body_.shrunk().where([](int, int y) { return y > 0 && y % 6 < 2; });
        sketch_.fill(stripes, kFlesh).fill(stripes.where([&](int x, int) { return x < n_; }), kShine);
        sketch_.fill(collar(2, 3), kClothDark);
    }

    void wrap() {
        const Shape cloth = body_ & symmetricBlob({{0, -10}, {width_ - 6, 2}, {width_ - 8, 18}, {0, 40}});
        panel(cloth);
        sketch_.fill(cloth.shrunk(2).striped(1, 1, 6) & cloth.striped(1, -1, 2), seam_);
        sketch_.fill(cloth & (curve({{-n_ - 2, 0}, {-2, 14}, {12, 30}}, 2) | curve({{n_ + 2, 0}, {6, 9}, {0, 15}}, 2)),
                     kShade);
        buttons(disc({0, 16}, 2));
    }

    void blouse() {
        sketch_.fill(pair(blob({{n_, -3}, {n_ + 7, 3}, {n_ + 3, 13}, {4, 14}, {0, 7}})), kShine, kShade);
        buttons(disc({0, 18}, 1).repeated(2, 0, 6));
    }

    void beads() {
        const Shape scoop = symmetricBlob({{0, -4}, {n_ + 1, -4}, {n_ + 5, 4}, {n_, 15}, {0, 20}}) & body_;
        sketch_.fill(scoop, kFlesh, kShade).fill(scoop.rim(3, 0), kShade);
        for (int degrees = 100; degrees <= 260; degrees += 16) {
            const Pt at = polar({0, 1}, n_ + 2, degrees);
            // Adding 100 before the cast makes it round down on both sides of the middle: -2.6
            // becomes 97 - 100 = -3, where a plain cast would give -2.
            const Shape bead = rect(static_cast<int>(at.x + 100) - 100, static_cast<int>(at.y), 2, 2);
            sketch_.fill(bead.moved(0, 1), kShade).fill(bead, kShine);
        }
    }

private:
    Shape vee(int depth) const { return pair(polygon({{0, -4}, {n_ + 1, -4}, {n_, 5}, {0, depth}})); }
    /// A band round the neck that stands out by `side` and reaches `depth` below the neckline.
    Shape collar(int side, int depth) const {
        // The lowest point is `depth` below y = 7, where the neck ends, so that much still shows
        // once the neck lies over it.
        return symmetricBlob(
            {{0, -7}, {n_ + side - 2, -7}, {n_ + side, 0}, {n_ + side - 3, 3 + depth}, {0, 7 + depth}});
    }
    // The shadow goes first and is cut to the body, so it never falls on the background. The part
    // itself is not cut, which lets a hood or collar rise above the shoulders.
    void panel(const Shape& part) { sketch_.fill(part.moved(1, 2) & body_, kClothDark).fill(part, cloth_, seam_); }
    void buttons(const Shape& shapes) { sketch_.fill(shapes.moved(1, 1), kShade).fill(shapes, kShine); }

    Sketch& sketch_;
    Shape body_;
    int n_;  ///< Half the width of the neck.
    int width_;
    Argb cloth_, seam_;
};

void sew(Tailor& tailor, Garment garment) {
    // There is no default case, so a garment without a line here would get the plain body from
    // base.
    switch (garment) {
        case Garment::Suit: return tailor.suit();
        case Garment::Greatcoat: return tailor.greatcoat();
        case Garment::RollNeck: return tailor.rollNeck();
        case Garment::Muffler: return tailor.muffler();
        case Garment::FurCollar: return tailor.furCollar();
        case Garment::Quilted: return tailor.quilted();
        case Garment::Tunic: return tailor.tunic();
        case Garment::Overalls: return tailor.overalls();
        case Garment::Cardigan: return tailor.cardigan();
        case Garment::OpenShirt: return tailor.openNeck(18);
        case Garment::Parka: return tailor.parka();
        case Garment::Jersey: return tailor.jersey();
        case Garment::Wrap: return tailor.wrap();
        case Garment::Blouse: return tailor.blouse();
        case Garment::Beads: return tailor.beads();
    }
}

}  // namespace

Shape neck(bool male) {
    const int n = neckHalfWidth(male);
    return symmetricBlob({{0, -20}, {n, -20}, {n, -20}, {n, -8}, {n, -1}, {n - 4, 5}, {0, 7}});
}

Shape yoke(bool male, int halfWidth) {
    const int n = neckHalfWidth(male);
    return symmetricBlob({{0, -5},
                          {n + 1, -4},
                          {n + 9, 1},
                          {33, male ? 5 : 6},
                          {halfWidth - 6, 6 + halfWidth / 9.0},
                          {halfWidth, 23},
                          {halfWidth + 2, 44},
                          {0, 60}});
}

Sketch drawShoulders(const Shoulders& shoulders, bool male) {
    Sketch sketch(shoulders.chinRow);
    // The Tailor keeps a reference to the sketch, so it must not outlive this function.
    Tailor tailor(sketch, shoulders, male);
    tailor.base();
    sew(tailor, shoulders.garment);
    return sketch;
}

}  // namespace kestrova::art::people
