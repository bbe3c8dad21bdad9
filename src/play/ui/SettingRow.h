#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/ent/Ent.h"
#include "app/vis/Image.h"

namespace kestrova {

class Button;
class Db;
class Fill;
class Layout;
class Text;
class Visual;

/// The measures and button faces that the rows of one menu share.
struct SettingDim {
    struct Faces {
        ImagePtr normal;
        ImagePtr pressed;
    };

    SettingDim(const Db& db, const Layout& layout);

    /// The icon in a dotted box, which is as wide as `columns` buttons side by side.
    Faces makeModeImages(const Image& icon, int columns = 1, int innerPadding = 2) const;

    int buttonW;
    int buttonH;
    int padding;
    int rowHeight;
    /// Of every row's first control.
    int buttonX;
    int fontAscent;
    int barWidth;
    Faces buttonPlusImages;
    Faces buttonMinusImages;
    Faces buttonOnImages;
    Faces buttonOffImages;
};

/// One line of the settings menu: a title, then its value, then its controls in the column that all rows share.
/// The controls' ids are the row's name, followed by "-minus" or "-plus" where there are two.
class SettingRow : public Ent {
public:
    /// `dim` must last for as long as controls are added.
    SettingRow(Ent& parent, std::string name, const SettingDim& dim, std::string_view title);

    /// With -1 for minus, 1 for plus and 0 for a control that stands alone.
    std::function<void(int step)> whenClick;
    /// With 0 at the bar's left end and 1 at its right, for as long as the press lasts.
    std::function<void(double)> whenClickVolumeBar;
    /// The level that the bar shows.
    double volumePerc = 0;

    void addCheckboxButton();
    void addPlusMinusButtons();
    void addPlatformButton();
    void addLanguageButton();
    void addVolumeBar();
    void addVisual(std::shared_ptr<Visual> visual, bool affectHeight);
    /// Moves everything but the title to a second line when the title runs into it.
    void splitOntoTwoLinesIfNecessary();

    void setCheckboxOn(bool on);
    /// "phone" or "tablet".
    void setLayoutModeName(std::string_view modeName);

    /// The stretch of the bar that a level can fill. Only for a row that has one.
    Rect volumeBarWorldRect() const;

    double width() const override;
    double height() const override { return height_; }
    void react(Input& input) override;
    void draw(Drawer& drawer) override;

private:
    std::shared_ptr<Button> addControl(std::string_view idSuffix, int step, int column = 0);
    void growToHold(const Button& button);

    const SettingDim& dim_;
    std::shared_ptr<Text> titleText_;
    std::vector<std::shared_ptr<Visual>> visuals_;
    std::shared_ptr<Fill> volumePercFill_;
    double volumePercMaxWidth_ = 0;
    std::shared_ptr<Button> checkboxButton_;
    std::shared_ptr<Button> platformButton_;
    double height_;
};

}  // namespace kestrova
