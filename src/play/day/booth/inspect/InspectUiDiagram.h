#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/Geometry.h"
#include "app/vis/Font.h"

namespace kestrova {

class DiagramLine;
class Drawer;
class Frame;
class InterrogateButton;
class Layout;
class Text;

/// The dotted lines that join two selected spots, and the verdict written beside them. All in booth coordinates.
class InspectUiDiagram {
public:
    /// Where the lines meet: in the horizontal or the vertical gap between the spots, to the left, right, top or bottom
    /// of both, or inside them when there is no room anywhere else.
    enum class Side { H, V, L, R, T, B, I };

    /// The lines start outside `selectionOuterFrame`'s borders. The button is revealed last, when it is enabled.
    InspectUiDiagram(const Layout& layout, FontPtr font, const Frame& selectionOuterFrame,
                     InterrogateButton& interrogateButton);

    /// Leaves the lines hidden until `setVisibleT`. While the diagram shows, it is slow to change sides, so that it
    /// does not flicker between spots that move.
    void set(std::string_view discrepancyText, Rect a, Rect b);

    double visibleT() const { return visibleT_; }
    /// The lines grow, then the leader, then the text flickers on, then the button draws itself.
    void setVisibleT(double t);

    const std::string& discrepancyText() const;
    const Text& textField() const { return *text_; }
    Side side() const { return side_; }
    Point join() const { return join_; }

    void draw(Point hostPos, Drawer& drawer) const;

private:
    double leaderLength() const;
    double sideRoom() const;
    Rect bounds() const;
    Side chooseSide() const;
    Side steady(Side chosen);
    Point findJoin() const;
    void buildCurvedLine(DiagramLine& line, const Rect& rect, bool endHorizontally) const;
    void buildLeader();

    const Layout& layout_;
    const Frame& selectionOuterFrame_;
    InterrogateButton& interrogateButton_;
    std::shared_ptr<Text> text_;
    /// One from each spot to the join, then the leader from the join to the text.
    std::array<std::shared_ptr<DiagramLine>, 3> lines_;

    double visibleT_ = 0;
    Rect r0_;
    Rect r1_;
    Point join_;
    Side side_ = Side::H;
    std::optional<Side> heldSide_;
    int dissentCount_ = 0;
};

}  // namespace kestrova
