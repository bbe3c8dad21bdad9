/*
 * Builds an atlas by loading its picture, then adding a named rectangle for each SubTexture
 * element of the XML.
 */
#include "data/AtlasLib.h"

#include "app/Xml.h"
#include "app/vis/Atlas.h"
#include "data/Res.h"

namespace kestrova {

std::shared_ptr<Atlas> AtlasLib::make(std::string_view imageFilename, std::string_view xmlFilename) const {
    auto atlas = std::make_shared<Atlas>(res_.getImage(imageFilename));
    const Xml root = Xml::parseRoot(res_.getText(xmlFilename), xmlFilename);
    // The pointers lead into the parsed tree, so `root` has to live through the loop.
    for (const Xml* source : root.elementsNamed("SubTexture")) {
        atlas->addSource(source->att("name"), Rect{source->attFloat("x"), source->attFloat("y"),
                                                   source->attFloat("width"), source->attFloat("height")});
    }
    return atlas;
}

}  // namespace kestrova
