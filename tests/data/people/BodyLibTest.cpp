/*
 * Runs contraband drawing against a tiny in-memory library: two places on the body, three items,
 * and pictures one pixel high, so each expected result can be read off as a string of colour
 * letters. The fixture builds the library from the resources once per test, and each test passes
 * the same generator through its calls, so their order affects what is drawn.
 */
#include "data/people/BodyLib.h"

#include "app/Rand.h"
#include "data/Res.h"
#include "support/app/FailsWith.h"
#include "support/app/Sketch.h"

namespace kestrova {
namespace {

class BodyLibTest : public testing::Test {
protected:
    const Res res{{"assets/data/Bodies.xml", R"(<b><loc id='back' rect='1 0 2 1'/><loc id='legl' rect='0 0 1 1'/>
                      <contra type='gun' file='Flare.png' loc='back'><offset body='M2' val='1 0'/></contra>
                      <contra type='bomb' file='Charge.png' loc='legl'/>
                      <contra type='knife' file='Blade.png' loc='hat'/></b>)"},
                  {"assets/faces/Flare.png", imageOf({"rgb"})->toPng()},
                  {"assets/faces/Charge.png", imageOf({"w"})->toPng()}};
    const BodyLib lib{res};
    Rand rand{1};
};

TEST_F(BodyLibTest, ChoosesTheBuildByMass) {
    for (const auto& [bmi, id] : {std::pair(20, "M0"), {21, "M1"}, {24, "M1"}, {25, "M2"}}) {
        EXPECT_EQ(BodyLib::getBodyId(true, bmi), id);
    }
    EXPECT_THAT([&] { lib.getBodyImage("F1", false); }, failsWith("assets/faces/BodyF1c.png"));
}

TEST_F(BodyLibTest, ShiftsContrabandUnderItsWindowToSuitTheBody) {
    EXPECT_EQ(sketchOf(*lib.getContraband(rand, "M1", "gun-drugs", {})->image), Sketch{"gb"});
    // The body M2 moves the picture one pixel right under a window that stays put. The window
    // starts at x 1 and is 2 wide, so M1 sees columns 1 and 2 of "rgb", while M2 sees columns 0
    // and 1. The paste position remains (1, 0).
    const auto heavy = lib.getContraband(rand, "M2", {}, "back-legr");
    EXPECT_EQ(sketchOf(*heavy->image), Sketch{"rg"});
    EXPECT_EQ(heavy->pastePos, Point(1, 0));
    EXPECT_EQ(lib.getContraband(rand, "M1", "$Charge", {})->loc, "legl");
    // The fixture's library was built despite the knife's unknown place, so the fault shows when
    // the item is requested.
    EXPECT_THAT([&] { lib.getContraband(rand, "M1", "knife", {}); }, failsWith("location not found: hat"));
}

TEST_F(BodyLibTest, DrawsEvenWhenNothingFits) {
    // One draw is spent even without a match. Otherwise a failed request would shift every later
    // result taken from the same seed.
    Rand twin = rand;
    twin.random();
    EXPECT_FALSE(lib.getContraband(rand, "M1", "gun", "legl"));
    EXPECT_EQ(rand.getState(), twin.getState());
}

TEST_F(BodyLibTest, AnOrdinarySmugglerCarriesNoBomb) {
    for (int i = 0; i < 30; ++i) EXPECT_THAT(*lib.getRandomNonBombContrabandType(rand), testing::AnyOf("gun", "knife"));
}

}  // namespace
}  // namespace kestrova
