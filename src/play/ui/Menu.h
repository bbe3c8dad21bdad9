#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Geometry.h"
#include "app/Maps.h"
#include "play/ui/Button.h"

namespace kestrova {

/// The buttons of a screen. It files them by id, stacks the central ones in a column, and reports all their clicks to
/// one handler. The buttons are children of the host; the menu must live for as long as they can be clicked.
class Menu {
public:
    /// `centerY` is the middle of the column, in the host's coordinates.
    Menu(Ent& host, double centerY) : centerY(centerY), host_(host) {}
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    std::function<void(const std::string& id)> whenClick;
    double centerY;

    /// Adds to the foot of the column and stacks it again. Escape clicks a button whose id is "back" or "cancel".
    std::shared_ptr<Button> addPushButton(std::string id, std::string_view text,
                                          Text::Align align = Text::Align::CENTER);
    /// The caller places it. With a cell height, the image holds the normal look above the pressed one.
    std::shared_ptr<Button> addImageButton(std::string id, const ImagePtr& image, int cellHeight = 0,
                                           std::string_view fontName = {});
    /// Takes over the click handler of a button made elsewhere, which must have its id. A central one is centred now,
    /// and gets its place in the column from the next `applyCenterY`.
    std::shared_ptr<Button> manageButton(std::shared_ptr<Button> button, bool inCentralList = false);

    /// The latest one with that id; null when there is none.
    std::shared_ptr<Button> getButton(std::string_view id) const;
    const std::vector<std::shared_ptr<Button>>& centerButtons() const { return centerButtons_; }

    /// Stacks the column. Buttons that are too tall for the screen overlap.
    void applyCenterY();
    /// Not valid when there is no central button.
    Rect getCenterButtonsBounds() const;
    void setAllButtonsActive(bool active);

private:
    void button_onClick(const Button& button) const;

    Ent& host_;
    NameMap<std::shared_ptr<Button>> buttons_;
    std::vector<std::shared_ptr<Button>> centerButtons_;
};

}  // namespace kestrova
