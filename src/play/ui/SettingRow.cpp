/*
 * Builds one line of settings from a title, visuals and buttons, and reports presses through two
 * handlers without changing a setting itself. The shared measures keep the controls of all rows in
 * line, and the faces of the small buttons are drawn once for all of them. A row is filled first
 * and then split onto two lines if needed, and only then is its height ready for stacking. The bar
 * and the checkbox show what the owner last set, so a press alone doesn't change them.
 */
#include "play/ui/SettingRow.h"

#include <algorithm>
#include <utility>

#include "app/Num.h"
#include "app/ent/Drawer.h"
#include "app/ent/EntEnv.h"
#include "app/ent/Input.h"
#include "app/plat/Layout.h"
#include "data/Db.h"
#include "data/Res.h"
#include "play/ui/Button.h"
#include "play/ui/Compose.h"

namespace kestrova {
namespace {

using compose::kBlack;
using compose::kWhite;

void addMode(Button& button, std::string name, const SettingDim::Faces& faces) {
    button.addMode(std::move(name), faces.normal, faces.pressed);
}

}  // namespace

// Members are initialised in the order of their declaration, and `makeModeImages` reads `buttonW`,
// `buttonH` and `padding`, so these must stay declared before the faces. The bar's width follows
// the button's: 15 gives 50.
SettingDim::SettingDim(const Db& db, const Layout& layout)
    : buttonW(Num::toInt(layout.settingsButtonSize.x)),
      buttonH(Num::toInt(layout.settingsButtonSize.y)),
      padding(layout.settingsPadding),
      rowHeight(buttonH + padding),
      buttonX(layout.settingsButtonX),
      fontAscent(db.fontLib.get("title_tall")->ascent()),
      barWidth(buttonW * 50 / 15),
      buttonPlusImages(makeModeImages(*db.res.getImage("assets/SettingButtonPlus.png"))),
      buttonMinusImages(makeModeImages(*db.res.getImage("assets/SettingButtonMinus.png"))),
      buttonOnImages(makeModeImages(*db.res.getImage("assets/SettingButtonOn.png"), 1, 0)),
      buttonOffImages(makeModeImages(*db.res.getImage("assets/SettingButtonOff.png"))) {}

SettingDim::Faces SettingDim::makeModeImages(const Image& icon, int columns, int innerPadding) const {
    // Includes the gaps between the columns: two columns of 15 with a padding of 5 make 35.
    const int w = buttonW * columns + padding * (columns - 1);
    // A tall icon stretches the face: a height of 20 with an inner padding of 2 needs 26, the last
    // 2 being the border.
    const int h = std::max(buttonH, icon.height() + 2 * innerPadding + 2);

    const auto normal = std::make_shared<Image>(w, h);
    auto chequer = normal->pixelSetter();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) chequer.set(x, y, (x + y) % 2 == 0 ? kWhite : kBlack);
    }
    // Covers all of the chequer but its outermost ring, which is left as the dotted border.
    normal->fill(kBlack, normal->rect().expanded(-1, -1));
    const auto pressed = normal->clone();
    // Starts two pixels in, so that a black line stays between the white and the dotted border.
    pressed->fill(kWhite, pressed->rect().expanded(-2, -2));

    for (const auto& face : {normal, pressed}) {
        face->paste(icon, (w - icon.width()) / 2, (h - icon.height()) / 2, std::nullopt, PasteMode::BLEND);
    }
    return {normal, pressed};
}

SettingRow::SettingRow(Ent& parent, std::string name, const SettingDim& dim, std::string_view title)
    : Ent(parent, std::move(name)),
      dim_(dim),
      titleText_(compose::label(env().db, "title_tall", title)),
      height_(dim.rowHeight) {
    titleText_->setCapY(0);
}

std::shared_ptr<Button> SettingRow::addControl(std::string_view idSuffix, int step, int column) {
    auto button = add<Button>();
    button->id = name + std::string(idSuffix);
    // Column 1 starts one button and one padding further right, so with 15 and 5 it is 20 from
    // `buttonX`.
    button->pos = Point(dim_.buttonX + column * (dim_.buttonW + dim_.padding),
                        compose::centered(dim_.fontAscent, dim_.buttonH) - 1);
    // Looks the handler up at the time of the click, so the owner may set or replace it after
    // adding the control.
    button->whenClick = [this, step](Button&) {
        if (whenClick) whenClick(step);
    };
    return button;
}

void SettingRow::growToHold(const Button& button) {
    height_ = std::max(height_, button.height() + dim_.padding);
}

void SettingRow::addCheckboxButton() {
    checkboxButton_ = addControl("", 0);
    addMode(*checkboxButton_, "off", dim_.buttonOffImages);
    addMode(*checkboxButton_, "on", dim_.buttonOnImages);
}

void SettingRow::addPlusMinusButtons() {
    addMode(*addControl("-minus", -1), "normal", dim_.buttonMinusImages);
    addMode(*addControl("-plus", 1, 1), "normal", dim_.buttonPlusImages);
}

void SettingRow::addPlatformButton() {
    const ImagePtr icons = env().res.getImage("assets/SettingButtonPlatform.png");
    // The phone's icon is the upper half of the picture, the tablet's the lower.
    const Rect upper(0, 0, icons->width(), icons->height() / 2);
    platformButton_ = addControl("", 0);
    // Two columns make the button exactly as wide as a minus and plus pair, so the right edges
    // agree between rows.
    addMode(*platformButton_, "phone", dim_.makeModeImages(*icons->copy(upper), 2));
    addMode(*platformButton_, "tablet", dim_.makeModeImages(*icons->copy(upper.translated({0, upper.h})), 2));
    growToHold(*platformButton_);
}

void SettingRow::addLanguageButton() {
    const auto button = addControl("", 0);
    addMode(*button, "normal", dim_.makeModeImages(*env().res.getImage("assets/SettingButtonLanguage.png"), 2));
    growToHold(*button);
}

void SettingRow::addVolumeBar() {
    const Rect outer(dim_.buttonX - dim_.padding - dim_.barWidth, -1, dim_.barWidth, dim_.fontAscent);
    volumePercFill_ = compose::fill(kWhite, outer.expanded(-2, -2));
    // `draw` shrinks the fill to the level, so the full width has to be kept separately.
    volumePercMaxWidth_ = volumePercFill_->width();
    // The order is that of drawing: a white frame, the black inside it, then the level with a
    // black line around it.
    visuals_.push_back(compose::fill(kWhite, outer));
    visuals_.push_back(compose::fill(kBlack, outer.expanded(-1, -1)));
    visuals_.push_back(volumePercFill_);
}

void SettingRow::addVisual(std::shared_ptr<Visual> visual, bool affectHeight) {
    // Has to read the visual before the move below, which leaves the pointer null.
    if (affectHeight) height_ = std::max(height_, visual->hitRect().b() + dim_.padding);
    visuals_.push_back(std::move(visual));
}

// For one call, after the controls and values are added: a clash is judged by x alone, which the
// move down doesn't change, so a second call would move everything again. With a padding of 5, a
// title that ends at 100 clashes with anything that starts at 105 or before.
void SettingRow::splitOntoTwoLinesIfNecessary() {
    const double titleReach = titleText_->hitRect().r() + dim_.padding;
    const auto inTheWay = [&](const auto& thing) { return thing->x() <= titleReach; };
    if (std::ranges::none_of(visuals_, inTheWay) && std::ranges::none_of(children(), inTheWay)) return;

    for (const auto& visual : visuals_) visual->pos.y += dim_.rowHeight;
    for (const auto& child : children()) child->pos.y += dim_.rowHeight;
    height_ += dim_.rowHeight;
}

void SettingRow::setCheckboxOn(bool on) {
    if (checkboxButton_) checkboxButton_->setModeName(on ? "on" : "off");
}

void SettingRow::setLayoutModeName(std::string_view modeName) {
    if (platformButton_) platformButton_->setModeName(modeName);
}

// Uses the full width and not the fill's current one, so that a low level can still be raised by
// pressing further right.
Rect SettingRow::volumeBarWorldRect() const {
    const Point corner = worldPos() + volumePercFill_->pos;
    return {corner.x, corner.y, volumePercMaxWidth_, volumePercFill_->height()};
}

double SettingRow::width() const {
    double right = titleText_->hitRect().r();
    for (const auto& visual : visuals_) {
        // A hidden visual takes no room, so the width can change when one is switched on.
        if (visual->visible) right = std::max(right, visual->hitRect().r());
    }
    for (const auto& child : children()) right = std::max(right, child->x() + child->width());
    return right;
}

void SettingRow::react(Input& input) {
    if (!volumePercFill_ || !whenClickVolumeBar) return;
    const Rect bar = volumeBarWorldRect();
    Pointer* pointer = input.getPointerOver(*this, bar);
    if (!pointer) return;

    pointer->setCursorHand();
    if (!pointer->down) return;
    // The capture lasts only until the end of the next frame, so it is renewed in each frame of
    // the press.
    pointer->captureUntilNextFrameEnd(*this);
    whenClickVolumeBar(Num::lerpScale(pointer->worldPos.x, bar.x, bar.r(), 0, 1));
}

void SettingRow::draw(Drawer& drawer) {
    if (volumePercFill_) {
        volumePercFill_->setSize(volumePercMaxWidth_ * volumePerc, volumePercFill_->height());
        // A level of less than a pixel shows an empty bar.
        volumePercFill_->visible = volumePercFill_->width() >= 1;
    }
    const Point at = worldPos();
    drawer.add(at, titleText_);
    drawer.addMultiple(at, visuals_);
}

}  // namespace kestrova
