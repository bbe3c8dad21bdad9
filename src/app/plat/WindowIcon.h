#pragma once

#include <memory>

namespace kestrova {

class Image;

/// A rubber stamp over its print. It is drawn here because the window exists before the archive is read.
std::shared_ptr<const Image> makeWindowIcon();

}  // namespace kestrova
