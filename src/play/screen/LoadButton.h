#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/ent/Ent.h"
#include "play/screen/LoadScreenDim.h"

namespace kestrova {

class Button;
class DiagramLine;
class Fill;
class SaveNode;

enum class LoadMode { NORMAL, DELETING };

/// A saved day in its cell of the load screen's grid, with a line back to the day that it was played from. The id of
/// its button is the save's, or "new-root" for the root, which starts a new story.
class LoadButton : public Ent {
public:
    /// `parentButton` is null for the root.
    LoadButton(Ent& parent, const LoadScreenDim& dim, const LoadButton* parentButton,
               std::shared_ptr<const SaveNode> saveNode, int track, std::function<void(const SaveNode&)> whenClick);

    const SaveNode& saveNode() const { return *saveNode_; }
    int track() const { return cell_.track; }
    /// Whether both stand for the same save.
    bool getMatches(const LoadButton& other) const;

    /// The root cannot be deleted, and keeps its look.
    void setMode(LoadMode mode);
    /// Glides to its cell from there. The line appears on arrival.
    void lerpFrom(Point prePos);

    /// Empty until the button has arrived in its cell.
    const DiagramLine& connectingLine() const { return *diagramLine_; }
    /// Null while the line keeps to one track.
    const Fill* connectingLineBackFill() const { return diagramLineBackFill_.get(); }

    void draw(Drawer& drawer) override;

private:
    struct Cell {
        int day;
        int track;
    };

    void addSavedDayModes();
    void drawConnectingLine();
    void lerpPos(double t);

    LoadScreenDim dim_;
    std::shared_ptr<const SaveNode> saveNode_;
    Cell cell_;
    std::optional<Cell> parentCell_;
    std::shared_ptr<Button> button_;
    std::shared_ptr<DiagramLine> diagramLine_;
    /// Blacks out the dots of earlier branches where this one runs along them.
    std::shared_ptr<Fill> diagramLineBackFill_;
    Point lerpPrePos_;
    Point lerpCurPos_;
};

}  // namespace kestrova
