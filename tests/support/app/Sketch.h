#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/vis/Image.h"

namespace kestrova {

/// A small picture as rows of letters: '.' is transparent, and r, g, b, k and w are opaque red, green, blue, black and
/// white.
using Sketch = std::vector<std::string>;

std::shared_ptr<Image> imageOf(const Sketch& sketch);
/// Any other colour shows as '?'.
Sketch sketchOf(const Image& image);

}  // namespace kestrova
