#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kestrova {

class TravelerName;

/// The value of a fact. Only `text` is compared, tested by conditions and saved.
struct FactValue {
    /// Empty when the fact is not set.
    std::string text;
    /// For name facts, the name that the text was made from, so that a copy can be formatted anew.
    std::shared_ptr<const TravelerName> name;
    /// For date facts, the day number that the text shows.
    double date = 0;
    /// What the paper shows in the player's language.
    std::string localizedText;

    FactValue() = default;
    explicit FactValue(std::string text, std::shared_ptr<const TravelerName> name = nullptr, double date = 0);

    /// Without a localized text the value shows its own text.
    static FactValue makeText(std::string text, std::optional<std::string> localizedText = std::nullopt);
    static FactValue makeInt(int value);
    static FactValue makeFloat(double value);
    static FactValue makeName(std::string text, const TravelerName& name);
    static FactValue makeDate(std::string text, double date);
    static FactValue makeStringArray(std::span<const std::string> items, std::string_view separator = ";");

    bool isSet() const { return !text.empty(); }
};

/// One piece of information that the rules compare, show or remember. Its path is a paper id and a fact id joined by
/// "/"; the fact id may hold further slashes.
struct Fact {
    std::string path;
    FactValue value;

    /// The text before the first "/", or the whole path. The result views the argument.
    static std::string_view getPaperId(std::string_view path);
    /// The text after the first "/", or nothing. The result views the argument.
    static std::string_view getFactId(std::string_view path);
    /// Leaves the "/" out when either side is empty.
    static std::string join(std::string_view paperId, std::string_view factId);

    std::string toString() const;
};

/// Reads the text of a fact as an integer: leading blanks, a sign, then decimal digits or "0x" and hexadecimal ones,
/// up to the first other character. No digits, a blank after a digit, or an overflow give no number.
std::optional<int> readFactInt(std::string_view text);

}  // namespace kestrova
