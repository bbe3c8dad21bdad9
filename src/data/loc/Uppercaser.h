#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace kestrova {

class Res;

/// Turns text into capitals by the table in UpperCase.txt, so that a language pack can bring its own rules.
class Uppercaser {
public:
    explicit Uppercaser(const Res& res);
    /// Each line of `table` is a decimal code point, one blank and its replacement. Other lines are ignored.
    explicit Uppercaser(std::string_view table);

    /// Letters that the table does not list stay as they are.
    std::string toUpperCaseU(std::string_view text) const;

private:
    std::unordered_map<char32_t, std::string> caseMap_;
};

}  // namespace kestrova
