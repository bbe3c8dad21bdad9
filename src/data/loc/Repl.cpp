/*
 * Fills placeholders by replacing them in a copy of the text, one value after another. Each pass
 * works on the result of the last, so a placeholder inside a value can be filled by a later value.
 */
#include "data/loc/Repl.h"

#include "app/StringUtil.h"

namespace kestrova {

std::string Repl::get(const Value& replace0, const std::optional<Value>& replace1,
                      const std::optional<Value>& replace2) const {
    std::string text = StringUtil::replace(text_, "$0", replace0.text);
    if (replace1) text = StringUtil::replace(text, "$1", replace1->text);
    if (replace2) text = StringUtil::replace(text, "$2", replace2->text);
    return text;
}

std::string Repl::getListed(const std::vector<std::string>& values) const {
    std::string text(text_);
    for (std::size_t i = 0; i < values.size(); ++i)
        text = StringUtil::replace(text, "$" + std::to_string(i), values[i]);
    return text;
}

std::string Repl::getNamed(const Named& values) const {
    std::string text(text_);
    // A name that begins another must come after it: with "day" first, a value of 3 turns "$days"
    // into "3s".
    for (const auto& [name, value] : values) text = StringUtil::replace(text, "$" + name, value.text);
    return text;
}

}  // namespace kestrova
