/*
 * Lays out a box with two picture buttons side by side, a bar under the one that matches the
 * current platform, and a cancel button. Each click ends in `finish`, which deactivates the dialog
 * and passes on the answer. The layout and the bar are worked out once, in the constructor.
 */
#include "play/ui/PlatformChangeConfirm.h"

#include <utility>

#include "app/ent/EntEnv.h"
#include "app/plat/Layout.h"
#include "app/vis/Frame.h"
#include "data/Res.h"
#include "play/ui/Button.h"
#include "play/ui/Compose.h"

namespace kestrova {
namespace {

using compose::centered;

constexpr int kPadding = 15;
constexpr int kBoxHeight = 208;
constexpr int kPhoneWidth = 59;
constexpr int kTabletWidth = 103;
constexpr int kButtonSpacingX = 15;
constexpr int kSelectionSpacingY = 5;
constexpr int kSelectionHeight = 5;

}  // namespace

PlatformChangeConfirm::PlatformChangeConfirm(Ent& parent, std::function<void(std::optional<PlatformKind>)> whenDone)
    : Dialog(parent), whenDone_(std::move(whenDone)) {
    const auto boxFrame = addBox();
    const Rect box(boxFrame->x(), centered(height(), kBoxHeight), boxFrame->width(), kBoxHeight);
    boxFrame->setOuterRect(box);

    // The pictures and the gap are centred as one block, 59 + 15 + 103 = 177 wide, so the tablet
    // starts 74 to the right of the phone.
    const Point first(centered(width(), kPhoneWidth + kButtonSpacingX + kTabletWidth), box.y + kPadding);
    const auto phone = addChoice(PlatformKind::PHONE, "phone", 0, kPhoneWidth, first);
    const auto tablet = addChoice(PlatformKind::TABLET, "tablet", kPhoneWidth, kTabletWidth,
                                  first + Point(kPhoneWidth + kButtonSpacingX, 0));

    // Any kind other than PHONE puts the bar under the tablet.
    const Button& current = env().layout.platform.kind == PlatformKind::PHONE ? *phone : *tablet;
    const Rect bar(current.x(), current.y() + current.height() + kSelectionSpacingY, current.width(), kSelectionHeight);
    visuals_.push_back(compose::fill(compose::kWhite, bar));

    addCancelButton(box, kPadding)->whenClick = [this](Button&) { finish(std::nullopt); };
    setActive(false);
}

std::shared_ptr<Button> PlatformChangeConfirm::addChoice(PlatformKind kind, std::string id, int pictureX,
                                                         int pictureWidth, Point at) {
    // One picture serves both choices: the phone takes its first 59 columns and the tablet the
    // next 103, with the normal looks in the upper half and the pressed ones in the lower.
    const ImagePtr image = env().res.getImage("assets/PlatformChangeButton.png");
    const int pictureHeight = image->height() / 2;
    auto button = add<Button>();
    button->id = std::move(id);
    button->pos = at;
    button->addMode("normal", image->part(pictureX, 0, pictureWidth, pictureHeight),
                    image->part(pictureX, pictureHeight, pictureWidth, pictureHeight));
    button->whenClick = [this, kind](Button&) { finish(kind); };
    return button;
}

void PlatformChangeConfirm::finish(std::optional<PlatformKind> kind) {
    setActive(false);
    // Comes last, because the handler may remove this dialog from its parent, as the settings
    // menu's does.
    if (whenDone_) whenDone_(kind);
}

}  // namespace kestrova
