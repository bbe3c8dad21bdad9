/*
 * Keeps the state of pretended playback in a map by play id and a list of started files, which the
 * queries at the end search by the beginning of the name.
 */
#include "support/app/RecordingAudio.h"

#include <algorithm>

namespace kestrova {

void RecordingAudio::start(int playId, AudioCategory category, std::string_view filename, bool loop, double volume) {
    started.emplace_back(filename);
    // A one-shot that is not held never enters the map, so its position reads as not playing
    // straight away. An id used again replaces the earlier play.
    if (loop || holdOneShots) playing.insert_or_assign(playId, Play{category, std::string(filename), loop, volume});
}

void RecordingAudio::setVolume(int playId, double volume) {
    // An id that is not playing is ignored, where at() alone would throw.
    if (playing.contains(playId)) playing.at(playId).volume = volume;
}

double RecordingAudio::getPlayPosition(int playId) const {
    return playing.contains(playId) ? playing.at(playId).position : kNotPlaying;
}

void RecordingAudio::stop(int playId) {
    playing.erase(playId);
}

void RecordingAudio::setCategoryPause(AudioCategory category, bool pause) {
    // This reaches only what is playing now; something started later begins unpaused.
    for (auto& [playId, play] : playing) {
        if (play.category == category) play.paused = pause;
    }
}

void RecordingAudio::setCategoryVolume(AudioCategory category, double volume) {
    categoryVolumes[category] = volume;
}

int RecordingAudio::count(std::string_view prefix) const {
    return static_cast<int>(std::ranges::count_if(started, [&](const auto& file) { return file.starts_with(prefix); }));
}

bool RecordingAudio::isPlaying(std::string_view prefix) const {
    return std::ranges::any_of(playing, [&](const auto& entry) { return entry.second.filename.starts_with(prefix); });
}

}  // namespace kestrova
