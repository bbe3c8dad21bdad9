#pragma once

#include <string_view>

#include "kit/Kit.h"

namespace kestrova::art {

constexpr Argb kBulletinStock = 0xFFD3D0C0;
constexpr Argb kBulletinPrint = 0xFF37342F;

/// A page of the bulletin with its heading in a band across the top. Rows 22 to 165 are free.
Canvas bulletinPage(std::string_view heading);

}  // namespace kestrova::art
