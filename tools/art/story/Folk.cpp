/*
 * Draws people, a lantern and a loaded cart onto a canvas that the caller supplies. A pose selects
 * joints measured in units of 1/28 of the figure's height, and one conversion turns them into
 * scene pixels, so the same proportions serve distant and near figures. Body parts are painted
 * from the far side to the near side, with more detail from 14 and again from 36 pixels. A crowd
 * gets its variety from seeds, so it comes out the same on each run, and is painted from the far
 * end forwards.
 */
#include "story/Folk.h"

#include <algorithm>
#include <cmath>

namespace kestrova::art::scene {
namespace {

/// Joints of a figure 28 units tall that faces right, measured forwards and up from the floor.
struct Skeleton {
    // skeletonOf fills these by position, so their order must match its lists. The height of the
    // hip also tells drawCoat whether the figure is seated.
    Pt hip, shoulder, head, elbow, hand, frontKnee, frontFoot, backKnee, backFoot;
};

// Stand leaves the switch for the joints at the bottom, which also serve any value outside the
// enum.
Skeleton skeletonOf(Pose pose) {
    switch (pose) {
        case Pose::Stand: break;
        case Pose::Walk:
            return {{0, 13}, {1, 21.5}, {2, 25}, {-0.5, 17}, {1, 13}, {2.5, 7}, {3.5, 0}, {-1.5, 7}, {-4.5, 0.5}};
        case Pose::Push:
            return {{0, 12.5}, {4, 20}, {6.2, 23}, {6, 16}, {10, 14}, {3.5, 7}, {2.5, 0}, {-2.5, 6.5}, {-7, 0.5}};
        case Pose::Hold:
            return {{0, 13}, {0.3, 21.5}, {1, 25.2}, {3, 17.5}, {7.5, 18.5}, {1.5, 7}, {2, 0}, {-1, 7}, {-2, 0}};
        case Pose::Reach:
            return {{0, 13}, {1, 21.5}, {1.2, 25.2}, {6, 21}, {8, 26}, {2.5, 7}, {3, 0}, {-1, 7}, {-3, 0}};
        case Pose::Sit:
            // The hip stays above the given point and the feet go forwards. Its height of 8.5 is
            // under the limit of 10 by which drawCoat knows a sitter.
            return {{0, 8.5}, {0.8, 17}, {1.8, 20.6}, {2.5, 12.5}, {7, 13}, {6.5, 8.5}, {6.5, 0}, {5.5, 8}, {4, 0}};
        case Pose::Slump:
            return {{0, 8.5}, {2.6, 15.8}, {5, 18.2}, {4.5, 10.5}, {8.5, 9.5}, {6.5, 8.5}, {6.5, 0}, {5.5, 8}, {4, 0}};
        case Pose::Huddle: return {{0, 2}, {1.2, 10}, {2.6, 13.4}, {3.5, 7}, {6, 7}, {5, 6}, {8, 0}, {4.5, 5}, {6, 0}};
    }
    return {{0, 13}, {0, 21.5}, {0.6, 25.2}, {-0.4, 17}, {0.8, 13}, {1, 7}, {1.3, 0}, {-1, 7}, {-1.5, 0}};
}

class Poser {
public:
    // One unit is 1/28 of the height: a person 56 pixels tall gets 2 pixels to the unit.
    Poser(Canvas& scene, int x, int y, const Person& who)
        : scene_(scene), who_(who), feet_(x, y), unit_(who.height / 28.0), bones_(skeletonOf(who.pose)) {}

    // The order hides the joins: the coat covers the tops of the legs, and the arm lies over the
    // coat. The hand's position is returned even when the arm is left out, so a caller can still
    // place something there.
    Pt draw() {
        drawLeg(bones_.backKnee, bones_.backFoot, mix(kUmber, kSoot, 0.5));
        drawLeg(bones_.frontKnee, bones_.frontFoot, mix(kUmber, who_.coat, 0.2));
        drawCoat();
        drawHead();
        if (who_.height >= 14 && who_.pose != Pose::Huddle) drawArm();
        return at(bones_.hand);
    }

private:
    // Facing mirrors the forward axis, and up is subtracted because y grows downwards. With the
    // feet at (100, 200), height 56 and facing -1, the joint (1, 21.5) lands on (98, 157).
    Pt at(Pt joint) const { return {feet_.x + who_.facing * joint.x * unit_, feet_.y - joint.y * unit_}; }
    // The minimum of one pixel keeps thin strokes visible: 0.6 units at height 8 would round to 0.
    int thick(double units) const { return std::max(1, static_cast<int>(std::lround(units * unit_))); }
    bool detailed() const { return who_.height >= 36; }

    // Corners are offsets from the origin in figure units and are converted here, so they must not
    // have been through at() already. An empty origin measures them from the feet.
    Shape patch(Pt origin, Points corners) const {
        for (Pt& corner : corners) corner = at(origin + corner);
        return detailed() ? blob(corners) : polygon(corners);
    }

    // The leg stops one unit above the foot joint, and the shoe is drawn across its end, longer in
    // front than behind.
    void drawLeg(Pt knee, Pt foot, Argb colour) {
        scene_.fill(polyline({at(bones_.hip), at(knee), at(foot + Pt{0, 1})}, thick(2.3)), colour);
        scene_.line(at(foot + Pt{-0.4, 0.5}), at(foot + Pt{1.8, 0.4}), kSoot, thick(1.3));
    }

    // The whole outline is joined before it is painted, so the edge shading follows the outside of
    // the coat and not the seams between its parts.
    void drawCoat() {
        const Pt neck = bones_.shoulder, hip = bones_.hip;
        // Height of the hem above the floor, used only for upright figures; the lower value gives
        // the longer skirt.
        const double hem = who_.wear == Wear::Scarf ? 4.5 : 8;
        Shape coat = patch({}, {neck + Pt{-1.2, 1.3}, neck + Pt{1.5, 0.8}, neck + Pt{2.6, -2.5}, hip + Pt{2.5, -0.5},
                                hip + Pt{-2.6, -0.8}, neck + Pt{-2.8, -1.5}});
        // This test must come before the one on the hip, since a huddled figure's hip at 2 would
        // also pass as a sitter's.
        if (who_.pose == Pose::Huddle) {
            coat |= patch({}, {{-4, 0}, neck + Pt{-3, -1}, neck + Pt{2.5, 0}, {6.2, 6}, {7, 0}});
        } else if (hip.y < 10) {
            coat |= line(at(hip), at({4, 8.4}), thick(3.4));
        } else {
            // The skirt of the coat starts 2 units above the hip and so overlaps the upper part,
            // leaving no gap at the waist.
            coat |= polygon({at(hip + Pt{-2.6, 2}), at(hip + Pt{2.5, 2}), at({3.2, hem}), at({-3.6, hem})});
        }
        // The offsets are not multiplied by facing, so the shading stays on the same side of the
        // scene whichever way the figure looks.
        scene_.fill(coat, who_.coat).fill(coat.rim(thick(1.4), 0) | coat.rim(0, 1), mix(who_.coat, kSoot, 0.35));
        if (who_.height >= 14) scene_.fill(coat.rim(-1, -1) - coat.rim(0, 1), mix(who_.coat, kChalk, 0.2));
        if (!detailed()) return;
        // The belt runs 3 units either way from the hip, wider than the coat, so the lines are cut
        // to the coat's shape.
        scene_.tint(
            coat & (line(at(hip + Pt{-1, -1}), at({-1.8, 4})) | line(at(hip + Pt{-3, 1.5}), at(hip + Pt{3, 1.5}), 2)),
            kSoot, 0.3);
    }

    void drawHead() {
        const Pt head = bones_.head;
        const Shape skull = disc(at(head), std::max(1.0, 2.15 * unit_));
        // Either of the two coat colours gives pale hair; every other coat gives dark.
        const Argb hair = who_.coat == kSteel.dark || who_.coat == kOlive.mid ? kConcrete.light : kWood.deep;
        scene_.line(at(head), at(bones_.shoulder + Pt{0.2, 1}), kSkin.mid, thick(1.6)).fill(skull, kSkin.light);
        if (detailed()) {
            scene_.fill(patch(head, {{0, 0}, {2, 0.3}, {2.7, -0.7}, {1.9, -1.2}, {1.4, -2.3}, {-0.2, -1.9}}),
                        kSkin.light);
            scene_.line(at(head + Pt{0.9, 0.2}), at(head + Pt{1.3, 0.2}), kUmber)
                .line(at(head + Pt{1.1, -1.4}), at(head + Pt{1.7, -1.4}), kSkin.dark);
            scene_.line(at(bones_.shoulder + Pt{-1.2, 1.5}), at(bones_.shoulder + Pt{1.4, 0.4}),
                        mix(who_.coat, kSoot, 0.45), thick(1.2));
        }
        const Shape crown =
            patch(head, {{1.8, 1.6}, {0, 2.4}, {-1.8, 1.6}, {-2.3, -0.2}, {-1.5, -1.6}, {-0.6, -0.4}, {-0.3, 1.1}});
        if (who_.wear == Wear::Scarf) {
            const Shape scarf =
                crown | patch(head, {{2.2, 1.2}, {0.4, 2.9}, {-2.6, 1.6}, {-3.4, -3.4}, {0.6, -2.6}, {-0.2, 0.8}});
            // A plum or wood coat gets the other cloth, so that the scarf stands out from it.
            const Ramp& cloth = who_.coat == kPlum.mid || who_.coat == kWood.mid ? kNight : kPlum;
            scene_.fill(scarf, cloth.light).fill(scarf.rim(thick(0.6), thick(0.6)), cloth.mid);
            // Striping along both diagonals keeps just the places where they cross, which leaves a
            // pattern of spots.
            if (detailed()) scene_.fill(scarf.shrunk().striped(1, 1, 4).striped(1, -1, 4), cloth.pale);
            return;
        }
        // Hair is painted under a cap or hat too, while a scarf has already returned. Below 14
        // pixels the edge of the skull stands in for the shaped crown.
        scene_.fill(who_.height >= 14 ? crown : skull.rim(0, -1), hair);
        const Argb felt = mix(who_.coat, kSoot, 0.5);
        if (who_.wear == Wear::Cap) {
            scene_.fill(polygon({at(head + Pt{-2.2, 1.3}), at(head + Pt{-2.4, 2.6}), at(head + Pt{2.4, 3.2}),
                                 at(head + Pt{1.9, 1.3})}),
                        felt);
            scene_.line(at(head + Pt{0, 1.3}), at(head + Pt{3.3, 1}), kSoot, thick(0.6));
        } else if (who_.wear == Wear::Hat) {
            scene_.fill(patch(head, {{-2, 1.4}, {-1.5, 3.4}, {1.5, 3.4}, {2, 1.4}}), felt);
            scene_.line(at(head + Pt{-3.2, 1.4}), at(head + Pt{3.4, 1.4}), felt, thick(0.6));
        }
    }

    // The sleeve is nearly the colour of the coat, so its dark rim is what separates the two. The
    // hand is centred on the point that draw returns.
    void drawArm() {
        const Shape sleeve =
            polyline({at(bones_.shoulder + Pt{-0.2, -1.2}), at(bones_.elbow), at(bones_.hand)}, thick(1.9));
        scene_.fill(sleeve, mix(who_.coat, kChalk, 0.08)).fill(sleeve.rim(1, 1), mix(who_.coat, kSoot, 0.5));
        scene_.fill(disc(at(bones_.hand), 0.9 * unit_), kSkin.light);
    }

    Canvas& scene_;
    Person who_;
    Pt feet_;
    double unit_;
    Skeleton bones_;
};

}  // namespace

Pt person(Canvas& scene, int x, int y, const Person& who) {
    return Poser(scene, x, y, who).draw();
}

// The same seed gives the same person. As 3 and 7 share no factor, seven seeds in a row give seven
// different coats, and outfits repeat after 35. Seed 8 takes coat 24 % 7 = 3, olive, and wear 8 %
// 5 = 3, bare hair. The seed must not be negative, because it becomes an index.
Person anybody(int height, Pose pose, int facing, int seed) {
    constexpr Argb kCoats[] = {kWood.mid, kSteel.mid, kPlum.mid, kOlive.mid, kNight.mid, kRust.dark, kConcrete.dark};
    constexpr Wear kWorn[] = {Wear::Hat, Wear::Scarf, Wear::Cap, Wear::Hair, Wear::Scarf};
    return {static_cast<int>(height * (0.88 + 0.2 * noise(seed, 0, 1))), kCoats[seed * 3 % 7], pose, kWorn[seed % 5],
            facing};
}

// Counting down paints the far end first, so nearer people overlap those behind. A count of zero
// draws nothing.
void procession(Canvas& scene, Pt near, Pt far, int count, int nearHeight, int farHeight, Pose pose, int facing) {
    for (int i = count - 1; i >= 0; --i) {
        // Dividing by count - 0.5 keeps the divisor above zero for a single person. When the line
        // shrinks with distance, the power closes the gaps towards the far end: with five people
        // and no noise, the third moves from 0.44 to about 0.50 of the way.
        const double along =
            std::pow((i + 0.5 * noise(i, count, 2)) / (count - 0.5), nearHeight > farHeight ? 0.85 : 1.0);
        const Pt at = near + (far - near) * along;
        const int height = nearHeight + static_cast<int>((farHeight - nearHeight) * along);
        const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
        // Painted just before its owner, the shadow falls over the people farther back but under
        // this one.
        castShadow(scene, ellipse(x - height / 6, y - 1, height / 2, 2 + height / 16));
        person(scene, x, y, anybody(height, pose, facing, i + count));
    }
}

// Halving and dividing in whole numbers keeps the body centred on the handle. For size 12 the pane
// is 9 wide from x - 4 and the frame 11 wide from x - 5, which leaves a border of one pixel.
void lantern(Canvas& scene, Pt handle, int size) {
    const int x = static_cast<int>(handle.x), y = static_cast<int>(handle.y) + size / 2;
    glow(scene, {x, y + size / 2}, {size * 5, size * 4.5}, 0.45);
    scene.line(handle, {x, y}, kSoot).fill(roundRect(x - size / 3 - 1, y, size / 3 * 2 + 3, size + 2, 1), kAmber.deep);
    scene.rect(x - size / 3, y + 1, size / 3 * 2 + 1, size, kAmber.pale);
}

// Measures are in twentieths of the size, from the point where the wheel touches the ground. The
// load goes on first, then the bed across its foot, and the wheel over everything.
void ladenCart(Canvas& scene, int x, int y, int size) {
    const double unit = size / 20.0;
    const auto at = [&](double across, double up) { return Pt{x + across * unit, y - up * unit}; };
    const auto box = [&](double left, double bottom, double w, double h) {
        return polygon({at(left, bottom), at(left + w, bottom), at(left + w, bottom + h), at(left, bottom + h)});
    };
    const auto load = [&](const Shape& shape, const Ramp& ramp) {
        scene.bevel(shape, ramp.light, ramp.mid, ramp.deep);
    };
    const int rod = std::max(1, size / 22);
    load(box(1, 8, 8, 12), kRust);
    // The step between copies is cut to whole pixels: at size 40 a unit is 2 pixels, and -6.8
    // becomes -6. Smaller carts leave these details out.
    if (size > 30)
        scene.fill(box(2, 9.5, 6, 2.5).border().repeated(3, 0, static_cast<int>(-3.4 * unit)) |
                       disc(at(5, 11), 1).repeated(3, 0, static_cast<int>(-3.4 * unit)),
                   kRust.deep);
    load(box(-9, 8, 9.5, 4), kOlive);
    const Shape mattress = blob({at(-10, 13), at(-9, 17), at(-3, 18), at(1, 16), at(0.5, 12.5), at(-5, 12)});
    scene.fill(mattress, kPaper.light)
        .fill(mattress.striped(1, 0, 2 + 2 * rod, rod), kNight.pale)
        .fill(mattress.rim(1, rod), kPaper.deep);
    scene.fill(polyline({at(-7, 24), at(-6.5, 18.5), at(-1.5, 18.5), at(-1.5, 24)}, rod) |
                   line(at(-6.7, 21.5), at(-1.5, 21.5)),
               kWood.dark);
    load(blob({at(3, 20.5), at(3.5, 23), at(6.5, 23), at(7.5, 20.5)}), kSteel);
    scene.fill(curve({at(-8, 8), at(-5, 17), at(5, 20), at(9, 9)}), kWood.pale);
    load(box(-10, 6.5, 20, 1.5), kWood);
    scene.line(at(-10, 7), at(-17, 8.5), kWood.dark, rod);
    Shape wheel = ring(at(0, 4.5), 4.5 * unit, rod) | disc(at(0, 4.5), unit * 0.7);
    // Ten spokes 36 degrees apart complete the circle. The size test in the loop condition leaves
    // small wheels without spokes, where they would run together.
    for (int spoke = 0; size > 20 && spoke < 10; ++spoke)
        wheel |= line(at(0, 4.5), polar(at(0, 4.5), 4.2 * unit, spoke * 36));
    scene.fill(wheel, kWood.deep);
}

}  // namespace kestrova::art::scene
