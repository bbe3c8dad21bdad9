/*
 * Loads replacements by code point and applies them to a text one code point at a time.
 */
#include "data/loc/Uppercaser.h"

#include "app/Num.h"
#include "app/StringUtil.h"
#include "data/Res.h"

namespace kestrova {

Uppercaser::Uppercaser(const Res& res) : Uppercaser(res.getText("assets/data/UpperCase.txt")) {}

Uppercaser::Uppercaser(std::string_view table) {
    for (const std::string& line : StringUtil::split(table, "\n")) {
        const auto parts = StringUtil::split(line, " ");
        // A line "223 SS" maps one letter to two, which is why replacements are strings. For a
        // repeated code point the last line wins.
        if (parts.size() == 2) caseMap_[static_cast<char32_t>(Num::parseInt(parts[0]))] = parts[1];
    }
}

std::string Uppercaser::toUpperCaseU(std::string_view text) const {
    std::string result;
    for (const char32_t code : StringUtil::utf8ToUtf32(text)) {
        if (const auto mapped = caseMap_.find(code); mapped != caseMap_.end()) {
            result += mapped->second;
        } else {
            StringUtil::appendCodePoint(result, code);
        }
    }
    return result;
}

}  // namespace kestrova
