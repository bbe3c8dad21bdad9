/*
 * Decodes clips into OpenAL buffers when first asked for and keeps their total size to a budget.
 * Each get raises a counter and stamps its clip with it, and a newly decoded clip makes
 * keepToBudget delete the clips with the oldest stamps while the total is too large. The OpenAL
 * context has to outlive the library.
 */
#include "host/aud/ClipLibrary.h"

#include <AL/al.h>

#include <algorithm>
#include <vector>

#include "host/aud/SoundFile.h"

namespace kestrova {
namespace {

template <typename Sample>
ALuint decodeWhole(SoundFile& file) {
    // One sample for each channel of each frame: 44100 stereo frames need 88200.
    std::vector<Sample> samples(static_cast<std::size_t>(file.frameCount() * file.channelCount()));
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (file.decodeInto(buffer, std::span(samples)) > 0) return buffer;
    alDeleteBuffers(1, &buffer);
    return 0;
}

/// In 16 bits where that loses nothing, so that the budget holds twice as many.
ALuint decodeWhole(SoundFile& file) {
    return file.fitsSixteenBits() ? decodeWhole<std::int16_t>(file) : decodeWhole<float>(file);
}

std::size_t sizeOf(ALuint buffer) {
    ALint bytes = 0;
    alGetBufferi(buffer, AL_SIZE, &bytes);
    return static_cast<std::size_t>(std::max(bytes, 0));
}

}  // namespace

ClipLibrary::~ClipLibrary() {
    // Clips that failed hold 0, which OpenAL ignores here.
    for (const auto& [name, clip] : clips_) alDeleteBuffers(1, &clip.buffer);
}

unsigned ClipLibrary::get(std::string_view filename, std::span<const unsigned> held) {
    ++asks_;
    if (const auto found = clips_.find(filename); found != clips_.end()) {
        found->second.lastAsked = asks_;
        return found->second.buffer;
    }

    const auto file = SoundFile::open(folder_, filename);
    const ALuint buffer = file ? decodeWhole(*file) : 0;
    const std::size_t bytes = buffer ? sizeOf(buffer) : 0;
    clips_[std::string(filename)] = {buffer, bytes, asks_};
    bytes_ += bytes;
    // A clip found in the map or one that failed adds no bytes, so only here can the budget be
    // passed.
    if (buffer) keepToBudget(held);
    return buffer;
}

void ClipLibrary::keepToBudget(std::span<const unsigned> held) {
    while (bytes_ > budgetBytes_) {
        // The clip just asked for is about to be attached, though nothing holds it yet.
        auto oldest = clips_.end();
        for (auto clip = clips_.begin(); clip != clips_.end(); ++clip) {
            const auto& [buffer, bytes, lastAsked] = clip->second;
            if (buffer == 0 || lastAsked == asks_ || std::ranges::find(held, buffer) != held.end()) continue;
            if (oldest == clips_.end() || lastAsked < oldest->second.lastAsked) oldest = clip;
        }
        // What is left is held, failed or just asked for, so the total stays over budget until a
        // later call.
        if (oldest == clips_.end()) return;
        alDeleteBuffers(1, &oldest->second.buffer);
        bytes_ -= oldest->second.bytes;
        clips_.erase(oldest);
    }
}

}  // namespace kestrova
