#pragma once

#include <map>
#include <string>
#include <string_view>

#include "app/Xml.h"
#include "data/story/Path.h"

namespace kestrova {

class Res;

/// The routes and animations of Paths.xml.
class PathLib {
public:
    explicit PathLib(const Res& res);

    /// Throws when the path or its animation is missing.
    Path createPath(Rand& rand, std::string_view id) const;
    bool hasPath(std::string_view id) const { return paths_.contains(id); }
    std::vector<std::string> getPathIds() const;

private:
    std::map<std::string, Xml, std::less<>> paths_;
    std::map<std::string, Xml, std::less<>> anims_;
};

}  // namespace kestrova
