#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "kit/Gallery.h"

namespace kestrova::art {

/// The bytes of a PNG file. The colour under transparent pixels is kept.
std::string encodePng(const Canvas& canvas);

void writeFile(const std::filesystem::path& path, const std::string& bytes);

/// Makes `folder`/assets and `folder`/loc hold exactly these files: whatever else lies in the two is deleted.
void publish(const std::vector<Artwork>& artworks, const std::filesystem::path& folder);

/// The pictures enlarged and labelled, on a chequerboard that shows what is transparent.
Canvas contactSheet(const std::vector<Artwork>& artworks, int zoom);

}  // namespace kestrova::art
