// How the environment chooses and fills in what is said.

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "app/ArrayUtil.h"
#include "app/Failure.h"
#include "app/Num.h"
#include "app/Pattern.h"
#include "app/Trace.h"
#include "data/Db.h"
#include "play/day/BoothEnv.h"
#include "play/day/Traveler.h"

namespace kestrova {
namespace {

/// Far more references within references than any line needs: reaching either means that they form a circle.
constexpr int kMaxSpeechDepth = 32;
// Counts the replacements made in one text, not their nesting: 256 references are filled in, and
// finding one more throws.
constexpr int kMaxFactReferences = 256;

// A line without `when` suits any value, and a line without an expression needs no test. The
// pointers lead into `response.says`, so they last only as long as the response does.
std::vector<const Response::Say*> getFittingLines(const BoothEnv& env, const Response& response,
                                                  const std::string& factValue) {
    std::vector<const Response::Say*> lines;
    for (const Response::Say& line : response.says) {
        if (line.when && line.when != factValue) continue;
        if (!line.expression || env.testExpression(*line.expression)) lines.push_back(&line);
    }
    return lines;
}

}  // namespace

Speech BoothEnv::getSpeech(std::string_view responseId, const std::optional<std::string>& overrideFactPath) {
    return makeSpeech(responseId, overrideFactPath, 0);
}

Speech BoothEnv::makeSpeech(std::string_view id, const std::optional<std::string>& overrideFactPath, int depth) {
    if (depth > kMaxSpeechDepth) throw Failure(fmt::format("Speech refers to itself: {}", id));
    // The mark must go before the "ask" test and the lookup, so that "$askName" acts like
    // "askName". An id that begins with "${" is a text that opens with a fact, and stays whole.
    if (id.starts_with('$') && !id.starts_with("${")) id.remove_prefix(1);
    const bool fromInspector = id.starts_with("ask");
    const bool male = traveler && traveler->face->spec.male;

    const Response* response = run.db.speechLib.getResponse(id);
    // An id that names no response is itself what gets said. "Wrong name[Passport/Name]" yields
    // the text "Wrong name" and the fact path "Passport/Name"; brackets around fewer than three
    // characters stay in the text.
    if (!response) {
        static const Pattern kLineAboutFact(R"((.+?)\[([^\]]{3,})\])");
        const auto match = kLineAboutFact.find(id);
        const std::string text = expandComplexVars(match ? (*match)[1] : std::string(id));
        return Speech(rand, text, match ? (*match)[2] : "", fromInspector, male);
    }

    const std::string factPath = overrideFactPath.value_or(response->factPath);
    const std::string value = getFactValueText(factPath);
    const auto lines = getFittingLines(*this, *response, value);
    if (lines.empty()) {
        Trace::info("BoothEnv", R"(No matching lines found for {} ({} = "{}"))", id, factPath, value);
        return Speech(rand, "");
    }

    const Response::Say& line = **ArrayUtil::pickRandomItem(lines, rand);
    const auto passedOn = factPath.empty() ? std::nullopt : std::optional(factPath);
    // Speech references go first: in the other order, a "$" inside a fact's value would be taken
    // for one.
    const std::string text = expandComplexVars(expandSpeechReferences(line.text, passedOn, depth));
    return Speech(rand, text, factPath, fromInspector, male);
}

/// "$id" runs to the next blank. "${" opens a fact, which is filled in later.
std::string BoothEnv::expandSpeechReferences(std::string text, const std::optional<std::string>& factPath, int depth) {
    for (size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at)) {
        if (text.compare(at, 2, "${") == 0) {
            at += 2;
            continue;
        }
        const size_t length = std::min(text.find(' ', at), text.size()) - at;
        const std::string spoken = makeSpeech(text.substr(at + 1, length - 1), factPath, depth + 1).text;
        text.replace(at, length, spoken);
        // Steps over the inserted words, so that a "$" in them is not expanded again.
        at += spoken.size();
    }
    return text;
}

std::string BoothEnv::expandComplexVars(std::string text) const {
    static const Pattern kFactReference(R"(\$\{(.*?)\})");

    // Each search starts again at the front, so references inside a value just filled in are
    // expanded too. That is also how a circle could run on without the limit.
    for (int count = 0; const auto match = kFactReference.find(text); ++count) {
        if (count == kMaxFactReferences) throw Failure("Fact refers to itself: " + (*match)[1]);
        text.replace(match->pos, match->length, getFactValueText((*match)[1]));
    }
    return text;
}

int BoothEnv::getTranscriptPageCount() const {
    return (static_cast<int>(transcriptFactPaths_.size()) - 1) / kTranscriptLinesPerPage + 1;
}

// "Speech3" leads to entry 3, because `say` numbers the lines by the same index. The result is
// empty without that prefix or with an index outside the list.
std::string BoothEnv::getTranscriptFactPath(std::string_view markFactId) const {
    constexpr std::string_view kLinePrefix = "Speech";

    const size_t at = markFactId.find(kLinePrefix);
    if (at == std::string_view::npos) return {};
    const int line = Num::parseInt(markFactId.substr(at + kLinePrefix.size()));
    return line >= 0 && line < std::ssize(transcriptFactPaths_) ? transcriptFactPaths_[line] : std::string();
}

}  // namespace kestrova
