#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/people/Gender.h"

namespace kestrova {

class Rand;
class Res;
struct Node;

/// The lines that can be said on one occasion.
struct Response {
    struct Say {
        /// The value of the response's fact that this line is for.
        std::optional<std::string> when;
        std::optional<std::string> expression;
        std::string text;
    };

    explicit Response(const Node& node);

    std::string id;
    /// The fact that chooses among the lines; empty when there is none.
    std::string factPath;
    std::vector<Say> says;
};

/// One line, ready for its speech bubble.
struct Speech {
    /// In `line` a leading "@" is the inspector speaking, ";" parts alternatives of which one is drawn, a trailing "~"
    /// asks for a pause, and gender switches are resolved.
    Speech(Rand& rand, std::string_view line, std::string factPath = {}, bool fromInspector = false, bool male = true);

    std::string text;
    std::string factPath;
    bool fromInspector = false;
    bool pauseAfter = false;
};

/// The responses of Speeches.txt.
class SpeechLib {
public:
    explicit SpeechLib(const Res& res);

    /// Null when there is no such response.
    const Response* getResponse(std::string_view responseId) const;
    const std::map<std::string, Response, std::less<>>& responses() const { return responses_; }

    /// Keeps the inside of the `[m]..[/m]`, `[f]..[/f]` or `[x]..[/x]` spans that suit `gender` and drops the others.
    static std::string applyGenderSwitches(std::string_view text, Gender gender);

private:
    std::map<std::string, Response, std::less<>> responses_;
};

}  // namespace kestrova
