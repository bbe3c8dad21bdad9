#include "host/aud/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include "app/Num.h"
#include "app/Trace.h"

namespace kestrova {
namespace {

constexpr int kMemoryRate = 22050;
constexpr int kMemoryChannels = 2;

/// The clips are not placed in space, and a headphone filter would only colour them. Nothing plays through an effect,
/// and each voice of the mixer would otherwise keep the state of two sends to one, some 3 kB.
constexpr ALCint kSpeakerAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, 0};
constexpr ALCint kMemoryAttributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                        ALC_STEREO_SOFT,
                                        ALC_FORMAT_TYPE_SOFT,
                                        ALC_FLOAT_SOFT,
                                        ALC_FREQUENCY,
                                        kMemoryRate,
                                        ALC_MAX_AUXILIARY_SENDS,
                                        0,
                                        0};

}  // namespace

/// A device with its context, which is current for as long as this lives.
class AudioDevice::Context {
public:
    /// Takes over the device, which may be null. Null when it cannot be used.
    static std::unique_ptr<Context> open(ALCdevice* device, const ALCint* attributes) {
        if (!device) return nullptr;
        if (ALCcontext* context = alcCreateContext(device, attributes)) return std::make_unique<Context>(context);
        alcCloseDevice(device);
        return nullptr;
    }

    explicit Context(ALCcontext* context) : context_(context), device_(alcGetContextsDevice(context)) {
        alcMakeContextCurrent(context_);
    }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context() {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    ALCdevice* device() const { return device_; }

private:
    ALCcontext* context_;
    ALCdevice* device_;
};

ALCdevice* AudioDevice::openSpeakers() {
    return alcOpenDevice(nullptr);
}

AudioDevice::AudioDevice(Output wanted, std::optional<ALCdevice*> speakers) {
    if (wanted == Output::Speakers) {
        context_ = Context::open(speakers ? *speakers : openSpeakers(), kSpeakerAttributes);
        if (context_) return;
        Trace::always("Host", "No audio device: the game will be silent");
    } else if (speakers && *speakers) {
        alcCloseDevice(*speakers);
    }
    context_ = Context::open(alcLoopbackOpenDeviceSOFT(nullptr), kMemoryAttributes);
    mixesIntoMemory_ = isOpen();
}

AudioDevice::~AudioDevice() = default;

void AudioDevice::update() {
    if (!mixesIntoMemory_) return;
    clock_.update();
    const int frames = Num::roundToInt(clock_.dt() * kMemoryRate);
    mix_.resize(static_cast<std::size_t>(frames) * kMemoryChannels);
    if (frames > 0) alcRenderSamplesSOFT(context_->device(), mix_.data(), frames);
}

}  // namespace kestrova
