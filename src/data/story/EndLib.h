#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/Xml.h"

namespace kestrova {

class Res;

/// The story's endings and its introduction, as the `page` elements that the screens leaf through.
/// The elements live as long as the library, and an unknown ending throws.
class EndLib {
public:
    explicit EndLib(const Res& res);

    const Xml& getEndNode(std::string_view id) const;
    int getEndNum(std::string_view id) const;
    std::vector<std::string> getEndIds() const;

    /// An ending with a `pages` attribute shows the pages written under the ending that it names.
    std::vector<const Xml*> getEndPages(std::string_view endId) const;
    std::vector<const Xml*> getIntroPages() const;

private:
    Xml ends_;
    Xml intro_;
};

}  // namespace kestrova
