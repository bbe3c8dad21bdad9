/*
 * Small helpers that turn the attributes of paper elements into points and colours, and the folder
 * that image names are relative to.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "app/Geometry.h"
#include "app/Xml.h"

/// How Papers.xml writes its values.
namespace kestrova::PaperXml {

inline constexpr char kImageFolder[] = "assets/papers/";

inline std::optional<Point> optionalPoint(const Xml& element, std::string_view attribute) {
    const std::string* text = element.find(attribute);
    return text ? std::optional(Point::parse(*text)) : std::nullopt;
}

/// Always opaque.
inline std::uint32_t color(const Xml& element, std::string_view attribute) {
    // The alpha bits are always set, so 0x123456 becomes 0xFF123456.
    return static_cast<std::uint32_t>(element.attInt(attribute)) | 0xFF000000;
}

}  // namespace kestrova::PaperXml
