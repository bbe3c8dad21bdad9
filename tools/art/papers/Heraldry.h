#pragma once

#include <array>
#include <string_view>

#include "kit/Kit.h"

namespace kestrova::art {

/// How a nation shows itself on passports, seals and the map.
struct Arms {
    std::string_view nation;  ///< Its id in the game's data.
    Argb colour;
    std::string_view grid;  ///< Its device, 17 pixels square.

    /// The device with its middle at (x, y).
    Shape device(int x, int y, int scale = 1) const;
};

/// The seven river nations, in the order of the rule book.
const std::array<Arms, 7>& riverNations();
const Arms& armsOf(std::string_view nation);

/// The ministries' signs, about 16 pixels across, with their middles at (x, y).
Shape corvaneRoad(int x, int y);
Shape tessalyDrop(int x, int y);

}  // namespace kestrova::art
