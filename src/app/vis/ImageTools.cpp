/*
 * Derives pictures from others: a one-colour silhouette, a check for partial alpha, and two
 * magnifiers that double both sides. The magnifiers share one loop, which collects the pixels
 * around each source pixel, has a rule turn them into a block of four, and writes that block to an
 * image supplied by the caller. The rules only compare colours and pick among the centre and its
 * four direct neighbours, so magnifying brings in no new colour.
 */
#include "app/vis/ImageTools.h"

#include <algorithm>

namespace kestrova::ImageTools {
namespace {

/// The four pixels that one source pixel becomes: top left, top right, bottom left, bottom right.
struct Block {
    Pixel J, K, L, M;
};

/// The pixels around E, under the letters that the magnifiers' rules are published with. Edges repeat outward.
///
///         P
///       A B C
///     Q D E F R
///       G H I
///         S
struct Neighbourhood {
    // These three stay ahead of the letters, whose initialisers read them through at(): members
    // are initialised in the order of declaration.
    const Image& image;
    int x, y;

    Pixel at(int dx, int dy) const { return image.getClamped(x + dx, y + dy); }

    Pixel A = at(-1, -1), B = at(0, -1), C = at(1, -1);
    Pixel D = at(-1, 0), E = at(0, 0), F = at(1, 0);
    Pixel G = at(-1, 1), H = at(0, 1), I = at(1, 1);
    Pixel P = at(0, -2), Q = at(-2, 0), R = at(2, 0), S = at(0, 2);
};

bool equalsAll(Pixel p, auto... others) {
    return ((p == others) && ...);
}

bool equalsAny(Pixel p, auto... others) {
    return ((p == others) || ...);
}

bool equalsNone(Pixel p, auto... others) {
    return !equalsAny(p, others...);
}

/// Transparent pixels count as bright, so that they give way to opaque ones.
unsigned luma(Pixel p) {
    // The 1 lets alpha count even for black: opaque black gives 1 and fully transparent black 256.
    return (pixel::r(p) + pixel::g(p) + pixel::b(p) + 1) * (256 - pixel::a(p));
}

Block scale2x(const Neighbourhood& n) {
    // Equal colours on opposite sides leave the pixel whole. Otherwise a corner takes the colour
    // of its two adjoining sides when they agree: with B and D red and E, F and H white, only the
    // top left turns red.
    if (n.D == n.F || n.B == n.H) return {n.E, n.E, n.E, n.E};
    return {n.D == n.B ? n.D : n.E, n.B == n.F ? n.F : n.E, n.D == n.H ? n.D : n.E, n.H == n.F ? n.F : n.E};
}

// Inherits the neighbourhood so that the rules can use its letters directly. One object serves one
// pixel, since nothing sets the four results back to E.
class Mmpx : private Neighbourhood {
public:
    explicit Mmpx(const Neighbourhood& neighbourhood) : Neighbourhood(neighbourhood) {}

    /// Each rule sees what the ones before it have left.
    Block run() {
        // When all nine pixels match, none of the rules could change anything, so flat areas skip
        // them.
        if (!equalsAll(E, A, B, C, D, F, G, H, I)) {
            roundDiagonals();
            joinIntersections();
            sharpenTips();
            if (H != B) smoothShallowSlopes();
            if (F != D) smoothSteepSlopes();
        }
        return {J, K, L, M};
    }

private:
    bool darker(Pixel p) const { return luma(p) < luma(E); }
    bool brighter(Pixel p) const { return luma(p) > luma(E); }

    void roundDiagonals() {
        auto rounds = [this](Pixel edge, Pixel corner, Pixel beyond1, Pixel beyond2) {
            // A brighter edge cuts into E only where the corner pixel matches E. Any other edge
            // does, unless the corner has the edge's colour and E continues in both pixels beyond.
            return brighter(edge) ? E == corner : corner != edge || !equalsAll(E, beyond1, beyond2);
        };
        // The four lines are one rule, turned. E must recur in a corner other than the opposite
        // one, so an isolated dot stays square.
        if (D == B && equalsNone(D, H, F) && equalsAny(E, A, C, G) && rounds(D, A, P, Q)) J = D;
        if (B == F && equalsNone(B, D, H) && equalsAny(E, A, C, I) && rounds(B, C, P, R)) K = B;
        if (H == D && equalsNone(H, F, B) && equalsAny(E, A, G, I) && rounds(H, G, S, Q)) L = H;
        if (F == H && equalsNone(F, B, D) && equalsAny(E, C, G, I) && rounds(F, I, R, S)) M = F;
    }

    void joinIntersections() {
        // Gives the half of E that faces F to F, when B and H share F's colour while C, I, D and Q
        // share E's. The other lines do the same for the other sides.
        if (E != F && equalsAll(E, C, I, D, Q) && equalsAll(F, B, H) && F != at(3, 0)) K = M = F;
        if (E != D && equalsAll(E, A, G, F, R) && equalsAll(D, B, H) && D != at(-3, 0)) J = L = D;
        if (E != H && equalsAll(E, G, I, B, P) && equalsAll(H, D, F) && H != at(0, 3)) L = M = H;
        if (E != B && equalsAll(E, A, C, H, S) && equalsAll(B, D, F) && B != at(0, -3)) J = K = B;
    }

    void sharpenTips() {
        if (darker(B) && equalsAll(E, G, H, I, S) && equalsNone(E, A, D, C, F)) J = K = B;
        if (darker(H) && equalsAll(E, A, B, C, P) && equalsNone(E, G, D, I, F)) L = M = H;
        if (darker(F) && equalsAll(E, A, D, G, Q) && equalsNone(E, C, B, I, H)) K = M = F;
        if (darker(D) && equalsAll(E, C, F, I, R) && equalsNone(E, A, B, G, H)) J = L = D;
    }

    void smoothShallowSlopes() {
        if (equalsNone(H, A, E, C)) {
            // G and H, then F and R one row up, form a step two pixels wide. L repeats what
            // roundDiagonals may have put in M, so this has to run after it.
            if (equalsAll(H, G, F, R) && equalsNone(H, D, at(2, -1))) L = M;
            if (equalsAll(H, I, D, Q) && equalsNone(H, F, at(-2, -1))) M = L;
        }
        if (equalsNone(B, I, G, E)) {
            if (equalsAll(B, A, F, R) && equalsNone(B, D, at(2, 1))) J = K;
            if (equalsAll(B, C, D, Q) && equalsNone(B, F, at(-2, 1))) K = J;
        }
    }

    void smoothSteepSlopes() {
        if (equalsNone(D, I, E, C)) {
            // The same idea upright: A and D, then H and S one column over, form a step two pixels
            // tall.
            if (equalsAll(D, A, H, S) && equalsNone(D, B, at(1, 2))) J = L;
            if (equalsAll(D, G, B, P) && equalsNone(D, H, at(1, -2))) L = J;
        }
        if (equalsNone(F, E, A, G)) {
            if (equalsAll(F, C, H, S) && equalsNone(F, B, at(-1, 2))) K = M;
            if (equalsAll(F, I, B, P) && equalsNone(F, H, at(-1, -2))) M = K;
        }
    }

    // The base class is initialised first, so E already holds the centre pixel here.
    Pixel J = E, K = E, L = E, M = E;
};

// The destination must be a different image and at least twice as wide as the source: neighbours
// are still being read while blocks are written, and a column too far would land in the next row.
void magnify(Image& dst, const Image& src, Block (*rule)(const Neighbourhood&)) {
    Image::PixelSetter setter(dst);
    for (int y = 0; y < src.height(); ++y) {
        for (int x = 0; x < src.width(); ++x) {
            const Block block = rule({src, x, y});
            setter.set(2 * x, 2 * y, block.J);
            setter.set(2 * x + 1, 2 * y, block.K);
            setter.set(2 * x, 2 * y + 1, block.L);
            setter.set(2 * x + 1, 2 * y + 1, block.M);
        }
    }
}

}  // namespace

std::shared_ptr<Image> createShadow(const Image& image, Pixel color) {
    // Works on a clone, so the given image keeps its pixels and its generation.
    auto shadow = image.clone();
    shadow->replaceNonTransparent(color);
    return shadow;
}

bool hasTranslucentPixels(const Image& image) {
    // Most pictures are mostly opaque: blocks without a branch go several pixels at a time.
    constexpr std::size_t kBlock = 256;
    const std::span<const Pixel> pixels = image.pixels();
    for (std::size_t start = 0; start < pixels.size(); start += kBlock) {
        unsigned translucent = 0;
        // The last block may be short: 300 pixels make one of 256 and one of 44.
        for (const Pixel p : pixels.subspan(start, std::min(kBlock, pixels.size() - start))) {
            // Wraps below 1, so that only 1 to 254 fall under the bound.
            translucent |= static_cast<unsigned>(pixel::a(p) - 1 < 254);
        }
        // Tested once a block, so a hit ends the search after at most 255 further pixels.
        if (translucent != 0) return true;
    }
    return false;
}

void pasteScale2x(Image& dst, const Image& src) {
    magnify(dst, src, scale2x);
}

void pasteScaleMMPX(Image& dst, const Image& src) {
    // The lambda captures nothing, which is what lets it pass as the plain function pointer that
    // magnify takes.
    magnify(dst, src, [](const Neighbourhood& neighbourhood) { return Mmpx(neighbourhood).run(); });
}

}  // namespace kestrova::ImageTools
