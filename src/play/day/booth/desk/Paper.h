#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Geometry.h"
#include "play/day/PaperNav.h"
#include "play/day/booth/desk/DeskItem.h"
#include "play/day/booth/inspect/Inspectable.h"

namespace kestrova {

struct Mark;

/// One paper in the booth. It joins a definition, the booth's facts and the desk item that shows them: it knows the
/// open page, follows links, takes ink and offers its spots for inspection.
///
/// Make it with `std::make_shared`: a link may make the booth drop the paper while it is still following that link.
/// Dropping it leaves the desk item in the tree.
class Paper : public std::enable_shared_from_this<Paper> {
public:
    /// Makes the desk item under `deskItemGroupEnt` and starts its reveal. The three pointers may be null. A
    /// `revealOnDeskIndex` of 0 or more lays the paper open on the desk, as that one of a cascade.
    Paper(Ent& deskItemGroupEnt, Filer* filer, const PaperDef& def, BoothEnv& boothEnv, int multiPaperIndex = 0,
          TouchGlows* touchGlows = nullptr, int revealOnDeskIndex = -1, Carousel* carousel = nullptr);
    Paper(const Paper&) = delete;
    Paper& operator=(const Paper&) = delete;
    ~Paper();

    const PaperDef& def;
    /// The prefix of the paper's fact paths.
    const std::string idWithIndex;
    /// Never null.
    std::shared_ptr<DeskItem> deskItem;
    /// For a link that begins with "#" and is none of "#next", "#prev", "#home" and "#back".
    std::function<void(Paper&, const std::string& link, const Rect& boothRect)> whenUnhandledLinkClicked;

    int multiPaperIndex() const { return multiPaperIndex_; }
    const PaperNav& nav() const { return nav_; }

    // Pages

    int page() const { return pageIndex_; }
    const std::string& pageId() const;
    /// Opens that page, or the first after it that exists.
    void setPage(int index);
    /// Lays the open page out again from the facts.
    void updatePage() { setPage(pageIndex_); }
    /// Both give -1 when there is none.
    int getNextPageIndex() const { return nav_.getNextPageIndex(pageIndex_); }
    int getPrevPageIndex() const { return nav_.getPrevPageIndex(pageIndex_); }
    /// Turns only a page that has a "#next" or "#prev" link.
    void flipPageIfPossible(bool next);
    /// Without a sound.
    void goPrevPageIfPossible();

    // Links and ink

    /// `boothRect` is where the link is, and is only handed on to `whenUnhandledLinkClicked`.
    void followLink(const std::string& link, const Rect& boothRect = {});
    /// The mark of the open page that a visual of that name shows; null when there is none.
    const Mark* getMarkFromName(std::string_view name) const;
    bool testHasLink(std::string_view innerHittableName) const;
    /// Follows the first link that is made to be pressed by a stamp and lies under this one. True when there is one.
    bool pressLinksWithStamp(const Ent& booth, Point stampStagePos, Point stampSize);
    /// Only a traveller's stampable paper takes ink.
    bool applyStampInk(const Image& inkImage, Point stagePos);

    // Inspection

    /// The spots at the point, or without one all on the side that shows. That of the whole paper comes last.
    std::vector<InspectablePtr> getInspectables(std::optional<Point> worldPos = std::nullopt) const;
    /// The spot meant at the point; null when there is none.
    InspectablePtr getInspectable(const Ent& booth, Point stagePos) const;

    // What is kept

    /// Where it hangs on the wall, relative to the booth. It is a fact of the story, and so lasts from day to day.
    std::optional<Point> mountPos() const;
    void setMountPos(std::optional<Point> pos);
    /// None for a paper that is on its way out.
    std::optional<StashedBoothPaperState> makeStash() const;
    void restoreFromStash(const StashedBoothPaperState& paperState, std::optional<Point> mountPos);

    void playSoundTurnPage() const;

    // For the automated player and the tutorial

    /// The open page's position among those that exist.
    int autoGetSequentialPageIndex() const;
    int tutorGetSequentialPageIndex() const { return autoGetSequentialPageIndex(); }
    bool tutorIsOnLastPage() const { return getNextPageIndex() < 0; }
    /// Relative to the desk item.
    std::optional<Rect> tutorGetInnerNavLinkRect(std::string_view linkId) const;

private:
    Reveal chooseReveal(bool hangsOnWall, int revealOnDeskIndex, bool opensToPage) const;
    void setOuterImageAngle(double angle);
    void dressAsEnvelope();
    void dressAsFiledPage();
    void makeRackImage();
    int findFirstPage(std::string_view openToPageId) const;
    int pageCount() const;
    void turnTo(int index);
    void onClick(const Visual& hitVisual);
    Rect boothRectOf(const Visual& visual) const;
    std::string getMountPosFactPath() const { return "Game/MountPos/" + idWithIndex; }

    BoothEnv& boothEnv_;
    EntEnv& entEnv_;
    int multiPaperIndex_;
    PaperNav nav_;
    int pageIndex_ = 0;
    /// The way that led to the open page, for "#back". No page is in it twice.
    std::vector<int> pageStack_;
    double outerImageAngle_ = 0;
};

}  // namespace kestrova
