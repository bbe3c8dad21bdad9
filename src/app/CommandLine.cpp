/*
 * Goes through the words once, from left to right, storing the options that take a value and
 * setting switches through a table of member pointers.
 */
#include "app/CommandLine.h"

#include <string_view>
#include <utility>

#include "app/StringUtil.h"

namespace kestrova {
namespace {

constexpr std::pair<std::string_view, bool CommandLine::*> kSwitches[] = {
    {"nosteam", &CommandLine::nosteam}, {"trace", &CommandLine::trace}, {"nosync", &CommandLine::nosync},
    {"fps", &CommandLine::fps},         {"expo", &CommandLine::expo},   {"stretch", &CommandLine::stretch},
};

}  // namespace

CommandLine CommandLine::fromArgs(const std::vector<std::string>& args) {
    CommandLine line;
    line.description = StringUtil::join(args, " ");
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        const bool hasValue = i + 1 < args.size();
        // The increment uses up the value, so it is not read as an option itself: "savedir fps"
        // names a folder and leaves fps off. As the last word, savedir has no effect.
        if (word == "savedir" && hasValue) line.savedir = StringUtil::unquote(StringUtil::trimView(args[++i]));
        if (word == "soak" && hasValue) line.soak = args[++i];
        for (const auto& [name, flag] : kSwitches) {
            if (word == name) line.*flag = true;
        }
    }
    return line;
}

}  // namespace kestrova
