/*
 * Hands text to the MD5 and zlib libraries with its explicit length, so zero bytes count like any
 * others.
 */
#include "app/Digest.h"

#include <fmt/format.h>
#include <md5.h>
#include <zlib.h>

namespace kestrova::Digest {

std::array<uint8_t, 16> md5(std::string_view bytes) {
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    std::array<uint8_t, 16> digest{};
    MD5Final(digest.data(), &context);
    return digest;
}

std::string md5Hex(std::string_view bytes) {
    // Two digits per byte keep the leading zero, as in 0a for 10, and so the fixed length.
    return fmt::format("{:02x}", fmt::join(md5(bytes), ""));
}

uint32_t crc32(std::string_view bytes) {
    return static_cast<uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

}  // namespace kestrova::Digest
