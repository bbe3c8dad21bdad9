/*
 * Reads the endings and the introduction once and then hands out pointers into those two trees.
 * Lookups by id all pass through getEndNode, which throws for an unknown ending.
 */
#include "data/story/EndLib.h"

#include "app/Failure.h"
#include "data/formats/XmlRoot.h"

namespace kestrova {

EndLib::EndLib(const Res& res)
    : ends_(readXmlRoot(res, "assets/data/Ends.xml")), intro_(readXmlRoot(res, "assets/data/Intro.xml")) {}

const Xml& EndLib::getEndNode(std::string_view id) const {
    const Xml* end = XmlUtil::getFirstChild(ends_, "end", "id", id);
    if (!end) throw Failure("End not found: " + std::string(id));
    return *end;
}

int EndLib::getEndNum(std::string_view id) const {
    return getEndNode(id).attInt("num");
}

std::vector<std::string> EndLib::getEndIds() const {
    std::vector<std::string> ids;
    for (const Xml* end : ends_.elementsNamed("end")) ids.push_back(end->att("id"));
    return ids;
}

std::vector<const Xml*> EndLib::getEndPages(std::string_view endId) const {
    // Without a "pages" attribute the ending's own id is looked up again. Only one step is
    // followed: the named ending's own "pages" is not read.
    return getEndNode(getEndNode(endId).att("pages", endId)).elementsNamed("page");
}

std::vector<const Xml*> EndLib::getIntroPages() const {
    return intro_.elementsNamed("page");
}

}  // namespace kestrova
