#pragma once

#include <vector>

#include "people/Sketch.h"

namespace kestrova::art::people {

/// Measured from the point between the eyes.
struct Skull {
    int crown;   ///< Rows up to the top.
    int temple;  ///< Half widths, from the top down.
    int cheek;
    int jaw;
    int chinWidth;
    int chin;  ///< Rows down to the tip; even.
};

enum class Flesh { Smooth, Lined, Gaunt, Jowly, Plump };
enum class Beard { None, Stubble, Full, Goatee, Whiskers };
enum class HairTone { Dark, Fair, Grey };

// clang-format off
enum class Hair {
    Horseshoe, SideParting, SlickedBack, CrewCut, Curls, CombOver, Mop, Shaved, Mane, Tufts, Quiff, CentreParting,
    Bob, TopKnot, Long, Perm, BraidedCrown, Crop, Waves, Plaits, DrawnBack, Ponytail, Beehive, Frizz, SideBuns, Short,
    Shoulder
};
enum class Hat {
    None, FlatCap, FurHat, WatchCap, PeakedCap, Trilby, Beret, Bandage, HardHat,
    Headscarf, Kerchief, BobbleHat, Cloche, Shawl, FurToque
};
enum class Eye {
    Level, Hooded, Baggy, Narrow, Wide, Sunken, Drooping, Creased, Small, Sleepless,
    Almond, Lashed, Round, Lidded, Weary, Upturned
};
enum class Brow { Straight, Heavy, Bushy, Worried, Stern, Sparse, Joined, Cocked, White, Arched, Fine, Sad, Soft };
enum class Glasses { None, Round, Square, HornRimmed, HalfMoon, Winged, Patch };
enum class Nose { Straight, Broad, Hooked, Bulbous, Broken, Long, Snub, Flat, Fine, Button, Pointed, Soft };
enum class Mouth {
    Set, Downturned, Thin, Full, Crooked, Parted, Pursed, Wide, Sunken, Faint,
    Bow, Painted, Small, Prim, Generous, Sorrowful
};
enum class Moustache { None, Walrus, Pencil, Drooping, Brush, White };
enum class Folds { None, Slight, Deep };
enum class Garment {
    Suit, Greatcoat, RollNeck, Muffler, FurCollar, Quilted, Tunic, Overalls, Cardigan, OpenShirt, Parka, Jersey,
    Wrap, Blouse, Beads
};
// clang-format on

// The four pieces that the game takes from four different people to make a traveller.

struct Head {
    Skull skull;
    Flesh flesh;
    Hair hair;
    HairTone tone;
    Hat hat = Hat::None;
    Beard beard = Beard::None;
};

struct Eyes {
    Eye eye;
    Brow brow;
    Glasses glasses = Glasses::None;
};

struct NoseMouth {
    Nose nose;
    Mouth mouth;
    Folds folds = Folds::None;
    Moustache moustache = Moustache::None;
};

struct Shoulders {
    Garment garment;
    bool dark;
    int halfWidth;
    int chinRow;  ///< Where in the cell they carry a head's chin; even.
};

struct Person {
    Head head;
    Eyes eyes;
    NoseMouth noseMouth;
    Shoulders shoulders;
};

/// Twenty people, in the order of content/assets/data/Faces.xml, which describes them.
const std::vector<Person>& cast(bool male);

/// `eyeRow` is the row of the cell on which the eyes lie.
Sketch drawHead(const Head& head, bool male, int eyeRow);
Sketch drawEyes(const Eyes& eyes, int eyeRow, Rendering rendering);
Sketch drawNoseMouth(const NoseMouth& features, int eyeRow, Rendering rendering);
Sketch drawShoulders(const Shoulders& shoulders, bool male);

/// Counted from the chin: the neck that every head brings along, and the slope of all shoulders, behind which long
/// hair falls. Heads and clothes join cleanly because all of them keep to these two.
Shape neck(bool male);
Shape yoke(bool male, int halfWidth);

/// How much lower than usual a long face carries its nose and mouth.
constexpr int mouthDrop(const Skull& skull) {
    return skull.chin >= 34 ? 2 : 0;
}

}  // namespace kestrova::art::people
