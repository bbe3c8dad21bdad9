/*
 * Places a verdict beside two spots in the booth and checks the side chosen, the point where the
 * lines join and that the text stays inside the booth. Each layout starts from two rectangles
 * relative to the booth, and the side chosen earlier influences the next choice until the diagram
 * is hidden.
 */
#include "play/day/booth/inspect/InspectUiDiagram.h"

#include <gtest/gtest.h>

#include "app/vis/Frame.h"
#include "app/vis/Text.h"
#include "data/Db.h"
#include "play/day/booth/inspect/InterrogateButton.h"
#include "support/app/PrintGeometry.h"
#include "support/test/Stage.h"

namespace kestrova {
namespace {

using Side = InspectUiDiagram::Side;

// The diagram is built from the frame and the button, so both must be declared before it.
struct DiagramStage : Stage {
    using Stage::Stage;

    void set(const Rect& a, const Rect& b) { diagram.set("These disagree", a, b); }

    Frame borderless{nullptr, std::nullopt};
    std::shared_ptr<InterrogateButton> button = root().add<InterrogateButton>(Rect(0, 0, 30, 40), "Ask", "Ask", true);
    InspectUiDiagram diagram{env().layout, env().db.fontLib.get("ui_regular"), borderless, *button};
};

TEST(InspectUiDiagram, JoinsTheSpotsWhereThereIsRoomAndKeepsTheVerdictOnScreen) {
    // Halves are rounded down before averaging: heights of 11 at y 50 + 1 and 70 give middles 56
    // and 75, hence 65. For sides L, R, T and B the join lies 20 beyond the outermost edge, such
    // as 200 - 20 = 180. Where the left lacks room, as with spots at 20 and 24, the join goes to
    // the right: 64 + 20 = 84.
    const struct {
        PlatformKind kind;
        Rect a, b;
        Side side;
        Point join;
    } cases[] = {
        {PlatformKind::DESKTOP, {300, 50, 40, 10}, {20, 70, 40, 10}, Side::H, {180, 65}},
        {PlatformKind::DESKTOP, {300, 51, 40, 11}, {20, 70, 40, 11}, Side::H, {180, 65}},
        {PlatformKind::DESKTOP, {301, 50, 40, 10}, {20, 70, 40, 10}, Side::H, {180, 65}},
        {PlatformKind::DESKTOP, {201, 20, 91, 10}, {300, 90, 91, 10}, Side::V, {295, 60}},
        {PlatformKind::DESKTOP, {200, 20, 90, 10}, {300, 90, 90, 10}, Side::V, {295, 60}},
        {PlatformKind::DESKTOP, {200, 20, 90, 10}, {300, 91, 90, 10}, Side::V, {295, 60}},
        {PlatformKind::DESKTOP, {200, 20, 40, 10}, {204, 90, 40, 10}, Side::L, {180, 60}},
        {PlatformKind::DESKTOP, {200, 20, 40, 10}, {270, 90, 39, 10}, Side::L, {180, 60}},
        {PlatformKind::DESKTOP, {20, 20, 40, 10}, {24, 90, 40, 10}, Side::R, {84, 60}},
        {PlatformKind::DESKTOP, {200, 90, 40, 10}, {250, 90, 40, 10}, Side::T, {245, 70}},
        {PlatformKind::DESKTOP, {200, 20, 40, 10}, {250, 20, 40, 10}, Side::B, {245, 50}},
        {PlatformKind::DESKTOP, {200, 20, 41, 10}, {251, 20, 41, 10}, Side::B, {245, 50}},
        {PlatformKind::DESKTOP, {10, 10, 550, 90}, {10, 104, 550, 100}, Side::B, {285, 224}},
        {PlatformKind::PHONE, {110, 20, 20, 10}, {110, 90, 20, 10}, Side::R, {150, 60}},
        {PlatformKind::PHONE, {10, 10, 230, 90}, {10, 104, 230, 260}, Side::I, {125, 122}},
        {PlatformKind::PHONE, {10, 10, 100, 350}, {130, 10, 110, 350}, Side::L, {-10, 185}},
    };
    for (const auto& [kind, a, b, side, join] : cases) {
        SCOPED_TRACE(a.toString() + b.toString());
        DiagramStage stage(kind);
        stage.set(a, b);
        EXPECT_EQ(stage.diagram.side(), side);
        EXPECT_EQ(stage.diagram.join(), join);
        const Rect& booth = stage.env().layout.booth;
        // The text's rectangle is relative to the booth, so it is shifted by the booth's corner
        // before comparing.
        EXPECT_TRUE(booth.containsRect(stage.diagram.textField().hitRect().translated(booth.xy())));
    }
}

TEST(InspectUiDiagram, ChangesSidesOnlyAtTheTenthDissentUntilItIsHidden) {
    DiagramStage stage;
    // Spots at 200 favour the left and spots at 20 the right, so switching between them makes the
    // diagram disagree with its present side.
    const auto layOutAt = [&](double x) {
        stage.set({x, 20, 40, 10}, {x, 90, 40, 10});
        return stage.diagram.side();
    };
    ASSERT_EQ(layOutAt(200), Side::L);
    // Nine calls in a row that favour the other side change nothing; the tenth does. This keeps
    // the verdict from jumping to and fro while the spots move.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(layOutAt(20), Side::L);
    EXPECT_EQ(layOutAt(20), Side::R);

    // Hiding forgets the side, so the next layout takes the left at once instead of waiting for
    // ten calls.
    stage.diagram.setVisibleT(0);
    EXPECT_EQ(layOutAt(200), Side::L);
}

}  // namespace
}  // namespace kestrova
