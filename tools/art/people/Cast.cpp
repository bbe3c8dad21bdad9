/*
 * Holds the fixed cast as two tables of twenty people, which cast hands out by reference. Each row
 * has four groups: head and hair, eyes, nose and mouth, and shoulders. The last group holds what
 * drawShoulders in Clothes.cpp reads: the garment picks a Tailor method, the flag picks the cloth
 * tone, and the two numbers are the half width of the shoulders and the row of the chin. Trailing
 * values left out take their defaults, so a row that needs a later one must spell out those before
 * it, as `Hat::None, Beard::Stubble` does.
 */
#include "people/Person.h"

namespace kestrova::art::people {
namespace {

using enum HairTone;
// Fills the slot that Tailor reads as `dark`. True gives kClothDark for the cloth and kClothLight
// for the seams, and sends Tailor::base down the branch that lights the left edge. A bare true
// beside two numbers would tell a reader of the tables nothing, and the longer name keeps it apart
// from the hair tone Dark, which `using enum` brings into the same scope.
constexpr bool kDarkCloth = true;
// Swaps the two tones, and base then shades the edge with kClothDark. Within either table, a
// garment that comes twice comes once with each constant, so two people in the same cut still
// differ. Keep to that when adding a row.
constexpr bool kLightCloth = false;

// clang-format off
const std::vector<Person> kMen{
    {{{30, 22, 22, 19, 8, 32}, Flesh::Lined, Hair::Horseshoe, Dark},
     {Eye::Baggy, Brow::Heavy}, {Nose::Bulbous, Mouth::Downturned, Folds::Deep}, {Garment::Suit, kDarkCloth, 54, 92}},
    {{{29, 21, 21, 17, 6, 32}, Flesh::Smooth, Hair::SideParting, Dark},
     {Eye::Level, Brow::Straight}, {Nose::Straight, Mouth::Set}, {Garment::RollNeck, kLightCloth, 50, 92}},
    {{{29, 21, 21, 16, 5, 34}, Flesh::Gaunt, Hair::SlickedBack, Dark},
     {Eye::Sunken, Brow::Stern}, {Nose::Hooked, Mouth::Thin, Folds::Slight}, {Garment::Greatcoat, kDarkCloth, 52, 90}},
    {{{28, 22, 23, 22, 10, 32}, Flesh::Smooth, Hair::CrewCut, Fair},
     {Eye::Small, Brow::Sparse}, {Nose::Broken, Mouth::Wide}, {Garment::Jersey, kDarkCloth, 58, 90}},
    {{{29, 22, 22, 19, 8, 32}, Flesh::Lined, Hair::Short, Grey, Hat::FlatCap, Beard::Stubble},
     {Eye::Creased, Brow::Bushy}, {Nose::Broad, Mouth::Set, Folds::Slight, Moustache::Walrus},
     {Garment::Muffler, kDarkCloth, 52, 94}},
    {{{28, 23, 25, 24, 11, 34}, Flesh::Jowly, Hair::Short, Dark, Hat::FurHat},
     {Eye::Hooded, Brow::Joined}, {Nose::Flat, Mouth::Full, Folds::Deep}, {Garment::FurCollar, kDarkCloth, 60, 94}},
    {{{28, 21, 22, 19, 8, 32}, Flesh::Smooth, Hair::Short, Dark, Hat::WatchCap, Beard::Full},
     {Eye::Narrow, Brow::Heavy}, {Nose::Straight, Mouth::Faint}, {Garment::Quilted, kLightCloth, 56, 92}},
    {{{28, 21, 21, 17, 6, 32}, Flesh::Smooth, Hair::Curls, Dark},
     {Eye::Wide, Brow::Worried, Glasses::Round}, {Nose::Long, Mouth::Parted}, {Garment::Cardigan, kLightCloth, 46, 94}},
    {{{30, 23, 24, 23, 10, 34}, Flesh::Jowly, Hair::CombOver, Dark},
     {Eye::Small, Brow::Straight, Glasses::HornRimmed}, {Nose::Snub, Mouth::Pursed, Folds::Slight},
     {Garment::Suit, kLightCloth, 58, 96}},
    {{{28, 21, 21, 16, 5, 32}, Flesh::Smooth, Hair::Mop, Fair},
     {Eye::Wide, Brow::Soft}, {Nose::Snub, Mouth::Full}, {Garment::Parka, kLightCloth, 48, 94}},
    {{{29, 22, 23, 20, 9, 32}, Flesh::Lined, Hair::Short, Grey, Hat::PeakedCap, Beard::Full},
     {Eye::Creased, Brow::White}, {Nose::Bulbous, Mouth::Thin, Folds::None, Moustache::White},
     {Garment::RollNeck, kDarkCloth, 56, 94}},
    {{{29, 21, 21, 18, 7, 34}, Flesh::Lined, Hair::Short, Dark, Hat::Trilby},
     {Eye::Hooded, Brow::Cocked}, {Nose::Long, Mouth::Crooked, Folds::None, Moustache::Pencil},
     {Garment::Greatcoat, kLightCloth, 52, 94}},
    {{{30, 21, 22, 17, 7, 34}, Flesh::Gaunt, Hair::Shaved, Dark, Hat::None, Beard::Stubble},
     {Eye::Sleepless, Brow::Worried}, {Nose::Broken, Mouth::Downturned, Folds::Slight},
     {Garment::OpenShirt, kLightCloth, 48, 92}},
    {{{29, 21, 21, 17, 6, 34}, Flesh::Smooth, Hair::Mane, Dark, Hat::None, Beard::Goatee},
     {Eye::Drooping, Brow::Sad}, {Nose::Hooked, Mouth::Full, Folds::None, Moustache::Drooping},
     {Garment::OpenShirt, kDarkCloth, 50, 90}},
    {{{31, 22, 21, 16, 6, 32}, Flesh::Gaunt, Hair::Tufts, Grey},
     {Eye::Baggy, Brow::White, Glasses::HalfMoon}, {Nose::Long, Mouth::Sunken, Folds::Deep},
     {Garment::Cardigan, kDarkCloth, 46, 96}},
    {{{28, 22, 23, 21, 9, 32}, Flesh::Plump, Hair::Short, Dark, Hat::Beret},
     {Eye::Drooping, Brow::Bushy}, {Nose::Broad, Mouth::Wide, Folds::None, Moustache::Brush},
     {Garment::Muffler, kLightCloth, 56, 94}},
    {{{29, 21, 22, 19, 8, 32}, Flesh::Gaunt, Hair::CrewCut, Dark, Hat::Bandage},
     {Eye::Level, Brow::Stern, Glasses::Patch}, {Nose::Flat, Mouth::Crooked, Folds::Slight},
     {Garment::Tunic, kLightCloth, 52, 92}},
    {{{28, 21, 22, 20, 8, 34}, Flesh::Smooth, Hair::Quiff, Dark, Hat::None, Beard::Whiskers},
     {Eye::Narrow, Brow::Cocked}, {Nose::Straight, Mouth::Parted, Folds::Slight}, {Garment::Tunic, kDarkCloth, 56, 92}},
    {{{29, 22, 21, 16, 5, 32}, Flesh::Lined, Hair::CentreParting, Grey},
     {Eye::Level, Brow::Sparse, Glasses::Square}, {Nose::Hooked, Mouth::Pursed, Folds::Deep},
     {Garment::Parka, kDarkCloth, 52, 94}},
    {{{28, 22, 24, 22, 10, 32}, Flesh::Plump, Hair::Short, Dark, Hat::HardHat},
     {Eye::Sleepless, Brow::Heavy}, {Nose::Broad, Mouth::Faint, Folds::Deep}, {Garment::Overalls, kLightCloth, 58, 92}},
};

// Follows the row layout of kMen, but no row goes past the hat in its first group or the folds in
// its third, as none has a beard or a moustache. Shoulder half widths run from 42 to 54, against
// 46 to 60 for the men. Do not go below 39: yoke puts one point at x = 33 and the next at
// halfWidth - 6, so a smaller value would make the outline double back. The first row, with 44,
// gives 33, then 38, then 44.
const std::vector<Person> kWomen{
    {{{27, 20, 20, 15, 4, 30}, Flesh::Smooth, Hair::Bob, Dark},
     {Eye::Almond, Brow::Fine}, {Nose::Fine, Mouth::Bow}, {Garment::RollNeck, kLightCloth, 44, 94}},
    {{{27, 20, 21, 17, 6, 30}, Flesh::Lined, Hair::DrawnBack, Grey, Hat::Headscarf},
     {Eye::Creased, Brow::Sad}, {Nose::Bulbous, Mouth::Sunken, Folds::Deep}, {Garment::Quilted, kDarkCloth, 48, 96}},
    {{{26, 20, 20, 15, 4, 30}, Flesh::Gaunt, Hair::TopKnot, Dark},
     {Eye::Lidded, Brow::Arched}, {Nose::Pointed, Mouth::Prim, Folds::Slight}, {Garment::Blouse, kDarkCloth, 42, 96}},
    {{{27, 20, 20, 15, 4, 30}, Flesh::Smooth, Hair::Long, Dark},
     {Eye::Round, Brow::Soft}, {Nose::Soft, Mouth::Generous}, {Garment::Parka, kLightCloth, 46, 92}},
    {{{26, 21, 22, 20, 8, 30}, Flesh::Jowly, Hair::Perm, Grey},
     {Eye::Weary, Brow::Fine, Glasses::Winged}, {Nose::Snub, Mouth::Painted, Folds::Slight},
     {Garment::Beads, kDarkCloth, 52, 96}},
    {{{26, 21, 22, 18, 6, 30}, Flesh::Plump, Hair::BraidedCrown, Fair},
     {Eye::Upturned, Brow::Soft}, {Nose::Button, Mouth::Faint}, {Garment::Wrap, kLightCloth, 50, 94}},
    {{{27, 20, 20, 15, 5, 30}, Flesh::Smooth, Hair::Shoulder, Fair, Hat::Beret},
     {Eye::Lashed, Brow::Arched}, {Nose::Pointed, Mouth::Painted}, {Garment::Greatcoat, kLightCloth, 44, 94}},
    {{{26, 20, 21, 17, 5, 30}, Flesh::Lined, Hair::DrawnBack, Dark, Hat::FurToque},
     {Eye::Lidded, Brow::Cocked}, {Nose::Straight, Mouth::Bow, Folds::Slight}, {Garment::FurCollar, kDarkCloth, 50, 94}},
    {{{27, 20, 20, 16, 5, 30}, Flesh::Gaunt, Hair::Crop, Dark},
     {Eye::Sleepless, Brow::Straight}, {Nose::Fine, Mouth::Set}, {Garment::Tunic, kLightCloth, 44, 92}},
    {{{27, 20, 21, 16, 5, 30}, Flesh::Smooth, Hair::Waves, Fair},
     {Eye::Lashed, Brow::Sad}, {Nose::Soft, Mouth::Sorrowful}, {Garment::Beads, kLightCloth, 44, 94}},
    {{{27, 20, 21, 16, 4, 30}, Flesh::Smooth, Hair::Plaits, Dark},
     {Eye::Round, Brow::Worried}, {Nose::Button, Mouth::Small}, {Garment::Cardigan, kLightCloth, 42, 96}},
    {{{26, 21, 22, 19, 7, 30}, Flesh::Plump, Hair::Crop, Dark, Hat::Kerchief},
     {Eye::Weary, Brow::Stern}, {Nose::Broad, Mouth::Generous, Folds::Slight}, {Garment::Overalls, kLightCloth, 52, 94}},
    {{{26, 20, 20, 16, 5, 30}, Flesh::Smooth, Hair::Shoulder, Dark, Hat::BobbleHat},
     {Eye::Almond, Brow::Soft, Glasses::Round}, {Nose::Snub, Mouth::Parted}, {Garment::Muffler, kLightCloth, 44, 96}},
    {{{27, 20, 20, 15, 4, 32}, Flesh::Lined, Hair::Bob, Grey, Hat::Cloche},
     {Eye::Drooping, Brow::Arched}, {Nose::Hooked, Mouth::Prim, Folds::Deep}, {Garment::Suit, kLightCloth, 44, 94}},
    {{{28, 20, 20, 15, 5, 32}, Flesh::Gaunt, Hair::DrawnBack, Grey},
     {Eye::Baggy, Brow::Fine, Glasses::HalfMoon}, {Nose::Long, Mouth::Thin, Folds::Deep},
     {Garment::Wrap, kDarkCloth, 42, 96}},
    {{{27, 20, 21, 18, 6, 30}, Flesh::Smooth, Hair::Ponytail, Fair},
     {Eye::Upturned, Brow::Straight}, {Nose::Straight, Mouth::Small}, {Garment::Jersey, kDarkCloth, 46, 92}},
    {{{26, 21, 23, 21, 8, 32}, Flesh::Jowly, Hair::Beehive, Dark},
     {Eye::Lashed, Brow::Fine, Glasses::Square}, {Nose::Soft, Mouth::Painted, Folds::Deep},
     {Garment::Blouse, kLightCloth, 54, 96}},
    {{{27, 20, 21, 16, 5, 30}, Flesh::Gaunt, Hair::DrawnBack, Dark, Hat::Shawl},
     {Eye::Sunken, Brow::Sad}, {Nose::Fine, Mouth::Sorrowful, Folds::Slight}, {Garment::Greatcoat, kDarkCloth, 46, 94}},
    {{{26, 20, 21, 16, 5, 30}, Flesh::Smooth, Hair::Frizz, Dark},
     {Eye::Weary, Brow::Arched}, {Nose::Flat, Mouth::Generous}, {Garment::OpenShirt, kLightCloth, 46, 94}},
    {{{27, 21, 22, 19, 7, 30}, Flesh::Plump, Hair::SideBuns, Dark},
     {Eye::Almond, Brow::Worried, Glasses::HornRimmed}, {Nose::Button, Mouth::Bow, Folds::Slight},
     {Garment::Cardigan, kDarkCloth, 50, 96}},
};
// clang-format on

}  // namespace

// Returns the table itself and not a copy, so the reference holds for as long as the program runs.
// An index counts rows in the order written, and a row put in the middle moves those after it up
// by one. The vectors are filled during start-up, and C++ sets no order for that between source
// files, so the initialiser of a global in another file must not call this. Code that runs from
// main onwards can.
const std::vector<Person>& cast(bool male) {
    return male ? kMen : kWomen;
}

}  // namespace kestrova::art::people
