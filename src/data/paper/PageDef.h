#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Geometry.h"
#include "app/plat/Shape.h"
#include "data/paper/Mark.h"

namespace kestrova {

struct ImageAndMarkPositions {
    /// The caller's own copy.
    std::shared_ptr<Image> image;
    /// One for each mark of the page.
    std::vector<Point> markPositions;
};

/// One page of an open paper: a picture, and the marks that are laid over it.
struct PageDef {
    PageDef(const Xml& element, const Mark& paperDefaults);

    std::string id;
    std::vector<Mark> marks;
    std::string defaultInnerImageName;
    std::string portraitWideInnerImageName;
    std::string portraitThinInnerImageName;

    /// Marks without a position take the picture's pure black or pure red marker pixels in reading order; the markers
    /// are painted out with the colour on their left.
    ImageAndMarkPositions getInnerImageAndMarkPositions(const Res& res, Shape layoutShape, Rand& rand) const;
};

}  // namespace kestrova
