/*
 * A single traveller figure is walked, snapped and relit on an otherwise black stage, and is then
 * judged by the pixels it leaves. The fixture borrows a real traveller from a booth and switches
 * that booth off, so that everything outline() finds belongs to the figure under test.
 */
#include "play/day/booth/TravelerEnt.h"

#include <gtest/gtest.h>

#include "play/day/Traveler.h"
#include "play/day/booth/fixtures/Shutter.h"
#include "support/app/PrintGeometry.h"
#include "support/test/BoothStage.h"

namespace kestrova {
namespace {

using Position = TravelerEnt::Position;

/// A figure by itself on the black stage, for a traveller of a booth that is out of the way.
class TravelerEntTest : public testing::Test {
protected:
    TravelerEntTest() {
        // The order matters: sending someone in provides the traveller that is read from the
        // engine below.
        stage.sendIn();
        stage.booth().setActive(false);
        traveler = stage.engine().env.traveler;
        figure = stage.root().add<TravelerEnt>(178);
        figure->pos = {200, 100};
        figure->setTraveler(traveler);
    }

    /// The bounds of what is drawn, relative to the figure's entity.
    Rect outline() {
        const auto picture = stage.picture();
        Rect bounds;
        for (int y = 0; y < picture->height(); ++y) {
            for (int x = 0; x < picture->width(); ++x) {
                // The mask leaves out the top byte, so a black pixel counts as empty whatever its
                // alpha.
                if ((picture->get(x, y) & 0xFFFFFF) != 0) bounds.merge(Rect(x, y, 1, 1));
            }
        }
        // Pixels are scaled back to layout units before the figure's position, which is in those
        // units, is taken off.
        return bounds.scale1(1.0 / stage.layout().subpixelCount).translated(-figure->pos);
    }

    BoothStage stage{{}};
    std::shared_ptr<Traveler> traveler;
    std::shared_ptr<TravelerEnt> figure;
};

TEST_F(TravelerEntTest, WalksInAsAShadowAndOutOfSightAgain) {
    figure->walkToPosition(Position::CENTER);
    stage.wait(0.3);
    EXPECT_LT(outline().cx(), 50);
    EXPECT_EQ(figure->bodyLightT(), 0);
    // At 1.4 seconds he is still walking and at 1.6 he has arrived.
    stage.wait(1.1);
    EXPECT_TRUE(figure->walking());
    stage.wait(0.2);
    EXPECT_FALSE(figure->walking());
    EXPECT_EQ(figure->bodyLightT(), 1);
    EXPECT_NEAR(outline().cx(), 89, 4);

    figure->walkToPosition(Position::CENTER);
    EXPECT_EQ(stage.device.audio->count("traveler-walkin"), 2) << "The booth's own figure, and this one once";
    figure->walkToPosition(Position::RIGHT);
    stage.wait(1.2);
    EXPECT_GT(outline().cx(), 130);
    stage.wait(0.5);
    // Bounds that no pixel was merged into stay invalid, which means nothing is visible.
    EXPECT_FALSE(outline().valid());
}

TEST_F(TravelerEntTest, TheShadowAndTheLitFigureLineUp) {
    figure->snapToPosition(Position::CENTER);
    const Rect lit = outline();
    figure->setBodyLightT(0);
    EXPECT_EQ(outline().xy(), lit.xy());
    EXPECT_LE(outline().br().distTo(lit.br()), 1);
}

TEST_F(TravelerEntTest, AShorterTravellerStandsLower) {
    const double before = figure->getBodyOffsetY();
    // The figure shares this traveller, so the change reaches it without another setTraveler(). A
    // tenth of a metre less moves the body down by 11.
    traveler->heightInMeters -= 0.1;
    EXPECT_EQ(figure->getBodyOffsetY() - before, 11);
}

}  // namespace
}  // namespace kestrova
