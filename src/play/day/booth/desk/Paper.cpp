/*
 * Builds a desk item from a paper's definition and the booth's facts, then keeps its pages, links,
 * ink and inspection spots in step with them. A click travels from the desk item to onClick, which
 * finds the mark behind the visual, and on through followLink and turnTo to setPage, which lays
 * the page out afresh. Marks are looked up on the open page, so pageIndex_ decides what a visual's
 * name means. The place on the wall is written to and read from a fact, while the page and the
 * cover's angle travel in the stash.
 */
#include "play/day/booth/desk/Paper.h"

#include <algorithm>
#include <numbers>

#include <fmt/format.h>

#include "app/Num.h"
#include "app/ent/EntEnv.h"
#include "app/plat/Layout.h"
#include "app/vis/ImageTools.h"
#include "app/vis/Sprite.h"
#include "app/vis/Text.h"
#include "data/Db.h"
#include "data/Res.h"
#include "play/StoryState.h"
#include "play/Upgrade.h"
#include "play/day/BoothEnv.h"
#include "play/day/PaperInnerVisuals.h"
#include "play/stash/Stash.h"

namespace kestrova {
namespace {

// Spreads the draw evenly around zero and gives radians: 0.5 means no tilt, and 0.75 means half of
// the greatest angle.
double drawOuterImageAngle(Rand& rand) {
    const double degrees = (rand.random() * 2 - 1) * PaperDef::kOuterImageRotationDegreesMax;
    return degrees * std::numbers::pi / 180;
}

}  // namespace

Paper::Paper(Ent& deskItemGroupEnt, Filer* filer, const PaperDef& def, BoothEnv& boothEnv, int multiPaperIndex,
             TouchGlows* touchGlows, int revealOnDeskIndex, Carousel* carousel)
    : def(def),
      idWithIndex(PaperDef::makeIdWithIndex(def.id, multiPaperIndex)),
      boothEnv_(boothEnv),
      entEnv_(deskItemGroupEnt.env()),
      multiPaperIndex_(multiPaperIndex),
      nav_(boothEnv, def, idWithIndex) {
    // Both facts are read before the desk item is made, because they help to choose its reveal.
    // mountPos() already needs idWithIndex, boothEnv_ and entEnv_ here.
    const std::optional<Point> wallPos = mountPos();
    const std::string openToPageId = boothEnv.getFactValueText(idWithIndex + "/OpenToPage");
    // Without a drawer, or when the booth does not let this paper in, the filer type becomes NONE
    // whatever the definition says.
    deskItem = deskItemGroupEnt.add<DeskItem>(DeskItem::Setup{
        .id = def.id,
        .filer = filer,
        .reveal = chooseReveal(wallPos && def.isMountable(), revealOnDeskIndex, !openToPageId.empty()),
        .filerType = filer && boothEnv.canPutInFiler(idWithIndex) ? def.filerType : FilerType::NONE,
        .soundsDef = def.sounds,
        .touchGlows = touchGlows,
        .carousel = carousel,
        .visaCenter = def.visaCenter,
        .canPinch = def.canPinch,
        .multitouchEnabled = boothEnv.run.storyState->hasUpgrade(Upgrade::BOOTH_MULTITOUCH),
    });
    deskItem->idWithIndex = idWithIndex;

    // These draw from the travellers' generator, so their order is part of every seeded run.
    setOuterImageAngle(def.rotateOuter ? drawOuterImageAngle(boothEnv.rand) : 0);
    if (deskItem->canConfiscate()) dressAsEnvelope();
    if (deskItem->isOnlyFiler()) dressAsFiledPage();
    setPage(findFirstPage(openToPageId));

    if (def.isMountable()) deskItem->setMountImage(def.getMountImage(entEnv_.res));
    if (carousel) makeRackImage();
    deskItem->startRevealAnim(wallPos);
    deskItem->onClick = [this](const Visual& visual) { onClick(visual); };
    deskItem->testHasLink = [this](std::string_view name) { return testHasLink(name); };
}

// The carousel and the tools may keep the desk item for a while yet.
Paper::~Paper() {
    // Both callbacks hold a plain pointer to this paper, so they must not outlive it.
    deskItem->onClick = nullptr;
    deskItem->testHasLink = nullptr;
}

Reveal Paper::chooseReveal(bool hangsOnWall, int revealOnDeskIndex, bool opensToPage) const {
    constexpr int kCascadeMargin = 4;
    constexpr int kCascadeStep = 10;
    constexpr Reveal kLaidOpen{Reveal::Kind::ONDESK, 6, 47};
    // The first case that fits wins: the wall, then a place in the cascade, then a page to open
    // at, then the definition's own reveal. The cascade steps by 10 from a margin of 4, so index 2
    // gives 4 + 20 = 24.
    if (hangsOnWall) return {Reveal::Kind::ONWALL};
    if (revealOnDeskIndex >= 0) {
        return {Reveal::Kind::ONDESK, kCascadeMargin, kCascadeMargin + revealOnDeskIndex * kCascadeStep};
    }
    return opensToPage ? kLaidOpen : def.reveal;
}

void Paper::setOuterImageAngle(double angle) {
    // The angle is kept beside the image so that makeStash can record it and a restored paper gets
    // the same tilt.
    outerImageAngle_ = angle;
    deskItem->setOuterImage(def.generateRotatedOuterImage(entEnv_.res, angle));
}

// A strip of the paper's cover shows at the envelope's open end.
void Paper::dressAsEnvelope() {
    constexpr int kStripWidth = 30;
    constexpr int kMinStripX = 10;
    constexpr double kLabelX = 13;
    constexpr double kLabelTop = 2;

    const ImagePtr envelope = entEnv_.res.getImage("assets/papers/FilerEnvelopeOpen.png");
    const ImagePtr cover = def.getOuterImage(entEnv_.res);
    // Takes the cover's right end: a cover 100 wide is cut from x = 70, and a narrow one from no
    // further left than 10. The height stops 2 short of the envelope's, which leaves a row free
    // above and below the strip.
    const Rect stripRect(std::max(kMinStripX, cover->width() - kStripWidth), 1, kStripWidth,
                         std::min(cover->height(), envelope->height() - 2));
    const auto strip = std::make_shared<Sprite>(cover->copy(stripRect));
    strip->pos = Point(envelope->width() - kStripWidth - 1, 1);

    const auto label = std::make_shared<Text>(entEnv_.db.fontLib.get("small_tight"));
    label->setMultiLine(true);
    label->setColor(0xff303030);
    label->setText(boothEnv_.getPaperNameInFiler(idWithIndex));
    label->setX(kLabelX);
    label->setCapY(kLabelTop);

    deskItem->setFilerImage(envelope);
    deskItem->addFilerVisual(strip);
    deskItem->addFilerVisual(label);
}

void Paper::dressAsFiledPage() {
    // This is page 0 whichever page is open, and later page turns do not touch it.
    const PaperInnerVisuals front(boothEnv_, def, multiPaperIndex_, 0, entEnv_.layout.touchTargetExpand);
    deskItem->setFilerImage(front.backgroundImage);
    for (const auto& visual : front.visuals) deskItem->addFilerVisual(visual);
}

void Paper::makeRackImage() {
    constexpr int kShadowWidth = 2;
    constexpr Pixel kShadowColor = 0x80000000;
    ImagePtr cover = def.getOuterImage(entEnv_.res);
    if (!def.hasDockPoint && !def.isMountable()) cover = cover->transformed(0, PaperDef::kOuterImageScale);

    // The thumbnail is 2 wider than the cover. The shadow goes in first at the left edge and the
    // cover is blended over it 2 to the right, so that the shadow shows along the left side.
    const auto thumbnail = std::make_shared<Image>(cover->width() + kShadowWidth, cover->height());
    thumbnail->paste(*ImageTools::createShadow(*cover, kShadowColor));
    thumbnail->paste(*cover, kShadowWidth, 0, std::nullopt, PasteMode::BLEND);
    deskItem->setRackImage(thumbnail);
}

int Paper::findFirstPage(std::string_view openToPageId) const {
    const int index = openToPageId.empty() ? 0 : def.findPageIndex(openToPageId);
    // An unknown page id or a page that does not exist falls back to 0, from where setPage may
    // still move forward.
    return index >= 0 && nav_.hasPage(index) ? index : 0;
}

int Paper::pageCount() const {
    return static_cast<int>(def.pages.size());
}

const std::string& Paper::pageId() const {
    return def.pages[pageIndex_].id;
}

void Paper::setPage(int index) {
    const int lastIndex = pageCount() - 1;
    // Clamps the index first, then moves forward over pages that do not exist, but stops at the
    // last page even if that one is missing too. The definition needs at least one page.
    pageIndex_ = Num::iclamp(index, 0, lastIndex);
    while (pageIndex_ < lastIndex && !nav_.hasPage(pageIndex_)) ++pageIndex_;

    // Returning to a page already on the way cuts off everything after it, and page 0 starts the
    // way anew. From 0, 2, 5 a turn to 2 leaves 0, 2, while a turn to 7 gives 0, 2, 5, 7.
    pageStack_.erase(pageIndex_ == 0 ? pageStack_.begin() : std::ranges::find(pageStack_, pageIndex_),
                     pageStack_.end());
    pageStack_.push_back(pageIndex_);

    const PaperInnerVisuals page(boothEnv_, def, multiPaperIndex_, pageIndex_, entEnv_.layout.touchTargetExpand);
    deskItem->setInnerImage(page.backgroundImage, page.oddShape);
    for (const auto& visual : page.visuals) deskItem->addInnerVisual(visual);
}

void Paper::turnTo(int index) {
    // The sound comes even for a negative index, which leaves the page as it is.
    playSoundTurnPage();
    if (index >= 0) setPage(index);
}

void Paper::flipPageIfPossible(bool next) {
    const std::string_view link = next ? "#next" : "#prev";
    const auto& marks = def.pages[pageIndex_].marks;
    // A page can have a neighbour without showing a link to it, and then this does nothing, not
    // even a sound.
    if (std::ranges::none_of(marks, [&](const Mark& mark) { return mark.link == link; })) return;
    if (const int target = next ? getNextPageIndex() : getPrevPageIndex(); target >= 0) turnTo(target);
}

void Paper::goPrevPageIfPossible() {
    if (const int target = getPrevPageIndex(); target >= 0) setPage(target);
}

void Paper::followLink(const std::string& link, const Rect& boothRect) {
    if (link == "#next") {
        turnTo(getNextPageIndex());
    } else if (link == "#prev") {
        // Past page 0 this falls back to page 0 when no earlier page exists. On page 0 itself it
        // only makes the sound.
        turnTo(pageIndex_ > 0 ? std::max(getPrevPageIndex(), 0) : -1);
    } else if (link == "#home") {
        turnTo(0);
    } else if (link == "#back") {
        // The last entry is the open page, so the one before it is the target. setPage then trims
        // the way, and a second "#back" goes one step further.
        turnTo(pageStack_.size() > 1 ? pageStack_[pageStack_.size() - 2] : -1);
    } else if (link.starts_with('#')) {
        // The callback may drop the last outside reference to this paper, so a shared one is held
        // until it returns. The callback is copied as well, so that replacing the member does not
        // destroy the function while it runs.
        const auto keepAlive = weak_from_this().lock();
        if (const auto callback = whenUnhandledLinkClicked) callback(*this, link, boothRect);
    } else if (const auto pageId = nav_.getExistingPageId(link)) {
        turnTo(def.findPageIndex(*pageId));
    }
}

const Mark* Paper::getMarkFromName(std::string_view name) const {
    return PaperInnerVisuals::getMarkFromName(def, pageIndex_, name);
}

bool Paper::testHasLink(std::string_view innerHittableName) const {
    const Mark* mark = getMarkFromName(innerHittableName);
    return mark && mark->link;
}

void Paper::onClick(const Visual& hitVisual) {
    const Mark* mark = getMarkFromName(hitVisual.name);
    // The paper may be gone once followLink returns, so nothing that uses its members may come
    // after this call.
    if (mark && mark->link) followLink(*mark->link, boothRectOf(hitVisual));
}

Rect Paper::boothRectOf(const Visual& visual) const {
    // A visual's rectangle is relative to the desk item, and adding the item's position brings it
    // into the booth's coordinates.
    return visual.hitRect().translated(deskItem->pos);
}

bool Paper::pressLinksWithStamp(const Ent& booth, Point stampStagePos, Point stampSize) {
    const Rect stamp(stampStagePos.x, stampStagePos.y, stampSize.x, stampSize.y);
    for (const Mark& mark : def.pages[pageIndex_].marks) {
        // A mark needs a link, a stamp size and a fixed position to be pressed this way.
        if (!mark.link || !mark.stampLinkSize || !mark.forcePos) continue;
        const Point corner = deskItem->convertLocalToWorld(*mark.forcePos);
        const Rect area(corner.x, corner.y, mark.stampLinkSize->x, mark.stampLinkSize->y);
        if (!area.intersects(stamp)) continue;
        // The test above is in world coordinates, but callbacks expect the booth's. With the booth
        // at (0, 20), an area at (120, 80) is handed on as (120, 60). The loop ends here, since
        // the link may have changed the page or dropped the paper.
        followLink(*mark.link, area.translated(-booth.worldPos()));
        return true;
    }
    return false;
}

bool Paper::applyStampInk(const Image& inkImage, Point stagePos) {
    return def.fromTraveler && def.stampable && deskItem->applyStampInkToInner(inkImage, stagePos);
}

std::vector<InspectablePtr> Paper::getInspectables(std::optional<Point> worldPos) const {
    std::vector<InspectablePtr> spots;
    if (!def.inspectable) return spots;
    const auto addSpot = [&](std::string factPath, const Visual& visual, bool selectable) {
        auto spot = std::make_shared<Inspectable>(std::move(factPath), boothRectOf(visual), deskItem->guid());
        spot->selectable = selectable;
        spots.push_back(std::move(spot));
    };

    std::shared_ptr<Visual> wholePaper = deskItem->getOuterVisualAt(worldPos);
    for (const auto& visual : deskItem->getInnerVisualsAt(worldPos)) {
        std::string factPath = boothEnv_.getFactPathForInnerVisual(def, idWithIndex, pageIndex_, visual->name);
        // A visual whose path is the paper's own prefix stands for the whole paper. It replaces
        // the outer visual and is held back so that its spot can be added last.
        if (factPath == idWithIndex) {
            wholePaper = visual;
        } else {
            addSpot(std::move(factPath), *visual, true);
        }
    }
    // The whole paper can be selected only if it has no dock point and the fact library knows its
    // id.
    if (wholePaper) addSpot(idWithIndex, *wholePaper, !def.hasDockPoint && entEnv_.db.factLib.hasFact(def.id));
    return spots;
}

InspectablePtr Paper::getInspectable(const Ent& booth, Point stagePos) const {
    const Point point = booth.convertWorldToLocal(stagePos);
    InspectablePtr best;
    for (const InspectablePtr& spot : getInspectables(stagePos)) {
        // The comparison is strict, so on a tie the earlier spot stays. The whole paper comes last
        // and therefore has to be strictly better than any detail.
        if (!best || PaperInnerVisuals::compareProximity(point, spot->rectInBooth, best->rectInBooth) < 0) best = spot;
    }
    return best;
}

std::optional<Point> Paper::mountPos() const {
    const std::string text = boothEnv_.getFactValueText(getMountPosFactPath());
    if (text.empty()) return std::nullopt;
    return Point::parse(text) + entEnv_.layout.wall.xy();
}

void Paper::setMountPos(std::optional<Point> pos) {
    if (!def.isMountable()) return;
    // An empty text is what mountPos() reads as not hanging. Otherwise the place is stored
    // relative to the wall: with the wall at (10, 20), a paper at (50, 60) is kept as "40 40".
    std::string text;
    if (pos) {
        const Point onWall = *pos - entEnv_.layout.wall.xy();
        text = fmt::format("{} {}", Num::toInt(onWall.x), Num::toInt(onWall.y));
    }
    boothEnv_.applyOp(Op::make(Op::SetFact{getMountPosFactPath(), std::move(text)}));
}

std::optional<StashedBoothPaperState> Paper::makeStash() const {
    StashedBoothPaperState paperState;
    paperState.id = def.id;
    paperState.page = pageIndex_;
    paperState.outerImageAngle = outerImageAngle_;
    // The desk item adds its own part to the state and can refuse, in which case nothing is
    // stashed.
    if (!deskItem->makeStash(paperState)) return std::nullopt;
    return paperState;
}

void Paper::restoreFromStash(const StashedBoothPaperState& paperState, std::optional<Point> mountPos) {
    // Goes through setPage, so a stored page that no longer exists gives way to the next one that
    // does. The way for "#back" is not stored and continues from the page that the constructor
    // opened.
    setPage(paperState.page);
    setOuterImageAngle(paperState.outerImageAngle);
    deskItem->restoreFromStash(paperState, mountPos);
}

void Paper::playSoundTurnPage() const {
    def.sounds->playTurnPage(entEnv_.speaker);
}

int Paper::autoGetSequentialPageIndex() const {
    int count = 0;
    // Adds one for each existing page before the open one: if 0, 1 and 3 exist and 3 is open, the
    // result is 2.
    for (int i = 0; i < pageIndex_; ++i) count += nav_.hasPage(i);
    return count;
}

std::optional<Rect> Paper::tutorGetInnerNavLinkRect(std::string_view linkId) const {
    for (const auto& visual : deskItem->tutorGetInnerVisuals()) {
        const Mark* mark = getMarkFromName(visual->name);
        // A mark without a link never equals linkId, so it needs no check of its own.
        if (mark && mark->link == linkId) return visual->hitRect();
    }
    return std::nullopt;
}

}  // namespace kestrova
