/*
 * Picks body pictures by sex and build, and cuts contraband pictures out of larger sheets. The
 * parsed XML stays in memory as a member, and each contraband query filters its elements anew,
 * draws one at random, and joins it with its location and the offset for the body. The body id
 * made from the BMI is the key for both the picture files and those offsets.
 */
#include "data/people/BodyLib.h"

#include <fmt/format.h>

#include "app/ArrayUtil.h"
#include "app/Failure.h"
#include "app/StringUtil.h"
#include "app/Trace.h"
#include "app/vis/Image.h"
#include "data/Res.h"
#include "data/formats/XmlRoot.h"

namespace kestrova {
namespace {

// Both bounds belong to the outer builds: 20 is still thin, 21 to 24 is the middle, and 25 is
// already heavy.
constexpr int kMaxThinBmi = 20;
constexpr int kMinHeavyBmi = 25;

}  // namespace

BodyLib::BodyLib(const Res& res) : res_(res), xmlRoot_(readXmlRoot(res, "assets/data/Bodies.xml")) {}

// A man with a BMI of 22 gets "M1".
std::string BodyLib::getBodyId(bool male, int bmi) {
    return fmt::format("{}{}", male ? 'M' : 'F', bmi <= kMaxThinBmi ? 0 : bmi < kMinHeavyBmi ? 1 : 2);
}

std::shared_ptr<const Image> BodyLib::getBodyImage(std::string_view bodyId, bool nude) const {
    return res_.getImage(fmt::format("assets/faces/Body{}{}.png", bodyId, nude ? "" : "c"));
}

// With a leading "$" the rest is sought in the file name. Otherwise the element's type is sought
// in the wanted text, which may thus name several types, as in "knife,gun".
bool BodyLib::getTypeMatches(std::string_view wantTypes, std::string_view nodeType, std::string_view nodeFile) {
    if (wantTypes.starts_with('$')) return StringUtil::contains(nodeFile, wantTypes.substr(1));
    return StringUtil::contains(wantTypes, nodeType);
}

// A filter that is absent lets everything pass. Finding no candidate is a normal outcome and gives
// nothing, while a candidate whose location is not defined is an error in the data and throws.
std::optional<Contraband> BodyLib::getContraband(Rand& rand, std::string_view bodyId,
                                                 std::optional<std::string_view> types,
                                                 std::optional<std::string_view> locs) const {
    std::vector<const Xml*> candidates = xmlRoot_.elementsNamed("contra");
    std::erase_if(candidates, [&](const Xml* contra) {
        return (types && !getTypeMatches(*types, contra->att("type"), contra->att("file"))) ||
               (locs && !StringUtil::contains(*locs, contra->att("loc")));
    });
    const Xml* contra = ArrayUtil::getRandomItem(candidates, rand).value_or(nullptr);
    if (!contra) {
        Trace::info("BodyLib", "Contraband not found: {} {}", locs.value_or("null"), types.value_or("null"));
        return std::nullopt;
    }

    const std::string& locId = contra->att("loc");
    const Xml* loc = XmlUtil::getFirstChild(xmlRoot_, "loc", "id", locId);
    if (!loc) throw Failure("Contraband location not found: " + locId);
    const Rect window = Rect::parse(loc->att("rect"));

    // The picture is drawn for one build, and shifted under the window to sit on the others.
    const Xml* offset = XmlUtil::getFirstChild(*contra, "offset", "body", bodyId);
    const Point shift = offset ? Point::parse(offset->att("val")) : Point();
    const ImagePtr sheet = res_.getImage("assets/faces/" + contra->att("file"));
    // The window moves against the shift, so the picture moves with it: a shift of (3,-2) reads
    // the sheet 3 further left and 2 lower, and the content appears 3 to the right and 2 higher.
    // The returned position stays that of the unshifted window.
    return Contraband{locId, sheet->copy(window.translated(-shift)), window.xy()};
}

// Types are listed once per element, not once per name, so a type with three elements is three
// times as likely as one with a single element. Empty when there is nothing but bombs.
std::optional<std::string> BodyLib::getRandomNonBombContrabandType(Rand& rand) const {
    std::vector<std::string> types;
    for (const Xml* contra : xmlRoot_.elementsNamed("contra")) {
        if (contra->att("type") != "bomb") types.push_back(contra->att("type"));
    }
    return ArrayUtil::getRandomItem(types, rand);
}

}  // namespace kestrova
