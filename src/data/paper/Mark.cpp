/*
 * Turns XML elements into marks, and answers which fact a mark stands for, where it sits and what
 * picture it shows. Reading takes two passes, content and link first and style second, because the
 * style pass looks at the link. A mark read from a paper or page element serves as the defaults
 * for the elements inside it, so style is handed down while content is not.
 */
#include "data/paper/Mark.h"

#include <cmath>

#include "app/Failure.h"
#include "app/Num.h"
#include "app/Pattern.h"
#include "app/Rand.h"
#include "app/Xml.h"
#include "app/vis/Image.h"
#include "data/Res.h"
#include "data/paper/PaperXml.h"

namespace kestrova {
namespace {

constexpr int kDefaultBlankSize = 10;

// The first attribute found among text, image and emblem decides the type, and the others are then
// ignored. With none of them the type stays NONE, as it may for an element that is read just for
// its defaults.
void readContent(Mark& mark, const Xml& element) {
    if (const auto* text = element.find("text")) {
        mark.type = MarkType::TEXT;
        mark.text = *text;
    } else if (const auto* image = element.find("image")) {
        mark.type = MarkType::IMAGE;
        mark.imageName = *image;
    } else if (const auto* emblem = element.find("emblem")) {
        mark.type = MarkType::EMBLEM;
        mark.emblemId = *emblem;
    }
    mark.link = element.get("link");
    mark.forcePos = PaperXml::optionalPoint(element, "pos");
    mark.forcePos2 = PaperXml::optionalPoint(element, "pos2");
    mark.proxyFactId = element.get("proxy");
    mark.clipHeight = element.attInt("clipheight", 0);
    mark.stampLinkSize = PaperXml::optionalPoint(element, "stamplinksize");
}

Text::Align parseAlign(std::string_view text, Text::Align fallback) {
    if (text == "left") return Text::Align::LEFT;
    if (text == "center") return Text::Align::CENTER;
    if (text == "right") return Text::Align::RIGHT;
    return fallback;
}

Flow parseFlow(std::string_view text, Flow fallback) {
    if (text == "down") return Flow::DOWN;
    if (text == "right") return Flow::RIGHT;
    return fallback;
}

void readStyle(Mark& mark, const Xml& element, const Mark& defaults) {
    const auto color = [&](std::string_view attribute, std::uint32_t fallback) {
        return element.has(attribute) ? PaperXml::color(element, attribute) : fallback;
    };
    mark.textAlignment = parseAlign(element.att("align", ""), defaults.textAlignment);
    mark.flow = parseFlow(element.att("flow", ""), defaults.flow);
    mark.fontName = element.att("font", defaults.fontName);
    mark.textColor = color("textcolor", defaults.textColor);
    // "0" needs a case of its own, because PaperXml::color forces full alpha and would make it
    // opaque black instead of no background.
    mark.backColor = element.get("backcolor") == "0" ? 0 : color("backcolor", defaults.backColor);
    mark.wrapWidth = element.attInt("wrap", defaults.wrapWidth);
    mark.flowPad = element.attInt("flowpad", defaults.flowPad);
    mark.markSide = element.attInt("side", defaults.markSide);
    mark.imageScale = element.attFloat("scale", defaults.imageScale);
    mark.emblemRect = element.has("emblemrect") ? Rect::parse(element.att("emblemrect")) : defaults.emblemRect;
    // A link overrides both the attribute and the defaults, so readContent must have set it by
    // now.
    mark.inspectable = !mark.link && element.attBool("inspectable", defaults.inspectable);
}

// "BLANK:24x8" gives an image 24 wide and 8 high; a name without a readable size gives one of 10
// by 10.
std::shared_ptr<Image> makeBlank(std::string_view name) {
    static const Pattern kSize(R"(BLANK:(\d+)x(\d+))");
    const auto size = kSize.find(name);
    if (!size) return std::make_shared<Image>(kDefaultBlankSize, kDefaultBlankSize);
    return std::make_shared<Image>(Num::parseInt((*size)[1]), Num::parseInt((*size)[2]));
}

}  // namespace

Mark Mark::fromXml(const Xml& element, const Mark& defaults) {
    Mark mark;
    readContent(mark, element);
    readStyle(mark, element, defaults);
    // PageDef uses the side as an index into two queues, so other values must stop here.
    if (mark.markSide != 0 && mark.markSide != 1) throw Failure("Mark side is not 0 or 1: " + element.toString());
    return mark;
}

std::optional<std::string> Mark::getFactId() const {
    if (type == MarkType::TEXT && text.starts_with('$')) return text.substr(1);
    if (type == MarkType::IMAGE && imageName.starts_with('$')) return imageName.substr(1);
    if (type == MarkType::EMBLEM) return "Emblem/" + emblemId;
    return std::nullopt;
}

std::optional<std::string> Mark::getProxiedFactId() const {
    return proxyFactId ? proxyFactId : getFactId();
}

// With both corners set, the random point between them is floored to whole pixels. With one, that
// one is the answer, and with neither it is the default Point.
Point Mark::getRandomForcePos(Rand& rand) const {
    if (forcePos && forcePos2) return Point::lerp2(*forcePos, *forcePos2, Point::random(rand)).floored();
    return forcePos.value_or(forcePos2.value_or(Point()));
}

std::shared_ptr<const Image> Mark::getImage(const Res& res) const {
    if (imageName.starts_with("BLANK:")) return makeBlank(imageName);
    ImagePtr image = res.getImage(PaperXml::kImageFolder + imageName);
    // The tolerance absorbs rounding in the parsed scale, so a scale of about 1 returns the loaded
    // image without a transformation.
    if (std::abs(imageScale - 1) > 0.001) return image->transformed(0, imageScale);
    return image;
}

}  // namespace kestrova
