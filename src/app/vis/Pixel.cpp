/*
 * Writes a pixel as hexadecimal text, whole and then channel by channel.
 */
#include "app/vis/Pixel.h"

#include <fmt/format.h>

namespace kestrova::pixel {

std::string toString(Pixel p) {
    return fmt::format("{:08X} (a:{:02X} r:{:02X} g:{:02X} b:{:02X})", p, a(p), r(p), g(p), b(p));
}

}  // namespace kestrova::pixel
