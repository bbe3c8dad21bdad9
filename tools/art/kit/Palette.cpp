/*
 * Blends two colours channel by channel, alpha included; adding 0.5 before the cast rounds to the
 * nearest value, so halfway from 0x00 to 0xFF gives 128.
 */
#include "kit/Palette.h"

#include <algorithm>

namespace kestrova::art {

Argb mix(Argb from, Argb to, double amount) {
    const double share = std::clamp(amount, 0.0, 1.0);
    Argb mixed = 0;
    for (int shift : {0, 8, 16, 24}) {
        const double channel = (from >> shift & 0xFF) * (1 - share) + (to >> shift & 0xFF) * share;
        mixed |= static_cast<Argb>(channel + 0.5) << shift;
    }
    return mixed;
}

}  // namespace kestrova::art
