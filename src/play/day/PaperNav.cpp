/*
 * Works out which pages of a paper can be turned to, by testing page ids against a mask. The mask
 * is copied when the object is built, so a later change of that fact takes a new PaperNav to be
 * seen. Stepping, counting and the link search share hasPage as their test, while
 * getExistingPageId asks the mask directly.
 */
#include "play/day/PaperNav.h"

#include <algorithm>

#include "app/StringUtil.h"
#include "data/paper/PaperDef.h"
#include "play/day/BoothEnv.h"

namespace kestrova {

PaperNav::PaperNav(const BoothEnv& boothEnv, const PaperDef& paperDef, std::string_view idWithIndex)
    : boothEnv_(boothEnv), paperDef_(paperDef), pageMask_(boothEnv.getLocalizedText(idWithIndex, "PageMask")) {}

int PaperNav::pageCount() const {
    return static_cast<int>(paperDef_.pages.size());
}

bool PaperNav::hasPage(int pageIndex) const {
    // This comes before the mask test, so that a transcript without a mask still ends.
    if (paperDef_.id == "Transcript" && pageIndex >= boothEnv_.getTranscriptPageCount()) return false;
    if (pageMask_.empty()) return true;
    return pageIndex >= 0 && pageIndex < pageCount() && hasPageFromId(paperDef_.pages[pageIndex].id);
}

bool PaperNav::hasPageFromId(std::string_view pageId) const {
    return pageMask_.empty() || StringUtil::contains(pageMask_, pageId);
}

std::optional<std::string> PaperNav::getExistingPageId(std::string_view combinedPageIds) const {
    for (const std::string& pageId : StringUtil::split(combinedPageIds, ",")) {
        if (hasPageFromId(pageId)) return pageId;
    }
    return std::nullopt;
}

int PaperNav::getNextPageIndex(int curPageIndex) const {
    // A start of -1 searches from page 0.
    for (int index = std::max(curPageIndex + 1, 0); index < pageCount(); ++index) {
        if (hasPage(index)) return index;
    }
    return -1;
}

int PaperNav::getPrevPageIndex(int curPageIndex) const {
    // A start past the end is pulled back: with 5 pages, 9 begins at page 4.
    for (int index = std::min(curPageIndex, pageCount()) - 1; index >= 0; --index) {
        if (hasPage(index)) return index;
    }
    return -1;
}

int PaperNav::autoGetSequentialPageCount() const {
    int count = 0;
    for (int index = 0; index < pageCount(); ++index) count += hasPage(index);
    return count;
}

std::optional<std::string> PaperNav::autoGetNavLink(int curPageIndex, bool next) const {
    constexpr std::string_view kCustomPrefix = "#custom-";

    if (curPageIndex < 0 || curPageIndex >= pageCount()) return std::nullopt;
    std::optional<std::string> nearest;
    // No two pages are this far apart, so the first fitting link is always taken.
    int nearestDistance = pageCount();
    for (const Mark& mark : paperDef_.pages[curPageIndex].marks) {
        if (!mark.link) continue;
        if (mark.link == (next ? "#next" : "#prev")) return mark.link;

        // The prefix is dropped only for the lookup; the caller gets the link as the mark has it.
        std::string_view pageId = *mark.link;
        if (pageId.starts_with(kCustomPrefix)) pageId.remove_prefix(kCustomPrefix.size());
        const int target = paperDef_.findPageIndex(pageId);
        const int distance = next ? target - curPageIndex : curPageIndex - target;
        // Going back, a target of -1 would give a positive distance, so it needs its own test.
        // From page 2, links to 5 and then 3 lie 3 and 1 ahead, and the second wins.
        if (target >= 0 && distance > 0 && distance < nearestDistance && hasPage(target)) {
            nearest = mark.link;
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace kestrova
