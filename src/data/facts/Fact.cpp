/*
 * Builds fact values from text, numbers, names and dates, takes fact paths apart and joins them,
 * and reads integers back from text. Every factory ends in the one constructor, so a value starts
 * with its localized text equal to its text, and only makeText can put another in its place.
 */
#include "data/facts/Fact.h"

#include <utility>

#include <fmt/format.h>

#include "app/Num.h"
#include "app/StringUtil.h"
#include "data/people/TravelerName.h"

namespace kestrova {

// `this->text` is the member, already filled because it is declared before `localizedText`; the
// parameter of the same name has been moved from by then.
FactValue::FactValue(std::string text, std::shared_ptr<const TravelerName> name, double date)
    : text(std::move(text)), name(std::move(name)), date(date), localizedText(this->text) {}

FactValue FactValue::makeText(std::string text, std::optional<std::string> localizedText) {
    FactValue value(std::move(text));
    if (localizedText) value.localizedText = std::move(*localizedText);
    return value;
}

FactValue FactValue::makeInt(int value) {
    return FactValue(std::to_string(value));
}

FactValue FactValue::makeFloat(double value) {
    // The shortest digits that read back as the same number.
    return FactValue(fmt::format("{}", value));
}

FactValue FactValue::makeName(std::string text, const TravelerName& name) {
    return FactValue(std::move(text), std::make_shared<const TravelerName>(name));
}

FactValue FactValue::makeDate(std::string text, double date) {
    return FactValue(std::move(text), nullptr, date);
}

FactValue FactValue::makeStringArray(std::span<const std::string> items, std::string_view separator) {
    return FactValue(StringUtil::join(items, separator));
}

std::string_view Fact::getPaperId(std::string_view path) {
    return path.substr(0, path.find('/'));
}

std::string_view Fact::getFactId(std::string_view path) {
    const size_t slash = path.find('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
}

std::string Fact::join(std::string_view paperId, std::string_view factId) {
    std::string path(paperId);
    if (!paperId.empty() && !factId.empty()) path += '/';
    return path += factId;
}

std::string Fact::toString() const {
    return path + " = " + value.text;
}

std::optional<int> readFactInt(std::string_view text) {
    size_t end = text.find_first_not_of(' ');
    if (end == std::string_view::npos) return std::nullopt;
    if (text[end] == '+' || text[end] == '-') ++end;

    // The hexadecimal scan starts after the "0x", since the "x" would otherwise end it at once.
    const bool hex = text.substr(end).starts_with("0x") || text.substr(end).starts_with("0X");
    end = hex ? text.find_first_not_of("0123456789abcdefABCDEF", end + 2) : text.find_first_not_of("0123456789", end);
    // A blank right after the digits, or in place of them, is refused: "12 " and "- 5" give
    // nothing, while "12x" goes on to the parser.
    if (end != std::string_view::npos && text[end] == ' ') return std::nullopt;
    return Num::tryParseInt(text);
}

}  // namespace kestrova
