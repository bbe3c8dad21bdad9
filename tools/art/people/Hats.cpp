/*
 * Draws the hat that a head wears, as layers of flat colour on the head's sketch. drawHat picks
 * one method by head.hat; that method takes points laid out for the standard skull, sends them
 * through fit_ to this one, and hands the main parts to wear, directly or by way of brim, cuff or
 * fur. Folds, ribs, badges and knots are filled straight into the same sketch. Each fill paints
 * over the earlier ones, so the order of calls within a method decides which part lies in front.
 */
#include "people/Hair.h"

namespace kestrova::art::people {
namespace {

/// Draws one head's hat. Every hat has a line of `kShade` on top, from which the game measures its wearer.
class Hatter {
public:
    // The outline is held by reference and must outlive the Hatter. Fitting scales each axis by
    // itself: for a temple of 24, a point at x 11 lands at 11 * 24 / 22 = 12.
    Hatter(Sketch& sketch, const Head& head, const Shape& skull)
        : sketch_(sketch), fit_(head.skull), skull_(skull), chin_(head.skull.chin) {}

    void flatCap() {
        const Shape crown = fit_.blob({{-26, -16}, {-25, -26}, {-12, -34}, {8, -35}, {24, -28}, {28, -17}, {0, -17}});
        wear(crown, kClothLight);
        // Only pixels that lie in both sets of stripes turn dark. Starting two pixels in keeps the
        // outline from wear whole.
        sketch_.fill(crown.shrunk(2).striped(1, 1, 4) & crown.striped(1, 0, 2), kClothDark);
        brim(fit_.symmetric({{0, -21}, {16, -20}, {23, -14}, {14, -13}, {0, -13}}));
    }

    void furHat() {
        fur(fit_.symmetric({{0, -38}, {18, -36}, {25, -26}, {25, -14}, {0, -15}}), kClothDark, kClothLight);
        const Shape flaps = pair(fit_.blob({{21, -18}, {28, -19}, {30, -2}, {29, 12}, {24, 13}, {21, 2}}));
        // The cords go on before the flaps, which then cover their upper ends. The front panel
        // comes last and hides the tops of the flaps.
        sketch_.fill(pair(fit_.curve({{27, 13}, {29, 20}, {28, 27}})), kClothLight);
        wear(flaps, kClothLight);
        // Shrinking by two leaves some of the light tone as a fringe between the outline and the
        // dark middle.
        sketch_.fill(flaps.shrunk(2), kClothDark);
        fur(fit_.symmetric({{0, -30}, {18, -29}, {21, -21}, {19, -13}, {0, -13}}), kClothLight, kClothDark);
    }

    void furToque() {
        fur(fit_.symmetric({{0, -42}, {21, -40}, {28, -29}, {26, -14}, {16, -14}, {0, -16}}), kShine, kGrizzle);
    }

    void watchCap() {
        const Shape crown = fit_.symmetric({{0, -37}, {14, -33}, {23, -20}, {22, -14}, {0, -16}});
        wear(crown, kClothDark);
        sketch_.fill(crown.shrunk(2).striped(1, 0, 4).where([](int x, int) { return x < 8; }), kClothLight);
        cuff(kClothLight, kClothDark);
    }

    void bobbleHat() {
        const Shape crown = fit_.symmetric({{0, -37}, {15, -32}, {24, -19}, {22, -14}, {0, -16}});
        wear(crown, kClothLight);
        Points zigzag;
        // Thirteen points from x -24 to 24: even steps lie on row -28, odd ones on row -24.
        // Clipping to the shrunk crown keeps the line off the outline.
        for (int i = -6; i <= 6; ++i) zigzag.push_back({i * 4, i % 2 == 0 ? -28 : -24});
        sketch_.fill(polyline(fit_.at(zigzag)) & crown.shrunk(), kShine);
        cuff(kShine, kGrizzle);
        // Worn as a part of its own, so that it brings its own dark outline: it stands higher than
        // the crown, and the top line of the hat is now here.
        wear(disc(fit_.at(Pt{0, -39}), 5), kShine, kHalfShade);
    }

    void peakedCap() {
        wear(fit_.symmetric({{0, -37}, {20, -35}, {28, -29}, {23, -22}, {22, -14}, {0, -16}}), kClothDark);
        sketch_.fill(fit_.curve({{-24, -29}, {-14, -33}, {4, -34}}), kClothLight);
        sketch_.fill(fit_.curve({{-21, -19}, {0, -22}, {21, -19}}), kShine);
        sketch_.fill(ring(fit_.at(Pt{0, -28}), 2), kShine);
        brim(fit_.symmetric({{0, -19}, {15, -18}, {22, -14}, {12, -12}, {0, -11}}));
    }

    void trilby() {
        const Shape crown = fit_.symmetric({{0, -38}, {10, -41}, {18, -36}, {22, -18}, {0, -16}});
        wear(crown, kClothLight);
        // Only the band is clipped to the crown, because its ends reach past it. The brim follows,
        // so that it lies in front of both.
        sketch_.fill(
            (crown & fit_.curve({{-23, -21}, {0, -22}, {23, -21}}, 5)) | fit_.curve({{2, -38}, {4, -33}, {3, -29}}, 2),
            kClothDark);
        wear(fit_.blob({{-35, -19}, {-20, -19}, {0, -19}, {20, -19}, {35, -17}, {24, -12}, {0, -12}, {-24, -13}}),
             kClothLight);
    }

    void beret() {
        wear(
            fit_.blob(
                {{-22, -15}, {-24, -25}, {-12, -35}, {10, -36}, {28, -28}, {33, -17}, {24, -13}, {12, -18}, {-6, -19}}),
            kClothDark);
        sketch_.fill(
            fit_.blob({{-19, -25}, {-10, -32}, {4, -33}, {-8, -28}}) | fit_.curve({{-18, -19}, {0, -22}, {20, -19}}),
            kClothLight);
        // The stalk rises above the crown and becomes the topmost line of the hat, hence `kShade`.
        sketch_.fill(fit_.curve({{0, -36}, {1, -39}}, 2), kShade);
    }

    void bandage() {
        const Shape band = fit_.blob({{-24, -11}, {-22, -22}, {0, -26}, {18, -30}, {24, -17}, {20, -14}, {0, -14}});
        wear(band, kShine, kFlesh);
        sketch_.fill(band.shrunk() & (fit_.curve({{-23, -15}, {0, -18}, {22, -24}}) |
                                      fit_.curve({{-20, -22}, {0, -21}, {22, -17}})),
                     kFlesh);
        sketch_.fill(disc(fit_.at(Pt{-10, -19}), 2).frayed(1, 2), kClothDark);
    }

    void hardHat() {
        wear(fit_.symmetric({{0, -38}, {15, -34}, {24, -22}, {25, -15}, {0, -16}}), kShine, kFlesh);
        sketch_.fill(pair(fit_.curve({{3, -37}, {4, -28}, {4, -19}})), kShade)
            .fill(pair(fit_.curve({{13, -31}, {16, -21}})), kFlesh);
        wear(fit_.symmetric({{0, -18}, {22, -18}, {29, -14}, {24, -12}, {0, -13}}), kShine, kFlesh);
    }

    void headscarf() {
        const Shape cloth =
            fit_.symmetric(
                {{0, -36}, {17, -30}, {27, -10}, {27, 10}, {19, chin_ - 4}, {4, chin_ + 3}, {0, chin_ + 3}}) -
            opening();
        wear(cloth, kClothLight);
        // Dots lie on every fifth row, six pixels apart, and each such row is shifted by one: x 0
        // and 6 on row 0, x 1 and 7 on row 5. The copy moved by one pixel makes them two wide,
        // which still fits inside the outline because the cloth was shrunk by two.
        const Shape dots =
            cloth.shrunk(2).where([](int x, int y) { return (y + 60) % 5 == 0 && (x + y + 120) % 6 == 0; });
        sketch_.fill(dots | dots.moved(1, 0), kShine);
        // The ends of the knot are placed straight from chin_, without fit_. The disc is drawn
        // after them and covers the place where they meet.
        sketch_.fill(pair(blob({{1, chin_ + 2}, {9, chin_ + 3}, {8, chin_ + 6}, {2, chin_ + 5}})), kClothLight,
                     kClothDark);
        sketch_.fill(disc({0, chin_ + 3}, 2), kClothLight, kClothDark);
    }

    void shawl() {
        const Shape cloth =
            fit_.symmetric(
                {{0, -37}, {18, -31}, {29, -8}, {31, 18}, {35, chin_ + 8}, {14, chin_ + 8}, {0, chin_ + 7}}) -
            opening();
        wear(cloth, kClothDark);
        // The hem runs three pixels outside the opening for the face, and a fold falls on the
        // left. Both are clipped to the shrunk cloth, so neither breaks its outline.
        sketch_.fill(
            cloth.shrunk() & (opening().grown(3).border() | fit_.curve({{-27, 4}, {-24, 24}, {-12, chin_ + 4}})),
            kClothLight);
    }

    void kerchief() {
        const Shape cloth = fit_.blob(
            {{-25, -7}, {-24, -24}, {-12, -34}, {10, -34}, {24, -24}, {25, -7}, {17, -17}, {0, -23}, {-17, -17}});
        wear(cloth, kClothLight);
        sketch_.fill(cloth & pair(fit_.curve({{2, -29}, {14, -25}, {23, -15}})), kClothDark);
        // Both ears of the knot come first, each with a dark edge, then the disc that ties them
        // together.
        sketch_.fill(pair(fit_.blob({{0, -30}, {5, -38}, {12, -40}, {12, -40}, {9, -33}})), kClothLight, kShade);
        sketch_.fill(disc(fit_.at(Pt{0, -30}), 3), kClothLight, kClothDark);
    }

    void cloche() {
        const Shape bell = fit_.symmetric({{0, -38}, {16, -34}, {25, -20}, {32, -7}, {32, -7}, {19, -11}, {0, -14}});
        wear(bell, kClothDark);
        sketch_.fill(bell.shrunk() & fit_.curve({{-27, -16}, {0, -22}, {27, -16}}, 4), kClothLight);
        const Pt flower = fit_.at(Pt{-15, -20});
        sketch_.fill(star(flower, 5, 4, 2.5), kShine).fill(disc(flower, 1), kShade);
    }

private:
    // The hole for the face, which headscarf and shawl subtract from their cloth so that the face
    // drawn earlier stays visible. Shrinking the skull first leaves its outermost pixels to the
    // cloth, so no bare edge shows around the opening.
    Shape opening() const {
        return skull_.shrunk() & fit_.symmetric({{0, -26}, {13, -20}, {21, -4}, {24, 20}, {0, 50}});
    }

    // Lays down a part with the shadow it casts. The shadow is the part moved down, less the part
    // itself: three rows of half shade, of which the first is then darkened. It falls only on the
    // skull and ends at row -9, clear of the eyes. The border is filled last, since the tone and
    // the shaded rim would otherwise cover the dark line that every hat needs.
    void wear(const Shape& part, Argb tone, Argb shadow = kClothDark) {
        sketch_.fill((part.moved(0, 3) - part) & skull_ & above(-8), kHalfShade);
        sketch_.fill((part.moved(0, 1) - part) & skull_ & above(-8), kShade);
        sketch_.fill(part, tone).fill(part.rim(4, 1), shadow).fill(part.border(), kShade);
    }

    // The light edge stops at x 5, because the far side lies away from the lamp.
    void brim(const Shape& part) {
        wear(part, kClothDark);
        sketch_.fill(part.shrunk().rim(0, -1).where([](int x, int) { return x < 6; }), kClothLight);
    }

    // Draws over the lower edge of a crown, so it has to follow the crown. The ribs stay inside
    // the band's outline.
    void cuff(Argb tone, Argb rib) {
        const Shape band = fit_.symmetric({{0, -22}, {15, -21}, {24, -18}, {25, -10}, {15, -12}, {0, -13}});
        wear(band, tone, rib);
        sketch_.fill(band.shrunk().striped(1, 0, 3), rib);
    }

    // Each seed pixel is joined by the one below it to make a short hair, and clipping to the
    // shrunk pelt protects the outline. Pale fur takes half shade for its shadow instead of dark
    // cloth.
    void fur(const Shape& part, Argb tone, Argb tips) {
        const Shape pelt = part.grown().frayed(1, 7);
        const Shape seeds = pelt.speckled(0.1, 4);
        wear(pelt, tone, tone == kShine ? kHalfShade : kClothDark);
        sketch_.fill((seeds | seeds.moved(0, 1)) & pelt.shrunk(), tips);
    }

    Sketch& sketch_;
    Fitter fit_;
    const Shape& skull_;
    int chin_;
};

}  // namespace

// Expects hair and face to be on the sketch already, since hats cover them. The switch has no
// default: a new Hat without a case here would draw nothing.
void drawHat(Sketch& sketch, const Head& head, const Shape& skull) {
    Hatter hatter(sketch, head, skull);
    switch (head.hat) {
        case Hat::None: return;
        case Hat::FlatCap: return hatter.flatCap();
        case Hat::FurHat: return hatter.furHat();
        case Hat::WatchCap: return hatter.watchCap();
        case Hat::PeakedCap: return hatter.peakedCap();
        case Hat::Trilby: return hatter.trilby();
        case Hat::Beret: return hatter.beret();
        case Hat::Bandage: return hatter.bandage();
        case Hat::HardHat: return hatter.hardHat();
        case Hat::Headscarf: return hatter.headscarf();
        case Hat::Kerchief: return hatter.kerchief();
        case Hat::BobbleHat: return hatter.bobbleHat();
        case Hat::Cloche: return hatter.cloche();
        case Hat::Shawl: return hatter.shawl();
        case Hat::FurToque: return hatter.furToque();
    }
}

}  // namespace kestrova::art::people
