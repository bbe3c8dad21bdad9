// The stamps, the action buttons and the confiscation drawer.

#include "app/Failure.h"
#include "app/Num.h"
#include "app/ent/Trunk.h"
#include "data/paper/PaperDef.h"
#include "play/day/Day.h"
#include "play/day/booth/Booth.h"
#include "play/day/booth/desk/Filer.h"
#include "play/day/booth/desk/Paper.h"
#include "play/day/booth/fixtures/DropRemote.h"
#include "play/day/booth/stamp/PullChain.h"
#include "play/day/booth/stamp/Stamp.h"
#include "play/day/booth/stamp/StampBar.h"
#include "play/day/booth/stamp/StampDesk.h"
#include "test/autoplay/AutoEnv.h"
#include "test/autoplay/DeskItemIter.h"
#include "test/autoplay/EntSearch.h"

namespace kestrova {

// Works out the next pull, drag or click for stamping a paper, pressing an action button or
// confiscating the passport. Each answer depends on the booth as it stands, so a caller repeats
// the question after every gesture: a covered paper is first exposed, and a closed remote is
// opened before its button is pressed. The stamp bar comes in two forms, one worked by a chain and
// one by a click, and confiscation likewise differs between desk and carousel.
IStampBar* AutoEnv::getStampBar() const {
    const Booth* booth = this->booth();
    return booth ? &booth->stampBar() : nullptr;
}

// NONE has no stamp, so it leaves the switch and ends in the Failure, as would a value outside the
// enum.
Stamp* AutoEnv::findStamp(StampApprovalKind approvalKind) const {
    switch (approvalKind) {
        case StampApprovalKind::APPROVED: return findFirstEntNamed<Stamp>(trunk(), "stamp-Approved");
        case StampApprovalKind::DENIED: return findFirstEntNamed<Stamp>(trunk(), "stamp-Denied");
        case StampApprovalKind::REASONED: return findFirstEntNamed<Stamp>(trunk(), "stamp-Reason");
        case StampApprovalKind::NONE: break;
    }
    throw Failure("nope");
}

AutoEnv::NextDrag AutoEnv::getStampBarToggleDrag(bool open) const {
    constexpr double kChainPull = 60;
    const IStampBar* stampBar = getStampBar();
    // The same gesture serves for opening and closing, so acting on a bar already in the wanted
    // state would reverse it.
    if (!stampBar || stampBar->open() == open) return std::nullopt;
    if (const auto* stampDesk = dynamic_cast<const StampDesk*>(stampBar)) {
        const Point ring = stampDesk->pullChain().ringCenter();
        return DeskItemDrag{ring, ring + Point(0, kChainPull)};
    }
    // A bar that is no StampDesk has to be a StampBar; a further kind would make this reference
    // cast throw std::bad_cast.
    return DeskItemDrag::click(dynamic_cast<const StampBar&>(*stampBar).autoToggleClickWorldPos());
}

AutoEnv::NextDrag AutoEnv::getDeskItemDragUnderStamp(const DeskItem* deskItem, StampApprovalKind approvalKind) const {
    // So much of the top of the page goes under the stamp.
    constexpr double kOverlap = 44;
    if (!deskItem) return std::nullopt;
    if (const auto drag = getDeskItemExposureDrag(deskItem)) return drag;
    // Needs an existing stamp bar. Without a rectangle for this stamp there is no target, so the
    // bar should be opened beforehand.
    const auto stamp = getStampBar()->autoGetOpenStampRect(approvalKind);
    if (!stamp) return std::nullopt;
    // With the stamp's bottom at 100 and a page 200 high, the centre goes to 156. The page's top
    // is then at 56, which leaves 44 under the stamp.
    const Point targetCenter(stamp->cx(), std::floor(stamp->b() - kOverlap + deskItem->innerHeight() * 0.5));
    return DeskItemDrag::drag(*deskItem, DeskItemPlacement::INNER, targetCenter).ifMoving();
}

std::optional<Point> AutoEnv::getStampClickPos(StampApprovalKind approvalKind) const {
    const IStampBar* stampBar = getStampBar();
    return stampBar ? stampBar->autoStampClickWorldPos(approvalKind) : std::nullopt;
}

// Picks the topmost stampable paper that is outside the filer and neither approved nor denied, so
// a stamped paper drops out by itself on the next call.
DeskItem* AutoEnv::getNextStampableDeskItem() const {
    return topDown().find([&](const DeskItem& item) {
        const Paper* paper = paperOf(&item);
        return paper && paper->def.stampable && !item.isInFiler() &&
               !booth()->engine().getPaperApproval(item.idWithIndex).isApprovedOrDenied();
    });
}

bool AutoEnv::getNeedsDenialReason() const {
    const Booth* booth = this->booth();
    return booth && booth->day().hasFeature(Feature::DENIAL_REASON);
}

bool AutoEnv::isEngineActionEnabled(EngineAction action) const {
    const Booth* booth = this->booth();
    return booth && booth->engine().getEnabled(action);
}

AutoEnv::NextDrag AutoEnv::getNextEngineActionClick(EngineAction action) const {
    // Indexed by the numeric value of EngineAction, so the order must follow the enum, and a new
    // action needs its id here.
    constexpr std::string_view kButtonIds[] = {"drop-fingerprint", "drop-search", "drop-detain", "drop-denialreason"};
    if (!isEngineActionEnabled(action)) return std::nullopt;
    // Opening the remote uses up this call, and the button follows on the next. A booth without a
    // remote goes straight to the button.
    if (const DropRemote* remote = booth()->dropRemote(); remote && !remote->open()) {
        return DeskItemDrag::click(remote->autoClickWorldPos());
    }
    return clickButton(kButtonIds[static_cast<size_t>(action)]);
}

bool AutoEnv::canConfiscatePassport() const {
    const DeskItem* passport = findDeskItemWithId("Passport");
    if (!passport || passport->isInFiler()) return false;
    const Node* wanted = getRouteTabNode("CONFISCATE_HOLLMARK");
    // The number comes from the second parameter of the route's tab, and is 0 when the route has
    // no such tab.
    return booth()->boothEnv().autoGetWantConfiscatePassport(wanted ? Num::parseInt(wanted->param(1)) : 0);
}

// A covered passport is exposed first, since it has to be grabbed on the desk. With the carousel a
// button takes the place of the drag to the drawer.
AutoEnv::NextDrag AutoEnv::getNextConfiscateDrag() const {
    const DeskItem* passport = findDeskItemWithId("Passport");
    const auto handle = getFilerHandleCenter();
    if (!passport || passport->isInFiler() || !handle) return std::nullopt;
    if (const auto drag = getDeskItemExposureDrag(passport)) return drag;
    if (hasCarousel()) return clickButton("hover-confiscate");
    // It is the pointer that opens the drawer, wherever the paper was grabbed.
    return DeskItemDrag{DeskItemDrag::getGrabPos(*passport), *handle};
}

bool AutoEnv::isFilerOpen() const {
    const Booth* booth = this->booth();
    return booth && booth->filer() && booth->filer()->autoIsOpen();
}

std::optional<Point> AutoEnv::getFilerHandleCenter() const {
    const Booth* booth = this->booth();
    if (!booth || !booth->filer()) return std::nullopt;
    const Rect rect = booth->filer()->worldRect();
    // Just inside the top edge: a drawer whose rectangle starts at y 300 is gripped at 302.
    return Point(rect.cx(), rect.y + 2);
}

}  // namespace kestrova
