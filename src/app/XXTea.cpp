/*
 * Encrypts and decrypts with the XXTEA block cipher under a key derived by MD5. The in-place
 * functions treat the bytes as little-endian words and keep the size, whereas the string functions
 * use big-endian words written as hexadecimal, so one form cannot read the other's output. Both
 * end in `btea_encode` and `btea_decode`, which must mirror each other exactly.
 */
#include "app/XXTea.h"

#include <bit>
#include <charconv>
#include <cstring>
#include <vector>

#include <fmt/format.h>

#include "app/Digest.h"

namespace kestrova::XXTea {
namespace {

constexpr size_t kWordBytes = 4;
constexpr size_t kWordDigits = 8;

uint32_t roundsFor(size_t wordCount) {
    // Short data gets more rounds: 2 words give 32, more than 52 words give 6. The count must not
    // be 0; callers return early below 2 words.
    return static_cast<uint32_t>(6 + 52 / wordCount);
}

uint32_t mix(uint32_t y, uint32_t z, uint32_t sum, size_t p, const Key& k) {
    const uint32_t e = (sum >> 2) & 3;
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

uint32_t bigEndianWord(const auto* bytes) {
    uint32_t word = 0;
    // The cast keeps a negative `char` from setting the higher bits.
    for (size_t i = 0; i < kWordBytes; ++i) word = word << 8 | static_cast<uint8_t>(bytes[i]);
    return word;
}

/// 0 unless every character is a hexadecimal digit.
uint32_t parseWord(std::string_view digits) {
    const char* end = digits.data() + digits.size();
    uint32_t word = 0;
    // A partly parsed number is discarded as well.
    return std::from_chars(digits.data(), end, word, 16).ptr == end ? word : 0;
}

void transformBytes(void* bytes, size_t size, std::string_view key, void (*cipher)(std::span<uint32_t>, const Key&)) {
    static_assert(std::endian::native == std::endian::little);
    // Rounds down: of 10 bytes, 8 form two words and the last 2 stay as they are, in both
    // directions.
    std::vector<uint32_t> words(size / kWordBytes);
    if (words.empty()) return;
    std::memcpy(words.data(), bytes, words.size() * kWordBytes);
    cipher(words, toKeyArray(key));
    std::memcpy(bytes, words.data(), words.size() * kWordBytes);
}

}  // namespace

Key toKeyArray(std::string_view key) {
    const auto digest = Digest::md5(key);
    Key words{};
    // The 16 digest bytes fill four words, whatever the length of the key.
    for (size_t i = 0; i < words.size(); ++i) words[i] = bigEndianWord(&digest[i * kWordBytes]);
    return words;
}

void btea_encode(std::span<uint32_t> v, const Key& k) {
    const size_t n = v.size();
    if (n < 2) return;
    uint32_t z = v[n - 1];
    for (uint32_t round = 1; round <= roundsFor(n); ++round) {
        // `z` carries the word just changed into the next one, and the last word wraps round to
        // the first, already changed in this round.
        for (size_t p = 0; p < n; ++p) z = v[p] += mix(v[p + 1 < n ? p + 1 : 0], z, round * DELTA, p, k);
    }
}

void btea_decode(std::span<uint32_t> v, const Key& k) {
    const size_t n = v.size();
    if (n < 2) return;
    uint32_t y = v[0];
    for (uint32_t round = roundsFor(n); round > 0; --round) {
        // Undoes the words from last to first and the rounds from highest to lowest, so each `mix`
        // sees the same neighbours and sum as when encoding.
        for (size_t p = n; p-- > 0;) y = v[p] -= mix(y, v[p > 0 ? p - 1 : n - 1], round * DELTA, p, k);
    }
}

void encryptInPlace(std::span<uint8_t> bytes, std::string_view key) {
    transformBytes(bytes.data(), bytes.size(), key, btea_encode);
}

void decryptInPlace(std::span<uint8_t> bytes, std::string_view key) {
    transformBytes(bytes.data(), bytes.size(), key, btea_decode);
}

void encryptInPlace(std::string& bytes, std::string_view key) {
    transformBytes(bytes.data(), bytes.size(), key, btea_encode);
}

void decryptInPlace(std::string& bytes, std::string_view key) {
    transformBytes(bytes.data(), bytes.size(), key, btea_decode);
}

std::string encryptString(std::string_view data, std::string_view key) {
    // Rounds up, and `resize` fills the gap with NULs: 5 bytes become 2 words and 16 digits.
    std::vector<uint32_t> words((data.size() + kWordBytes - 1) / kWordBytes);
    std::string padded(data);
    padded.resize(words.size() * kWordBytes);
    for (size_t i = 0; i < words.size(); ++i) words[i] = bigEndianWord(&padded[i * kWordBytes]);
    btea_encode(words, toKeyArray(key));
    // The fixed eight digits per word let `decryptString` cut the text without separators.
    return fmt::format("{:08X}", fmt::join(words, ""));
}

std::string decryptString(std::string_view data, std::string_view key) {
    std::vector<uint32_t> words;
    for (size_t at = 0; at < data.size(); at += kWordDigits) words.push_back(parseWord(data.substr(at, kWordDigits)));
    btea_decode(words, toKeyArray(key));

    std::string text;
    for (uint32_t word : words) {
        // Highest byte first, the reverse of `bigEndianWord`. Padding NULs stay in the result.
        for (int shift : {24, 16, 8, 0}) text += static_cast<char>(word >> shift);
    }
    return text;
}

}  // namespace kestrova::XXTea
