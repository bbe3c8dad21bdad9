#include "host/aud/ClipLibrary.h"

#include <AL/al.h>

#include <cstdint>
#include <span>
#include <vector>

#include "host/aud/SoundFile.h"

namespace kestrova {
namespace {

template <typename Sample>
ALuint decodeWhole(SoundFile& file) {
    std::vector<Sample> samples(static_cast<std::size_t>(file.frameCount() * file.channelCount()));
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (file.decodeInto(buffer, std::span(samples)) > 0) return buffer;
    alDeleteBuffers(1, &buffer);
    return 0;
}

/// In 16 bits where that loses nothing: a clip stays in memory for as long as the game runs.
ALuint decodeWhole(SoundFile& file) {
    return file.fitsSixteenBits() ? decodeWhole<std::int16_t>(file) : decodeWhole<float>(file);
}

}  // namespace

ClipLibrary::~ClipLibrary() {
    for (const auto& [name, buffer] : buffers_) alDeleteBuffers(1, &buffer);
}

unsigned ClipLibrary::get(std::string_view filename) {
    if (const auto found = buffers_.find(filename); found != buffers_.end()) return found->second;

    const auto file = SoundFile::open(folder_, filename);
    return buffers_[std::string(filename)] = file ? decodeWhole(*file) : 0;
}

}  // namespace kestrova
