/*
 * Finds the root element of a parsed data file and detaches it from its document.
 */
#include "data/formats/XmlRoot.h"

#include "app/Failure.h"
#include "data/Res.h"

namespace kestrova {

Xml readXmlRoot(const Res& res, std::string_view filename) {
    Xml document = res.getXml(filename);
    Xml& root = rootOf(document);
    if (!root.isElement()) throw Failure("No root element in " + std::string(filename));
    // Moved out, because `root` is only a reference into the local `document`, which ends here.
    return std::move(root);
}

Xml& rootOf(Xml& node) {
    Xml* first = node.type() == Xml::Type::Document ? node.firstElement() : nullptr;
    return first ? *first : node;
}

}  // namespace kestrova
