#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestrova {

/// A text with placeholders. It only views the text, so use it at once: `lang.repl("id").get(3, name)`.
/// Placeholders are filled one after another, and one without a value stays as written.
class Repl {
public:
    /// A text or a whole number.
    struct Value {
        Value(std::string value) : text(std::move(value)) {}
        Value(std::string_view value) : text(value) {}
        Value(const char* value) : text(value) {}
        Value(int value) : text(std::to_string(value)) {}

        std::string text;
    };
    using Named = std::vector<std::pair<std::string, Value>>;

    explicit Repl(std::string_view text) : text_(text) {}

    /// Fills `$0`, `$1` and `$2`.
    std::string get(const Value& replace0, const std::optional<Value>& replace1 = {},
                    const std::optional<Value>& replace2 = {}) const;
    /// Fills `$0`, `$1`... from a list. `$1` goes before `$10` is looked at.
    std::string getListed(const std::vector<std::string>& values) const;
    /// Fills `$name` for each name in turn: `getNamed({{"day", 3}, {"month", month}})`.
    std::string getNamed(const Named& values) const;

private:
    std::string_view text_;
};

}  // namespace kestrova
