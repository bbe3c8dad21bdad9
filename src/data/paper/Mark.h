#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/Geometry.h"
#include "app/vis/Text.h"

namespace kestrova {

class Image;
class Rand;
class Res;
class Xml;

enum class MarkType { NONE, TEXT, IMAGE, EMBLEM };

/// Whether a mark follows the one before it, below or to the right.
enum class Flow { NONE, DOWN, RIGHT };

/// A text, picture or seal on a page. Many show a fact of the traveller's papers.
struct Mark {
    /// Reads a `mark` element, or the defaults of a `paper` or `page` element. Style comes from `defaults` where the
    /// element is silent; content, position and link never do.
    static Mark fromXml(const Xml& element, const Mark& defaults);

    MarkType type = MarkType::NONE;
    /// In both, a leading "$" makes the rest a fact id.
    std::string text;
    std::string imageName;
    std::string emblemId;

    std::string fontName = "regular";
    std::uint32_t textColor = 0;
    /// 0 is no background.
    std::uint32_t backColor = 0;
    Text::Align textAlignment = Text::Align::LEFT;
    /// 0 keeps the text on one line.
    int wrapWidth = 0;
    Flow flow = Flow::NONE;
    int flowPad = 0;
    /// Which marker pixels place a mark without `forcePos`: 0 the black ones, 1 the red ones.
    int markSide = 0;
    double imageScale = 1;
    /// The seal lands somewhere inside it.
    Rect emblemRect{0, 0, 100, 100};
    bool inspectable = true;

    /// The page or action that the mark leads to.
    std::optional<std::string> link;
    /// A fixed position, or with both the corners of a range.
    std::optional<Point> forcePos;
    std::optional<Point> forcePos2;
    /// The fact that an inspection of the mark means, in place of the one that it shows.
    std::optional<std::string> proxyFactId;
    /// 0 does not clip.
    int clipHeight = 0;
    /// The size of the area at `forcePos` in which a stamp follows the link.
    std::optional<Point> stampLinkSize;

    bool isValid() const { return type != MarkType::NONE; }
    std::optional<std::string> getFactId() const;
    std::optional<std::string> getProxiedFactId() const;

    /// Draws from `rand` only when the position is a range.
    Point getRandomForcePos(Rand& rand) const;

    /// The picture of an image mark. "BLANK:24x8" is an empty one of that size.
    std::shared_ptr<const Image> getImage(const Res& res) const;
};

}  // namespace kestrova
