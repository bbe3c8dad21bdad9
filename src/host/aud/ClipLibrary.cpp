#include "host/aud/ClipLibrary.h"

#include <AL/al.h>
#include <AL/alext.h>
#include <sndfile.h>

#include <memory>
#include <vector>

#include "app/Trace.h"
#include "app/plat/Files.h"

namespace kestrova {
namespace {

/// Some twenty minutes. A header that claims more is damaged.
constexpr sf_count_t kMaxFrames = 1 << 26;

ALuint decode(const std::filesystem::path& path) {
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open(path.c_str(), SFM_READ, &info), sf_close);
    if (!file || info.channels > 2 || info.frames <= 0 || info.frames > kMaxFrames) return 0;

    // Decoding an Ogg file can overshoot full scale, which as an integer would wrap around into a click.
    std::vector<float> samples(static_cast<std::size_t>(info.frames * info.channels));
    const sf_count_t frames = sf_readf_float(file.get(), samples.data(), info.frames);
    if (frames <= 0) return 0;

    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, info.channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(frames * info.channels * sizeof(float)), info.samplerate);
    return buffer;
}

}  // namespace

ClipLibrary::~ClipLibrary() {
    for (const auto& [name, buffer] : buffers_) alDeleteBuffers(1, &buffer);
}

unsigned ClipLibrary::get(std::string_view filename) {
    if (const auto found = buffers_.find(filename); found != buffers_.end()) return found->second;

    const ALuint buffer = files::isPlainName(filename) ? decode(folder_ / filename) : 0;
    if (buffer == 0) Trace::info("Host", "Clip not found: {}", filename);
    return buffers_[std::string(filename)] = buffer;
}

}  // namespace kestrova
