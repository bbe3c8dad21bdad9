/*
 * Toggles facts in a selection of two slots and checks which remain, in slot order. Facts are told
 * apart by path, and a whole and its parts cannot be selected together.
 */
#include "play/day/booth/inspect/InspectSelection.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

using Paths = std::vector<std::string>;

InspectablePtr spot(const std::string& factPath) {
    return std::make_shared<Inspectable>(factPath, Rect(), 0);
}

TEST(InspectSelection, KeepsTheTwoNewestFactsThatGoTogether) {
    // A newcomer takes an empty slot or replaces the older fact: A, B, C gives C, B, and D then
    // replaces B. A whole displaces its own parts and a part its whole, but "Pass" does not
    // contain "Passport/Name", as the slash counts.
    const struct {
        Paths toggled;
        Paths selected;
    } cases[] = {
        {{"A", "A"}, {}},
        {{"A", "B", "C"}, {"C", "B"}},
        {{"A", "B", "C", "D"}, {"C", "D"}},
        {{"A", "B", "A", "C", "D"}, {"C", "D"}},
        {{"A", "B", "B", "C", "D"}, {"D", "C"}},
        {{"Pass/Name", "Pass/Face"}, {"Pass/Name", "Pass/Face"}},
        {{"Pass/Name", "Pass/Face", "Pass"}, {"Pass"}},
        {{"A", "Pass", "Pass/Name"}, {"A", "Pass/Name"}},
        {{"Pass", "Passport/Name"}, {"Pass", "Passport/Name"}},
    };
    for (const auto& [toggled, selected] : cases) {
        InspectSelection selection;
        for (const std::string& path : toggled) selection.toggle(spot(path));
        EXPECT_EQ(selection.factPaths(), selected) << testing::PrintToString(toggled);
    }
}

TEST(InspectSelection, DropsOnlyWhatIsNoLongerOffered) {
    InspectSelection selection;
    const InspectablePtr kept = spot("B");
    selection.toggle(spot("A"));
    selection.toggle(kept);
    // The offered B is a different object with the same path. The selected one is kept, and stays
    // in the second slot.
    selection.retainOffered(std::vector{spot("B"), spot("C")});
    EXPECT_EQ(selection.slots(), (InspectSelection::Slots{nullptr, kept}));
}

}  // namespace
}  // namespace kestrova
