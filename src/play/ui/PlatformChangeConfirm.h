#pragma once

#include <functional>
#include <optional>

#include "app/plat/PlatformKind.h"
#include "play/ui/Dialog.h"

namespace kestrova {

/// Offers the phone's and the tablet's layout, with a bar under the one in use. It is hidden until `show`.
class PlatformChangeConfirm : public Dialog {
public:
    /// The handler gets none for "cancel".
    PlatformChangeConfirm(Ent& parent, std::function<void(std::optional<PlatformKind>)> whenDone);

    void show() { setActive(true); }

private:
    std::shared_ptr<Button> addChoice(PlatformKind kind, std::string id, int pictureX, int pictureWidth, Point at);
    void finish(std::optional<PlatformKind> kind);

    std::function<void(std::optional<PlatformKind>)> whenDone_;
};

}  // namespace kestrova
