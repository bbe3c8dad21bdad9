/*
 * Cuts up, joins, quotes and formats text, and encodes it for URLs. The scanning functions share
 * one scheme: the view they take is a cursor that they shorten from the front, copying out each
 * piece as they pass it. Where a width is counted in characters, as in `padLeft` and
 * `ellipsizeCenter`, the work goes through `length` and `substr`; the rest handles bytes. Results
 * are new strings, except that `trimView` and `stripTrailingNuls` return views, which last only as
 * long as the caller's text.
 */
#include "app/StringUtil.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "app/Num.h"

namespace kestrova::StringUtil {
namespace {

constexpr size_t npos = std::string_view::npos;

std::string_view trimFront(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    return text;
}

/// Where the quoted text that opens `text` closes; npos when it does not open with one, or never closes.
size_t findClosingQuote(std::string_view text) {
    if (!text.starts_with('"')) return npos;
    for (size_t i = 1; i < text.size(); ++i) {
        if (text[i] == '"') return i;
        // Steps over the escaped character, so `"a\"b"` closes at index 5, not 3. The backslash
        // itself stays in the token that `splitQuoted` cuts out.
        if (text[i] == '\\') ++i;
    }
    return npos;
}

bool isUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::string trim(std::string_view text) {
    return std::string(trimView(text));
}

std::string_view trimView(std::string_view text) {
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return trimFront(text);
}

std::string_view stripTrailingNuls(std::string_view text) {
    while (text.ends_with('\0')) text.remove_suffix(1);
    return text;
}

std::vector<std::string> split(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> parts;
    // An empty delimiter is found at 0 every time, so the loop below would never advance. Here the
    // empty text gives no parts at all.
    if (delimiter.empty()) {
        for (char32_t code : utf8ToUtf32(text)) appendCodePoint(parts.emplace_back(), code);
        return parts;
    }
    for (size_t found; (found = text.find(delimiter)) != npos; text.remove_prefix(found + delimiter.size())) {
        parts.emplace_back(text.substr(0, found));
    }
    // The rest after the last delimiter is a part even when it is empty: "a," gives "a" and "".
    parts.emplace_back(text);
    return parts;
}

std::vector<std::string> splitAndTrim(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> parts;
    for (const std::string& part : split(text, delimiter)) {
        if (const std::string_view trimmed = trimView(part); !trimmed.empty()) parts.emplace_back(trimmed);
    }
    return parts;
}

std::string join(std::span<const std::string> parts, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += separator;
        text += parts[i];
    }
    return text;
}

std::string replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search goes on behind each match and never looks at inserted text, so replacing "aa" by
    // "a" in "aaa" gives "aa". Without the test of `from`, an empty one would match at 0 forever.
    for (size_t found; !from.empty() && (found = text.find(from)) != npos; text.remove_prefix(found + from.size())) {
        result += text.substr(0, found);
        result += to;
    }
    result += text;
    return result;
}

std::string padLeft(std::string_view text, int width, char fill) {
    // Counts characters rather than bytes, so "é" padded to 3 gets two fill characters. A text
    // that is already wider is returned whole.
    const int count = length(text);
    return std::string(width > count ? width - count : 0, fill).append(text);
}

std::string quote(std::string_view text) {
    return text.empty() || contains(text, " ") ? fmt::format("\"{}\"", text) : std::string(text);
}

std::string unquote(std::string_view text) {
    // The `starts_with` tests come first because `front` and `back` need a non-empty text. A lone
    // quote matches itself and gives the empty text.
    const bool quoted = (text.starts_with('"') || text.starts_with('\'')) && text.front() == text.back();
    if (!quoted) return std::string(text);
    return text.size() < 2 ? std::string() : std::string(text.substr(1, text.size() - 2));
}

std::string joinQuoted(std::span<const std::string> tokens, std::string_view separator, int start) {
    std::vector<std::string> quoted;
    for (size_t i = std::max(start, 0); i < tokens.size(); ++i) quoted.push_back(quote(tokens[i]));
    return join(quoted, separator);
}

std::vector<std::string> splitQuoted(std::string_view text) {
    std::vector<std::string> tokens;
    text = trimFront(text);
    // Taken out first, or a later quote could close this one and swallow the words between. `"
    // hello there` gives `"`, `hello` and `there`.
    if (text.size() >= 2 && text[0] == '"' && isSpace(text[1])) {
        tokens.emplace_back("\"");
        text.remove_prefix(1);
    }
    while (!(text = trimFront(text)).empty()) {
        // A closed pair gives a token even when nothing is inside, and the next token may follow
        // without a space.
        if (const size_t closing = findClosingQuote(text); closing != npos) {
            tokens.emplace_back(text.substr(1, closing - 1));
            text.remove_prefix(closing + 1);
        } else {
            // A quote that never closes is an ordinary character here: `"abc def` gives `"abc` and
            // `def`. The text starts with a non-space, so each pass consumes something.
            tokens.emplace_back(text.begin(), std::ranges::find_if(text, isSpace));
            text.remove_prefix(tokens.back().size());
        }
    }
    return tokens;
}

int compareStrings(std::string_view a, std::string_view b) {
    // `compare` may return any negative or positive number. It compares bytes as unsigned, which
    // for UTF-8 is also code point order.
    return Num::iclamp(a.compare(b), -1, 1);
}

std::string formatTime(double seconds) {
    // Fractions are dropped: 3725.9 becomes 3725, thus 1 hour, 62 % 60 = 2 minutes and 5 seconds,
    // "01:02:05". Hours are not wrapped into days.
    const int whole = Num::floorToInt(seconds);
    const std::string text = fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
    return whole / 3600 == 0 ? text : fmt::format("{:02}:{}", whole / 3600, text);
}

std::string formatNumber(double num, int totalWidth, int fractionWidth) {
    const double whole = std::trunc(std::abs(num));
    std::string text = fmt::format("{:.0f}", whole);
    // Works from the right, so an insertion does not shift the places still to come: "1234567"
    // gets commas at 4 and then at 1. Stopping at 0 keeps a comma from leading "123".
    for (int at = static_cast<int>(text.size()) - 3; at > 0; at -= 3) text.insert(at, ",");

    const double fraction = std::trunc((std::abs(num) - whole) * std::pow(10, fractionWidth));
    // The padding restores zeros lost in the number: 0.0625 with two places gives 6, written
    // ".06".
    if (fraction > 0) text += "." + padLeft(fmt::format("{:.0f}", fraction), fractionWidth, '0');
    return padLeft(num < 0 ? "-" + text : text, totalWidth);
}

std::string ellipsizeCenter(std::string_view text, int width) {
    const int count = length(text);
    if (count < width) return std::string(text);
    // The dots take three characters and the head gets the odd one: width 10 keeps 7, 4 in front
    // and 3 behind. Below a width of 3 only the dots remain.
    const int kept = std::max(width, 3) - 3;
    const int tail = kept / 2;
    return substr(text, 0, kept - tail) + "..." + substr(text, count - tail);
}

std::string urlEncode(std::string_view text) {
    std::string result;
    for (char c : text) {
        if (isUnreserved(c)) {
            result += c;
        } else {
            // Without the cast, a byte from 0x80 on could be formatted as a negative number where
            // `char` is signed. "é" becomes "%C3%A9".
            result += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return result;
}

std::string urlDecode(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        unsigned char byte = 0;
        // Both digits must be consumed: in "%4G" parsing stops after the 4, so the "%" is copied
        // alone and "4G" follows as plain text. A "+" stays a plus.
        const bool escape = text.size() >= 3 && text[0] == '%' &&
                            std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        result += escape ? static_cast<char>(byte) : text[0];
        text.remove_prefix(escape ? 3 : 1);
    }
    return result;
}

}  // namespace kestrova::StringUtil
