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

/// The PNG with eight bytes in the middle of its first IDAT chunk inverted, as a careless edit leaves a file. With
/// `checksumMatches` the chunk's CRC-32 is made to fit the damage, so that only decoding shows it.
std::string withIdatDamaged(std::string png, bool checksumMatches = false);

}  // namespace kestrova
