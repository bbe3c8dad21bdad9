#pragma once

#include <string_view>

#include "kit/Kit.h"

namespace kestrova::art {

/// The toll token that a nation's barges once paid at the lock, 29 pixels square for each step of `scale`.
Canvas tollToken(std::string_view nation, int scale = 1);

}  // namespace kestrova::art
