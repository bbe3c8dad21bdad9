// What it means when a paper is given back, filed, hung up, stamped or clicked.

#include <algorithm>
#include <ranges>

#include "app/Num.h"
#include "app/StringUtil.h"
#include "app/Trace.h"
#include "app/aud/Speaker.h"
#include "app/ent/EntEnv.h"
#include "app/ent/Input.h"
#include "data/Res.h"
#include "data/paper/PaperDef.h"
#include "play/StoryState.h"
#include "play/day/booth/Booth.h"
#include "play/day/booth/desk/DeskItem.h"
#include "play/day/booth/desk/Paper.h"
#include "play/day/booth/fixtures/Curtain.h"
#include "play/day/booth/fixtures/Shutter.h"
#include "play/day/booth/stamp/IStampBar.h"

namespace kestrova {
namespace {

// Turns what the player does with papers into calls on the engine. bindPaper ties a paper's desk
// item to the methods here, which find the Paper again from its DeskItem and report it under its
// idWithIndex. Where papers overlap, their order in papersRootEnt_ decides which one is read or
// stamped, the front one first. Poison goes through the same inking as a stamp, while the links of
// the time bomb end in the engine, whose answer may stop or explode it. The order of the papers on
// the wall is kept as a fact under this path, so that a restored day can stack them again.
constexpr const char* kMountedPapersPath = "Game/MountedPapers";

/// What follows the prefix; none when the link has another.
std::optional<std::string> afterPrefix(const std::string& link, std::string_view prefix) {
    // "#timebomb-screw2" with the prefix "#timebomb-screw" gives "2"; a link equal to the prefix
    // gives an empty text, not none.
    if (!link.starts_with(prefix)) return std::nullopt;
    return link.substr(prefix.size());
}

}  // namespace

std::shared_ptr<Paper> Booth::getPaperForDeskItem(const DeskItem& deskItem) const {
    // Compares addresses, so an item whose paper has left papers_ gives null.
    const auto found = std::ranges::find(papers_, &deskItem, [](const auto& paper) { return paper->deskItem.get(); });
    return found == papers_.end() ? nullptr : *found;
}

Booth::PaperList Booth::getSortedPapers() const {
    // Sorts a copy, because papers_ itself must keep the order of arrival: raiseNewestPaper and
    // the stash tell copies of a paper apart by it.
    PaperList sorted = papers_;
    // The highest child index comes first, so that a search from the start meets the frontmost
    // paper first.
    std::ranges::sort(sorted, std::greater(),
                      [this](const auto& paper) { return papersRootEnt_->getChildIndex(*paper->deskItem); });
    return sorted;
}

std::shared_ptr<Paper> Booth::getFocusedPaperOnDesk(Input& input) const {
    for (const auto& paper : getSortedPapers()) {
        const DeskItem& item = *paper->deskItem;
        if (item.isOnDesk() && item.worldRect().contains(input.getMainPointer().worldPos)) return paper;
    }
    return nullptr;
}

void Booth::moveAllFloatingDeskItemsToCarousel() {
    if (!carousel_) return;
    for (const auto& paper : papers_) paper->deskItem->unfloatIfPossible();
}

// The callbacks hold a bare pointer to the booth, so they must not be called once it is gone.
// addPaper binds a paper before it joins papers_, and the callbacks that look it up there do
// nothing until then.
void Booth::bindPaper(Paper& paper) {
    DeskItem& deskItem = *paper.deskItem;
    deskItem.testGiveable = std::bind_front(&Booth::deskItem_testGiveable, this);
    deskItem.whenHidden = std::bind_front(&Booth::deskItem_onHidden, this);
    deskItem.whenMounted = std::bind_front(&Booth::deskItem_onMounted, this);
    deskItem.whenDoubleClicked = std::bind_front(&Booth::deskItem_onDoubleClicked, this);
    deskItem.whenGiven = [this](DeskItem& item) {
        if (getPaperForDeskItem(item)) engine_.givePaperToTraveler(item.idWithIndex);
    };
    deskItem.whenPutInFiler = [this](DeskItem& item, bool firstTime) {
        if (getPaperForDeskItem(item)) engine_.putPaperInFiler(item.idWithIndex, firstTime);
    };
    deskItem.whenRemoveFromFiler = [this](DeskItem& item, bool firstTime) {
        if (getPaperForDeskItem(item)) engine_.removePaperFromFiler(item.idWithIndex, firstTime);
    };
    paper.whenUnhandledLinkClicked = std::bind_front(&Booth::paper_onUnhandledLinkClicked, this);
}

Giveable Booth::deskItem_testGiveable(const DeskItem& deskItem) const {
    // "Working" includes "resisting" here, so the state alone does not stop a resisting traveller
    // from getting papers.
    if (!autoIsWorking() || !shutter_->open() || !curtain_->open()) return Giveable::NO;
    if (!getPaperForDeskItem(deskItem) || !engine_.canGivePaperToTraveler(deskItem.idWithIndex)) return Giveable::NO;

    // Another paper may be blocking the handover; the answer is then YES_WAITING, not a refusal.
    const auto isInTheWay = [&](const auto& paper) {
        return paper->deskItem.get() != &deskItem && paper->deskItem->isBlockingOtherGiving();
    };
    return std::ranges::any_of(papers_, isInTheWay) ? Giveable::YES_WAITING : Giveable::YES_NOW;
}

void Booth::deskItem_onHidden(const DeskItem& deskItem) {
    const auto paper = getPaperForDeskItem(deskItem);
    // A paper that was given back is not confiscated. The rest are when they vanished inside the
    // filer or when the rules for this paper demand it.
    if (!paper || deskItem.wasGiven() || !(deskItem.isInFiler() || shouldAutoConfiscate(*paper))) return;

    // Read before the engine is called, so that the envelope starts where the paper was last seen,
    // whatever the call does to the desk.
    const Point lastPos = deskItem.pos;
    const std::optional<std::string> envelopeId = engine_.confiscatePaper(paper->idWithIndex);
    if (const auto envelope = autoFindPaper(envelopeId.value_or(""))) envelope->deskItem->initInFiler(lastPos);
}

void Booth::deskItem_onMounted(const DeskItem& deskItem, bool mounted) {
    const auto paper = getPaperForDeskItem(deskItem);
    if (!paper) return;
    paper->setMountPos(mounted ? std::optional(deskItem.pos) : std::nullopt);

    // The whole list is built anew at each hanging or taking down, in child order: with A behind B
    // on the wall, the fact becomes "A;B". applyMountedPaperIdsOrder relies on the rear paper
    // coming first.
    std::vector<std::string> bottomFirst;
    for (const auto& child : papersRootEnt_->children()) {
        const DeskItem* item = DeskItem::from(*child);
        if (item && item->isOnWall()) bottomFirst.push_back(item->idWithIndex);
    }
    engine_.env.applyOp(Op::make(Op::SetFact{kMountedPapersPath, StringUtil::join(bottomFirst, ";")}));
}

std::vector<std::string> Booth::storedMountedPaperIds() const {
    return storyState_->facts.getValueStringArray(kMountedPapersPath);
}

void Booth::applyMountedPaperIdsOrder(std::span<const std::string> mountedPaperIds) {
    for (const std::string& idWithIndex : mountedPaperIds) {
        const auto paper = autoFindPaper(idWithIndex);
        // Each paper goes on top of those before it, so "A;B" ends with B in front. Ids without a
        // paper, or whose paper is no longer on the wall, are passed over.
        if (paper && paper->deskItem->isOnWall()) paper->deskItem->moveDepthToTop();
    }
}

std::shared_ptr<Paper> Booth::applyStampInk(const PaperList& sortedPapers, StampApprovalKind approvalType,
                                            const ImagePtr& image, Point stagePos) {
    for (const auto& paper : sortedPapers) {
        // The first paper that takes the ink ends the search, so one stamp marks at most one
        // paper. A paper that is not stampable is skipped before any ink is tried on it.
        if (!paper->def.stampable || !paper->applyStampInk(*image, stagePos)) continue;
        engine_.stampPaper(paper->idWithIndex, approvalType);
        return paper;
    }
    return nullptr;
}

void Booth::onApplyStampInk(StampApprovalKind approvalKind, const ImagePtr& inkImage, Point inkWorldPos) {
    const DeskItem* soloItem = stampBar_->stampingSoloDeskItem();
    const auto soloPaper = soloItem ? getPaperForDeskItem(*soloItem) : nullptr;
    // When the stamp bar works on a single item, the papers lying over it must not catch the ink,
    // so it is the only candidate.
    const PaperList candidates = soloPaper ? PaperList{soloPaper} : getSortedPapers();

    const auto stamped = applyStampInk(candidates, approvalKind, inkImage, inkWorldPos);
    for (const auto& paper : candidates) {
        // Going from front to back, a stamp also presses links, but not on the stamped paper or
        // those behind it. If A lies over B and B took the ink, A's links are tried and then the
        // loop ends at B. If nothing was stamped, it ends at the first paper with a pressed link.
        if (paper == stamped || paper->pressLinksWithStamp(*this, inkWorldPos, inkImage->rect().size())) break;
    }
}

void Booth::paper_onUnhandledLinkClicked(Paper& paper, const std::string& link, Rect boothRect) {
    if (link == "#poison-touch") {
        touchPoison();
    } else if (link == "#poison-apply") {
        applyPoison(boothRect.xy());
    } else if (const auto screw = afterPrefix(link, "#timebomb-screw")) {
        unscrewTimeBomb(paper, Num::parseInt(*screw), boothRect);
    } else if (const auto wire = afterPrefix(link, "#timebomb-wire")) {
        cutTimeBombWire(Num::parseInt(*wire));
    } else if (const auto linkId = afterPrefix(link, "#custom-")) {
        // The engine hears "#custom-open" as "open" together with def.id, so copies of one paper
        // are alike to it. The paper then follows the same shortened link.
        engine_.handlePaperCustomLinkClicked(paper.def.id, *linkId);
        paper.followLink(*linkId, boothRect);
    }
}

void Booth::touchPoison() {
    // A second touch must not start the shaking and the countdown to the title again.
    if (stater_.isInState("poisoned")) return;
    stater_.go("poisoned");
    // No id here means that no paper carries the poison; applyPoison passes the id of the paper it
    // dusted.
    engine_.setPaperPoisoned(std::nullopt);
    env().speaker.play("poison-apply");
}

void Booth::applyPoison(Point boothPos) {
    const ImagePtr powder = env().res.getImage("assets/papers/PoisonPowder3.png");
    // The powder is inked like a stamp, so only stampable papers can take it, and the engine also
    // gets a stampPaper call with NONE. The link gives a place in the booth, but inking needs
    // world coordinates.
    const auto dusted =
        applyStampInk(getSortedPapers(), StampApprovalKind::NONE, powder, convertLocalToWorld(boothPos));
    Trace::verbose("Booth", "Applied poison at ({},{}): {}", boothPos.x, boothPos.y,
                   dusted ? dusted->idWithIndex : "NONE");
    if (!dusted) return;
    env().speaker.play("poison-apply");
    engine_.setPaperPoisoned(dusted->idWithIndex);
}

void Booth::unscrewTimeBomb(Paper& paper, int screwIndex, Rect boothRect) {
    // While operations are still queued the click is dropped, not kept for later. cutTimeBombWire
    // does the same.
    if (engine_.opQueHasItems()) return;
    paper.playSoundTurnPage();
    // The casing opens only when the engine says that this screw did it; the sound plays for every
    // accepted turn.
    if (engine_.handleTimeBombUnscrew(screwIndex)) paper.followLink("open", boothRect);
}

void Booth::cutTimeBombWire(int wireIndex) {
    if (engine_.opQueHasItems()) return;
    env().speaker.play("timebomb-wirecut");
    switch (engine_.handleTimeBombCutWire(wireIndex)) {
        case TimeBombWireResult::NONE: break;
        case TimeBombWireResult::EXPLODE: timeBombExplode(); break;
        // Without a start time updateTimeBomb does nothing, so the beeps and the fuse end
        // together.
        case TimeBombWireResult::DISARM: timeBombStartTime_.reset(); break;
    }
}

}  // namespace kestrova
