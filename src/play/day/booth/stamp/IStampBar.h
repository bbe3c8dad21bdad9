#pragma once

#include <functional>
#include <optional>

#include "app/Geometry.h"
#include "app/vis/Image.h"
#include "data/facts/StampApproval.h"

namespace kestrova {

class DeskItem;

/// Receives an imprint and the world position of its top-left corner.
using ApplyInkHandler = std::function<void(StampApprovalKind kind, const ImagePtr& inkImage, Point inkWorldPos)>;

/// The stamps of the booth, whichever way the layout presents them: the StampBar, or on a phone the StampDesk.
class IStampBar {
public:
    virtual ~IStampBar() = default;

    virtual void setWhenApplyInk(const ApplyInkHandler& handler) = 0;

    /// Whether the stamps are out, or on their way.
    virtual bool open() const = 0;
    /// A request, which may be refused. Returns `open()`.
    virtual bool setOpen(bool open) = 0;
    /// Disabling also closes.
    virtual void setEnabled(bool enabled) = 0;
    virtual void setReasonStampEnabled(bool enabled) = 0;

    /// The only item that may take ink; null when any may.
    virtual DeskItem* stampingSoloDeskItem() const = 0;

    /// The world rectangle of a stamp as it will stand when open. Like the next, none for NONE.
    virtual std::optional<Rect> autoGetOpenStampRect(StampApprovalKind kind) const = 0;
    virtual std::optional<Point> autoStampClickWorldPos(StampApprovalKind kind) const = 0;
    virtual bool autoIsAnimating() const = 0;
};

}  // namespace kestrova
