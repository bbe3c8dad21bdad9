#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// Checksums of a text's bytes.
namespace kestrova::Digest {

std::array<uint8_t, 16> md5(std::string_view bytes);
/// 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view bytes);
/// The checksum of zip and PNG.
uint32_t crc32(std::string_view bytes);

}  // namespace kestrova::Digest
