#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ent/Ent.h"
#include "app/ent/HostState.h"
#include "app/vis/Sprite.h"
#include "app/vis/Text.h"
#include "play/ui/ButtonHelper.h"

namespace kestrova {

/// The clickable widget: a picture with a text on it, in one of several named looks.
///
///     auto button = add<Button>();
///     button->addMode("normal", image->part(0, 0, 80, 19), image->part(0, 19, 80, 19)).setText("Next").apply();
///     button->whenClick = [this](Button&) { turnPage(); };
class Button : public Ent {
public:
    /// One look of a button. Changes show once it is applied.
    class Mode {
    public:
        Mode(Button& button, std::string name, ImagePart normalImagePart, ImagePart pressingImagePart);

        std::string name;
        std::string text;
        /// Always drawn opaque, whatever their alpha.
        Pixel textNormalColor = 0xFFFFFFFF;
        Pixel textPressingColor = 0xFFFFFFFF;
        Text::Align textAlign = Text::Align::CENTER;
        ImagePart normalImagePart;
        ImagePart pressingImagePart;
        /// Drawn over the button while this mode is current.
        std::vector<std::shared_ptr<Visual>> overlays;

        Mode& setText(std::string_view newText);
        Mode& setTextNormalColor(Pixel color);
        Mode& setTextPressingColor(Pixel color);
        Mode& setTextAlign(Text::Align align);
        Mode& addOverlay(std::shared_ptr<Visual> visual);
        /// Selects the button's first mode of this name.
        Mode& apply();

    private:
        Button& button_;
    };

    /// An empty id stands for the default: the font "ui_large" and the sounds "button-down" and "button-up".
    explicit Button(Ent& parent, std::string_view fontName = {}, std::string_view pressSoundId = {},
                    std::string_view clickSoundId = {});

    /// How menus, click handlers and the automated player tell buttons apart.
    std::string id;
    std::function<void(Button&)> whenClick;
    std::optional<Key> shortcutKey;
    /// While false, the button neither draws nor reacts.
    bool buttonVisible = true;

    /// A disabled button is still drawn.
    bool enabled() const { return flagEnableReact(); }
    void setEnabled(bool enabled) { setFlagEnableReact(enabled); }
    bool pressing() const { return buttonHelper_.pressing(); }

    /// The first mode becomes current at once. A part without an image makes a button of text alone.
    Mode& addMode(std::string name, ImagePart normalImagePart,
                  std::optional<ImagePart> pressingImagePart = std::nullopt);
    /// Adds a mode from an image that holds the normal look above the pressed one, each `cellHeight` high.
    Mode& addStackedMode(std::string name, const ImagePtr& image, double cellHeight);
    /// Null when there is none.
    Mode* findMode(std::string_view name);
    Mode* mode() { return mode_; }
    std::deque<Mode>& modes() { return modes_; }
    /// Empty before the first mode is added.
    std::string_view modeName() const { return mode_ ? std::string_view(mode_->name) : std::string_view(); }
    /// A name that no mode has changes nothing.
    void setModeName(std::string_view name);
    /// After the last mode comes the first.
    void cycleMode();
    /// Shows the current mode as it now stands.
    void applyMode();

    /// Of the picture only.
    double scale() const { return backgroundSprite_->scaleX(); }
    void setScale(double scale) { backgroundSprite_->setScale(scale); }
    /// Clips the picture and the text, but not the overlays. The caller may go on moving the rectangle.
    void setImageClip(const std::shared_ptr<Rect>& clip);
    /// Also of the overlays added so far.
    void setVisualsLayer(int layer);
    /// Lets Escape click it.
    void setAsBackButton() { shortcutKey = Key::ESCAPE; }
    void setReactMargin(int left, int right, int top, int bottom);

    const std::shared_ptr<Text>& text() const { return text_; }
    const std::shared_ptr<Sprite>& backgroundSprite() const { return backgroundSprite_; }

    /// Of the picture, or of the text where there is none.
    double width() const override;
    double height() const override;
    void react(Input& input) override;
    void draw(Drawer& drawer) override;

private:
    void placeText();

    ButtonHelper buttonHelper_;
    std::shared_ptr<Sprite> backgroundSprite_ = std::make_shared<Sprite>();
    std::shared_ptr<Text> text_;
    std::deque<Mode> modes_;
    Mode* mode_ = nullptr;
};

}  // namespace kestrova
