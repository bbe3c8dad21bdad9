#include "play/day/booth/inspect/InterrogateButton.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/ent/Input.h"
#include "support/app/PrintGeometry.h"
#include "support/test/Fingers.h"

namespace kestrova {
namespace {

/// Whatever lies under the button: it takes each press that nothing above it has masked or captured.
class Beneath : public Ent {
public:
    explicit Beneath(Ent& parent) : Ent(parent) {}

    void react(Input& input) override {
        const Pointer* pointer = input.getPointerOver(*this, Rect(0, 0, 1000, 1000));
        if (pointer && pointer->justDown) presses.push_back(pointer->worldPos);
    }

    std::vector<Point> presses;
};

TEST(InterrogateButton, AsksOnThePressOverItsOutlineOnlyAndLeavesThePressToWhatLiesBeneath) {
    Stage stage;
    auto& beneath = *stage.root().add<Beneath>();
    auto& button = *stage.root().add<InterrogateButton>(Rect(100, 100, 30, 40), "QUESTION", "Interrogate", true);
    int asked = 0;
    button.whenClick = [&](InterrogateButton&) { ++asked; };
    // The label is centred over the outline, its baseline a pixel above the rule, 10 pixels above the outline.
    const Point outline(115, 120);
    const Point label(115, 87);

    Fingers fingers(stage);
    button.setRevealT(1);
    fingers.touch(outline);
    EXPECT_EQ(asked, 1);
    fingers.lift();
    fingers.touch(label);
    fingers.lift();
    EXPECT_EQ(asked, 1);

    button.setRevealT(0);
    fingers.touch(outline);
    fingers.lift();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(beneath.presses, (std::vector<Point>{outline, label, outline}));
}

}  // namespace
}  // namespace kestrova
