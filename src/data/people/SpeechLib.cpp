/*
 * Loads the responses into a map by id and turns a raw script line into the text of a speech
 * bubble. Each top-level node becomes a Response, and its child nodes become the lines to choose
 * from. Speech works in a fixed order: speaker mark, alternatives, pause mark, and then the gender
 * spans, for which it calls SpeechLib.
 */
#include "data/people/SpeechLib.h"

#include "app/ArrayUtil.h"
#include "app/StringUtil.h"
#include "data/Res.h"
#include "data/formats/TabParser.h"

namespace kestrova {
namespace {

// The optional fields are recognised only in this order. The params "=yes", "?x" and "Hello" give
// when "yes", expression "x" and text "Hello"; if "?x" came first, "=yes" would stay in the text.
Response::Say readSay(const Node& line) {
    Response::Say say;
    std::size_t next = 0;
    if (line.param(next).starts_with('=')) say.when = line.param(next++).substr(1);
    if (line.param(next).starts_with('?')) say.expression = line.param(next++).substr(1);
    say.text = line.joinParams(next);
    return say;
}

/// A span ends at the nearest closing mark on its own line. An opening mark without one stays as written.
void resolveSpans(std::string& text, std::string_view open, std::string_view close, bool keepInside) {
    for (auto start = text.find(open); start != text.npos; start = text.find(open, start)) {
        const auto inside = start + open.size();
        const auto end = text.find(close, inside);
        // Without a newline ahead, find() gives npos, which is not less than `end`, so the span is
        // accepted.
        if (end == text.npos || text.find('\n', inside) < end) {
            start = inside;
            continue;
        }
        const std::string kept = keepInside ? text.substr(inside, end - inside) : "";
        text.replace(start, end + close.size() - start, kept);
        // The search goes on behind the kept text: "[m]He[/m] left" becomes "He left" and start
        // moves from 0 to 2. A further opening mark inside the kept part is therefore not
        // resolved.
        start += kept.size();
    }
}

}  // namespace

Response::Response(const Node& node) : id(node.param(0)), factPath(node.param(1)) {
    for (const Node& line : node.nodes) says.push_back(readSay(line));
}

Speech::Speech(Rand& rand, std::string_view line, std::string factPath, bool fromInspector, bool male)
    : factPath(std::move(factPath)), fromInspector(fromInspector || line.starts_with('@')) {
    if (line.starts_with('@')) line.remove_prefix(1);
    text = line;
    // The draw comes before the test for "~", so an alternative can carry its own pause:
    // "Wait;Go~" pauses only when "Go~" is drawn. Without a ";" the generator is not used.
    if (StringUtil::contains(line, ";")) {
        text = ArrayUtil::getRandomItem(StringUtil::splitAndTrim(line, ";"), rand).value_or("");
    }
    pauseAfter = text.ends_with('~');
    if (pauseAfter) text.pop_back();
    // Only MALE or FEMALE is passed here, so closed "[x]" spans are dropped from a speech.
    text = SpeechLib::applyGenderSwitches(text, male ? Gender::MALE : Gender::FEMALE);
}

SpeechLib::SpeechLib(const Res& res) {
    const TabParser parser = res.getTabParser("assets/data/Speeches.txt");
    // When an id occurs twice, the later response replaces the earlier one.
    for (const Node& node : parser.root.nodes) responses_.insert_or_assign(node.param(0), Response(node));
}

const Response* SpeechLib::getResponse(std::string_view responseId) const {
    const auto found = responses_.find(responseId);
    return found == responses_.end() ? nullptr : &found->second;
}

std::string SpeechLib::applyGenderSwitches(std::string_view text, Gender gender) {
    std::string result(text);
    resolveSpans(result, "[m]", "[/m]", gender == Gender::MALE);
    resolveSpans(result, "[f]", "[/f]", gender == Gender::FEMALE);
    resolveSpans(result, "[x]", "[/x]", gender == Gender::MIXED);
    return result;
}

}  // namespace kestrova
