#pragma once

#include <string_view>

namespace kestrova {

/// The shape of the canvas, on which every scene branches: desktop, tablet and phone, in this order.
enum class Shape { LANDSCAPE, PORTRAIT_WIDE, PORTRAIT_THIN };

constexpr std::string_view toString(Shape shape) {
    constexpr std::string_view kNames[] = {"LANDSCAPE", "PORTRAIT_WIDE", "PORTRAIT_THIN"};
    return kNames[static_cast<int>(shape)];
}

}  // namespace kestrova
