#pragma once

#include <string>

#include "app/plat/PlatformKind.h"
#include "data/Db.h"

namespace kestrova {

/// The game's own content as that device shows it in that language; its registry is `db.res`. Each is loaded on first
/// use and then shared by all the tests of the program.
const Db& testDb(PlatformKind kind = PlatformKind::DESKTOP, const std::string& languageCode = "en");

}  // namespace kestrova
