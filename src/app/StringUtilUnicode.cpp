/*
 * Decodes and encodes UTF-8 and maps letters between cases. Everything that walks through a text
 * does so with `nextCodePoint`, so counting, cutting and converting agree on what a character is,
 * malformed bytes included. Code points are turned back into bytes by `appendCodePoint`, which
 * never writes an invalid one. The case functions decode, look each code up in one table of
 * capitals, and encode again.
 */
#include <algorithm>
#include <iterator>

#include <utf8.h>

#include "app/StringUtil.h"

namespace kestrova::StringUtil {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr size_t kMaxSequenceLength = 4;

/// Every `stride`th code from `first` to `last` is a capital, whose small letter lies `offset` further on.
struct CaseRange {
    int first;
    int last;
    int stride;
    // May be negative: 0x178 (Ÿ) maps to 0xFF (ÿ) with -121.
    int offset;

    // The stride tells capitals from the small letters between them: 0x100 is a capital in the
    // range with stride 2, 0x101 is not.
    bool hasCapital(int code) const { return code >= first && code <= last && (code - first) % stride == 0; }
};

// `toLower` reads the table forwards and `toUpper` backwards, so a code must not be a capital in
// two ranges. Codes in the gaps keep their case, such as 0xD7, the multiplication sign.
constexpr CaseRange kCaseRanges[] = {
    // Latin
    {0xC0, 0xD6, 1, 32},
    {0xD8, 0xDE, 1, 32},
    {0x100, 0x12E, 2, 1},
    {0x132, 0x136, 2, 1},
    {0x139, 0x147, 2, 1},
    {0x14A, 0x176, 2, 1},
    {0x178, 0x178, 1, -121},
    {0x179, 0x17D, 2, 1},
    {0x1A0, 0x1A4, 2, 1},
    {0x1AF, 0x1AF, 1, 1},
    {0x1CD, 0x1DB, 2, 1},
    {0x1DE, 0x1EE, 2, 1},
    {0x1F8, 0x21E, 2, 1},
    {0x222, 0x232, 2, 1},
    {0x1E00, 0x1E94, 2, 1},
    {0x1EA0, 0x1EFE, 2, 1},
    {0xFF21, 0xFF3A, 1, 32},
    // Greek
    {0x386, 0x386, 1, 38},
    {0x388, 0x38A, 1, 37},
    {0x38C, 0x38C, 1, 64},
    {0x38E, 0x38F, 1, 63},
    {0x391, 0x3A1, 1, 32},
    {0x3A3, 0x3AB, 1, 32},
    // Cyrillic
    {0x400, 0x40F, 1, 80},
    {0x410, 0x42F, 1, 32},
    {0x460, 0x480, 2, 1},
    {0x48A, 0x4BE, 2, 1},
    {0x4C1, 0x4CD, 2, 1},
    {0x4D0, 0x52E, 2, 1},
    // Armenian
    {0x531, 0x556, 1, 48},
};

template <class Map>
std::string mapCodePoints(std::string_view text, Map map) {
    std::string result;
    result.reserve(text.size());
    // `nextCodePoint` moves `pos`. The map is called once per character in text order, which
    // `toPronounCase` relies on.
    for (size_t pos = 0; pos < text.size();) appendCodePoint(result, map(nextCodePoint(text, pos)));
    return result;
}

size_t skipCodePoints(std::string_view text, size_t pos, int count) {
    // Stops at the end of the text, and does nothing for a count of 0 or less; `substr` thereby
    // treats a negative start as 0.
    for (; count > 0 && pos < text.size(); --count) nextCodePoint(text, pos);
    return pos;
}

}  // namespace

char32_t nextCodePoint(std::string_view text, size_t& pos) {
    const char* at = text.data() + pos;
    if (static_cast<unsigned char>(*at) < 0x80) return static_cast<char32_t>(text[pos++]);

    // Only an error at the very first byte matters. The window may cut a following character in
    // two, but that is reported further on.
    if (utf8::find_invalid(at, at + std::min(kMaxSequenceLength, text.size() - pos)) == at) {
        // Skips a single byte so that decoding picks up again at the next good one: E2 82 61 gives
        // two replacements and then "a".
        ++pos;
        return kReplacement;
    }
    // The unchecked read stays inside the text because the test above has found a whole sequence
    // here.
    const char32_t code = utf8::unchecked::next(at);
    pos = at - text.data();
    return code;
}

void appendCodePoint(std::string& text, char32_t code) {
    // Surrogates and codes above 0x10FFFF have no UTF-8 form, and the unchecked append does not
    // test for them.
    const bool valid = code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    utf8::unchecked::append(valid ? code : kReplacement, std::back_inserter(text));
}

std::u32string utf8ToUtf32(std::string_view text) {
    std::u32string codes;
    codes.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) codes += nextCodePoint(text, pos);
    return codes;
}

std::string utf32ToUtf8(std::u32string_view codes) {
    std::string text;
    for (char32_t code : codes) appendCodePoint(text, code);
    return text;
}

int length(std::string_view text) {
    int count = 0;
    for (size_t pos = 0; pos < text.size(); ++count) nextCodePoint(text, pos);
    return count;
}

std::string substr(std::string_view text, int start, int count) {
    const size_t from = skipCodePoints(text, 0, start);
    const size_t to = count < 0 ? text.size() : skipCodePoints(text, from, count);
    // Both ends are byte offsets between characters: character 1 of "añb" is bytes 1 to 3. The
    // bytes are copied as they are, without replacing malformed ones.
    return std::string(text.substr(from, to - from));
}

char32_t toUpper(char32_t code) {
    if (code < 0x80) return code >= 'a' && code <= 'z' ? code - 'a' + 'A' : code;
    // Final sigma shares its capital with σ, which the table cannot express. `toLower` gives σ, so
    // ς does not survive a round trip.
    if (code == U'ς') return U'Σ';
    for (const CaseRange& range : kCaseRanges) {
        // Takes the offset off and asks whether a capital is there: 0xF7, the division sign, leads
        // to 0xD7, which is in no range, and stays unchanged.
        if (range.hasCapital(static_cast<int>(code - range.offset))) return code - range.offset;
    }
    return code;
}

char32_t toLower(char32_t code) {
    if (code < 0x80) return code >= 'A' && code <= 'Z' ? code - 'A' + 'a' : code;
    for (const CaseRange& range : kCaseRanges) {
        if (range.hasCapital(static_cast<int>(code))) return code + range.offset;
    }
    return code;
}

std::string toUpper(std::string_view text) {
    return mapCodePoints(text, [](char32_t code) { return toUpper(code); });
}

std::string toLower(std::string_view text) {
    return mapCodePoints(text, [](char32_t code) { return toLower(code); });
}

std::string toPronounCase(std::string_view text) {
    bool startsWord = true;
    return mapCodePoints(text, [&](char32_t code) {
        // Other characters keep their case: "ivan PETROV" becomes "Ivan PETROV".
        const char32_t mapped = startsWord ? toUpper(code) : code;
        startsWord = code == ' ';
        return mapped;
    });
}

}  // namespace kestrova::StringUtil
