#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// The XXTEA block cipher, which keeps the asset archive and the saves from casual eyes. It checks nothing: a wrong
/// key deciphers to garbage. Data of fewer than two 32-bit words is left as it is.
namespace kestrova::XXTea {

using Key = std::array<uint32_t, 4>;

inline constexpr uint32_t DELTA = 0x9E3779B9;

/// The four big-endian quarters of the text's MD5 digest.
Key toKeyArray(std::string_view key);

void btea_encode(std::span<uint32_t> v, const Key& k);
void btea_decode(std::span<uint32_t> v, const Key& k);

/// These treat the buffer as little-endian words; bytes after the last whole word stay as they are.
void encryptInPlace(std::span<uint8_t> bytes, std::string_view key);
void decryptInPlace(std::span<uint8_t> bytes, std::string_view key);
void encryptInPlace(std::string& bytes, std::string_view key);
void decryptInPlace(std::string& bytes, std::string_view key);

/// Pads the text's bytes with NULs to whole words, and gives eight hexadecimal digits for each enciphered word.
std::string encryptString(std::string_view data, std::string_view key);
/// The result still ends in the 0 to 3 NULs of the padding.
std::string decryptString(std::string_view data, std::string_view key);

}  // namespace kestrova::XXTea
