#pragma once

#include <string_view>

#include "app/Xml.h"

namespace kestrova {

class Res;

/// The root element of a data file, adapted and translated. Throws when the file has none.
Xml readXmlRoot(const Res& res, std::string_view filename);

/// A document's first element; any other node, and a document without one, is its own root.
Xml& rootOf(Xml& node);

}  // namespace kestrova
