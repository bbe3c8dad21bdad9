#pragma once

#include <memory>

#include "app/vis/Image.h"

namespace kestrova::ImageTools {

/// A silhouette: a copy in which every pixel that is not fully transparent has the colour.
std::shared_ptr<Image> createShadow(const Image& image, Pixel color);
/// Whether any pixel is neither fully transparent nor fully opaque.
bool hasTranslucentPixels(const Image& image);

/// Both write `src` at twice its size into the top-left of `dst`, which must have the room, and round its diagonals
/// without adding colours. MMPX is the slower, and is kinder to corners and thin lines.
void pasteScale2x(Image& dst, const Image& src);
void pasteScaleMMPX(Image& dst, const Image& src);

}  // namespace kestrova::ImageTools
