#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <AL/alc.h>

#include "app/Clock.h"

namespace kestrova {

/// Where sound goes. Without a sound card it is mixed into memory and thrown away, so that clips still take their time
/// and whatever follows the music keeps its beat. There can be only one at a time.
class AudioDevice {
public:
    enum class Output { Speakers, Memory };

    /// The sound card's device, or null. Finding it can take a while, so another thread may do it ahead of time.
    static ALCdevice* openSpeakers();

    /// Falls back on memory when the speakers cannot be had. Takes over `speakers`, which `openSpeakers` gave
    /// ahead of time; without it, the speakers are looked for now.
    explicit AudioDevice(Output wanted, std::optional<ALCdevice*> speakers = std::nullopt);
    ~AudioDevice();

    /// False when not even memory could be had.
    bool isOpen() const { return context_ != nullptr; }

    /// Once per frame. Into memory, it mixes the time that has passed; a sound card needs no help.
    void update();

    /// What the last update mixed into memory, left and right in turn.
    std::span<const float> lastMix() const { return mix_; }

private:
    class Context;

    std::unique_ptr<Context> context_;
    bool mixesIntoMemory_ = false;
    Clock clock_;
    std::vector<float> mix_;
};

}  // namespace kestrova
