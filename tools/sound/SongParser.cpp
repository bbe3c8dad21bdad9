/*
 * Reads the song text into a Song, from top to bottom. splitStatements breaks it into words,
 * readStatement picks a reader by the first word, and readPhrase expands phrases, repeats and
 * chords into a flat list of notes. The order of statements counts: a phrase must be defined
 * before it is used, and bar lines are checked against the meter read so far.
 */
#include <charconv>
#include <cmath>
#include <span>
#include <sstream>
#include <string_view>

#include "app/Failure.h"
#include "sound/Song.h"

namespace kestrova::sound {
namespace {

using Words = std::span<const std::string>;

template <class Number>
Number parseNumber(std::string_view text) {
    // from_chars takes a minus sign but no plus, and a shift such as "+5" arrives with one.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) throw Failure("Not a number: " + std::string(text));
    return number;
}

template <class Number>
Number parsePositive(std::string_view text) {
    const auto number = parseNumber<Number>(text);
    // Put this way round, the test also rejects NaN, for which every comparison of order is false.
    if (!(number > 0)) throw Failure("Not above zero: " + std::string(text));
    return number;
}

/// Cuts the text at a mark and returns what followed it, which is empty when there is no mark.
std::string_view cutAfter(std::string_view& text, char mark) {
    const std::size_t at = text.find(mark);
    if (at == std::string_view::npos) return {};
    const std::string_view rest = text.substr(at + 1);
    text = text.substr(0, at);
    return rest;
}

int parseKey(std::string_view pitch) {
    // The place of each letter is its semitone above C: D at 2, E at 4, F at 5. An empty pitch
    // would match at 0, so the size is checked as well.
    const std::size_t semitone = std::string_view("C D EF G A B").find(pitch.substr(0, 1));
    if (pitch.size() < 2 || semitone == std::string_view::npos) throw Failure("Not a pitch: " + std::string(pitch));
    const int accidental = pitch[1] == '#' ? 1 : pitch[1] == 'b' ? -1 : 0;
    // F#4 gives 12 * (4 + 1) + 5 + 1 = 66, and Bb2 gives 12 * (2 + 1) + 11 - 1 = 46.
    return 12 * (parseNumber<int>(pitch.substr(accidental ? 2 : 1)) + 1) + int(semitone) + accidental;
}

/// The words of each statement, without comments and with continuation lines joined on.
std::vector<std::vector<std::string>> splitStatements(const std::string& text) {
    std::vector<std::vector<std::string>> statements;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line.substr(0, line.find("//")));
        // Only a leading space marks a continuation. A statement is added at its first word, so
        // blank and comment lines leave none, and readStatement can rely on a front word.
        bool starts = !line.starts_with(' ') || statements.empty();
        for (std::string word; words >> word; starts = false) {
            if (starts) statements.emplace_back();
            statements.back().push_back(word);
        }
    }
    return statements;
}

class SongParser {
public:
    Song parse(const std::string& text) {
        for (const auto& statement : splitStatements(text)) readStatement(statement);
        // Song::secondsAt counts from the first tempo in the map, so without bar 1 the beats
        // before that would take no time.
        if (!song_.tempoFromBar.contains(1)) throw Failure("No tempo for the first bar");
        if (song_.voices.empty()) throw Failure("No voice");
        return song_;
    }

private:
    void readStatement(Words words) {
        const std::string& keyword = words.front();
        if (keyword == "meter" && words.size() == 2) {
            song_.beatsPerBar = parsePositive<int>(words[1]);
        } else if (keyword == "tempo") {
            readTempo(words.subspan(1));
        } else if (keyword == "phrase" && words.size() > 2) {
            phrases_.insert_or_assign(words[1], readPhrase(words[1], words.subspan(2)));
        } else if (keyword == "voice" && words.size() > 3) {
            readVoice(words.subspan(1));
        } else {
            throw Failure("Bad statement: " + keyword);
        }
    }

    void readTempo(Words changes) {
        for (std::string_view bar : changes) {
            // This must run first, as it cuts "9:110" down to "9" for the bar number below.
            const auto tempo = parsePositive<double>(cutAfter(bar, ':'));
            song_.tempoFromBar[parsePositive<int>(bar)] = tempo;
        }
    }

    void readVoice(Words words) {
        const std::string& name = words[0];
        song_.voices.push_back(
            {findInstrument(name), parsePositive<double>(words[1]), readPhrase(name, words.subspan(2))});
        if (song_.voices.back().phrase.beats != song_.voices.front().phrase.beats) {
            throw Failure("Not as long as the first voice: " + name);
        }
    }

    Song::Phrase readPhrase(const std::string& name, Words words) const {
        Song::Phrase phrase;
        // Carries over from note to note within the phrase; a phrase played by "$" leaves it
        // alone.
        double length = 1;
        for (std::string_view word : words) {
            if (word == "|") {
                if (std::fmod(phrase.beats, song_.beatsPerBar) != 0) throw Failure("Bar line off the beat in " + name);
                continue;
            }
            // Cutting off the count first leaves "E4:2*3" as "E4:2", which is then played three
            // times, for 6 beats.
            const std::string_view repeats = cutAfter(word, '*');
            for (int left = repeats.empty() ? 1 : parsePositive<int>(repeats); left > 0; --left) {
                if (word.starts_with('$')) {
                    appendPhrase(phrase, word.substr(1));
                } else {
                    appendNote(phrase, word, length);
                }
            }
        }
        return phrase;
    }

    void appendPhrase(Song::Phrase& phrase, std::string_view reference) const {
        const std::size_t sign = reference.find_first_of("+-");
        const int shift = sign == std::string_view::npos ? 0 : parseNumber<int>(reference.substr(sign));
        const auto found = phrases_.find(std::string(reference.substr(0, sign)));
        if (found == phrases_.end()) throw Failure("Unknown phrase: " + std::string(reference));
        for (const Song::Note& note : found->second.notes) {
            // Notes are stored already shifted, so the shifts of nested phrases add up.
            phrase.notes.push_back({phrase.beats + note.beat, note.length, note.key + shift});
        }
        phrase.beats += found->second.beats;
    }

    // The view is passed by value, so cutting it here leaves the caller's word whole for the next
    // repeat, while the length goes back by reference for the notes that follow.
    static void appendNote(Song::Phrase& phrase, std::string_view pitches, double& length) {
        if (const std::string_view stated = cutAfter(pitches, ':'); !stated.empty()) {
            length = parsePositive<double>(stated);
        }
        while (!pitches.empty() && pitches != "r") {
            const std::string_view others = cutAfter(pitches, ',');
            phrase.notes.push_back({phrase.beats, length, parseKey(pitches)});
            pitches = others;
        }
        // The notes of a chord share one start, so time moves on once for them all; a rest does
        // nothing else.
        phrase.beats += length;
    }

    Song song_;
    std::map<std::string, Song::Phrase> phrases_;
};

}  // namespace

Song Song::parse(const std::string& text) {
    return SongParser().parse(text);
}

}  // namespace kestrova::sound
