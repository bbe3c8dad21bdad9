#pragma once

#include <string_view>

#include "sound/Foley.h"
#include "sound/Signal.h"

namespace kestrova::sound {

/// Plays one note. The result may ring on beyond the note's length.
using Instrument = Signal (*)(Foley& foley, double pitch, double seconds);

/// Throws for a name that is none of: reed, flute, strings, dulcimer, bass, chime, drum, brush.
Instrument findInstrument(std::string_view name);

}  // namespace kestrova::sound
