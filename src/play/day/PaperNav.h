#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrova {

class BoothEnv;
struct PaperDef;

/// Which pages of a paper exist today, and which comes next. The paper's "PageMask" fact, read once, names the pages
/// that exist: an id counts when it occurs anywhere in the mask. The transcript also ends where the talk does.
class PaperNav {
public:
    PaperNav(const BoothEnv& boothEnv, const PaperDef& paperDef, std::string_view idWithIndex);

    /// Without a mask any index exists, even one out of range.
    bool hasPage(int pageIndex) const;
    bool hasPageFromId(std::string_view pageId) const;
    /// The first that exists of the page ids joined by ",".
    std::optional<std::string> getExistingPageId(std::string_view combinedPageIds) const;
    /// Both give -1 when there is none.
    int getNextPageIndex(int curPageIndex) const;
    int getPrevPageIndex(int curPageIndex) const;

    int autoGetSequentialPageCount() const;
    /// The link on the page that leads the shortest way forward, or back.
    std::optional<std::string> autoGetNavLink(int curPageIndex, bool next) const;

private:
    int pageCount() const;

    const BoothEnv& boothEnv_;
    const PaperDef& paperDef_;
    std::string pageMask_;
};

}  // namespace kestrova
