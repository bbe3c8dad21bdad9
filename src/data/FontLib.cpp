/*
 * Builds every font of Fonts.xml in the constructor and hands them out by id afterwards, so a
 * missing font file or hyphen text fails at construction rather than at a later lookup.
 */
#include "data/FontLib.h"

#include "app/Failure.h"
#include "app/Xml.h"
#include "app/vis/Font.h"
#include "data/Res.h"
#include "data/formats/XmlRoot.h"
#include "data/loc/Lang.h"

namespace kestrova {

FontLib::FontLib(const Res& res, const Lang& lang) {
    const std::string* hyphen = lang.findText("wrap_hyphen");
    if (!hyphen) throw Failure("Text not found: wrap_hyphen");

    const std::string folder = "assets/fonts/";
    const auto loadPage = [&](const std::string& file) { return res.getImage(folder + file); };
    const Xml root = readXmlRoot(res, "assets/data/Fonts.xml");
    for (const Xml* element : root.elementsNamed("font")) {
        FontDef def{element->att("id"), element->att("file"), element->attInt("lineheight", 0), nullptr};
        def.font = std::make_shared<Font>(def.name, res.getText(folder + def.name + ".fnt"), loadPage, def.lineHeight,
                                          *hyphen);
        // Stored by assignment, so a second element with the same id replaces the first.
        fontDefs_[element->att("id")] = std::move(def);
    }
}

// The map does not change after construction, so the returned reference stays good as long as this
// library lives.
const std::shared_ptr<const Font>& FontLib::get(std::string_view fontId) const {
    const auto found = fontDefs_.find(fontId);
    if (found == fontDefs_.end()) throw Failure("Font not found: " + std::string(fontId));
    return found->second.font;
}

}  // namespace kestrova
