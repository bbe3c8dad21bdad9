#pragma once

#include <filesystem>

#include "sound/Signal.h"

namespace kestrova::sound {

/// Writes Ogg Vorbis when the name ends in ".ogg", else 16-bit WAV. The same signal always gives the same bytes.
/// Throws when the file cannot be written.
void writeClip(const std::filesystem::path& file, const Signal& signal);

/// Reads back what writeClip() wrote.
Signal readClip(const std::filesystem::path& file);

}  // namespace kestrova::sound
