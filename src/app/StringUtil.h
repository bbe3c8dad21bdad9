#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Text helpers. All text is UTF-8, "characters" are code points, and nothing depends on the locale.
namespace kestrova::StringUtil {

/// Blank, tab, line feed, vertical tab, form feed or carriage return.
constexpr bool isSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
constexpr bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string trim(std::string_view text);
/// As `trim`, as a view into `text`.
std::string_view trimView(std::string_view text);
/// A view of `text` without the NUL characters that the cipher pads it with.
std::string_view stripTrailingNuls(std::string_view text);

/// Keeps empty parts, so the empty text gives one. An empty delimiter splits into characters.
std::vector<std::string> split(std::string_view text, std::string_view delimiter);
/// Trims each part and drops the empty ones.
std::vector<std::string> splitAndTrim(std::string_view text, std::string_view delimiter);
std::string join(std::span<const std::string> parts, std::string_view separator);
/// Replaces every occurrence. An empty `from` replaces nothing.
std::string replace(std::string_view text, std::string_view from, std::string_view to);
std::string padLeft(std::string_view text, int width, char fill = ' ');

/// Wraps the text in double quotes when it is empty or holds a blank. Nothing is escaped.
std::string quote(std::string_view text);
/// Removes one pair of surrounding double or single quotes.
std::string unquote(std::string_view text);
std::string joinQuoted(std::span<const std::string> tokens, std::string_view separator, int start = 0);
/// Splits into quoted texts and runs of non-space. A line that opens with a quote and a space gives a lone `"` first.
std::vector<std::string> splitQuoted(std::string_view text);

/// Malformed bytes read as U+FFFD.
std::u32string utf8ToUtf32(std::string_view text);
std::string utf32ToUtf8(std::u32string_view codes);
/// Decodes the character at byte `pos`, which must lie inside the text, and moves `pos` past it.
char32_t nextCodePoint(std::string_view text, size_t& pos);
void appendCodePoint(std::string& text, char32_t code);
/// The number of characters.
int length(std::string_view text);
/// Up to `count` characters from character `start`; a negative count takes the rest.
std::string substr(std::string_view text, int start, int count = -1);

/// One-to-one case maps for Latin, Greek, Cyrillic and Armenian letters.
char32_t toUpper(char32_t code);
char32_t toLower(char32_t code);
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);
/// Upper-cases the first character and each one after a blank.
std::string toPronounCase(std::string_view text);
/// -1, 0 or 1 by code point order.
int compareStrings(std::string_view a, std::string_view b);

/// "01:05", or "01:02:05" from an hour on.
std::string formatTime(double seconds);
/// "1,234,567.50": the fraction is truncated, and left out when it is zero.
std::string formatNumber(double num, int totalWidth, int fractionWidth = 2);
/// Replaces the middle by "..." to make `width` characters, unless the text is shorter than that.
std::string ellipsizeCenter(std::string_view text, int width);

/// URI percent-encoding of every byte but letters, digits and "-._~".
std::string urlEncode(std::string_view text);
/// A "%" without two hexadecimal digits stays as it is.
std::string urlDecode(std::string_view text);

}  // namespace kestrova::StringUtil
