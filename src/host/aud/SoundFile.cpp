/*
 * Opens a sound file through libsndfile and decodes it in pieces into OpenAL buffers, as floats or
 * as 16-bit samples. Opening checks the header once, so the decoding can rely on one or two
 * channels. Each decoding goes on where the last one stopped, until a rewind, and uses the
 * caller's scratch memory on the way.
 */
#include "host/aud/SoundFile.h"

#include <AL/al.h>
#include <AL/alext.h>
#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "app/Trace.h"
#include "app/plat/Files.h"

namespace kestrova {
namespace {

/// Some twenty minutes. A header that claims more is damaged.
constexpr sf_count_t kMaxFrames = 1 << 26;

// Compressed and floating-point encodings fall to the default, as do whole numbers of more than 16
// bits.
bool isSixteenBitsOrFewer(int format) {
    switch (format & SF_FORMAT_SUBMASK) {
        case SF_FORMAT_PCM_S8:
        case SF_FORMAT_PCM_U8:
        case SF_FORMAT_PCM_16: return true;
        default: return false;
    }
}

sf_count_t readFrames(SNDFILE* file, int channelCount, std::span<float> samples) {
    return sf_readf_float(file, samples.data(), std::ssize(samples) / channelCount);
}

// Through floats, for the library would let a decoded Ogg file's overshoot wrap around into a click.
sf_count_t readFrames(SNDFILE* file, int channelCount, std::span<std::int16_t> samples) {
    std::array<float, 4096> floats;
    // Rounded down to whole frames, so that no read splits one: in stereo, 4096 floats hold 2048
    // frames.
    const std::size_t step = floats.size() / static_cast<std::size_t>(channelCount) * channelCount;
    sf_count_t frames = 0;
    for (std::size_t done = 0; done < samples.size();) {
        const auto piece = std::span(floats).first(std::min(step, samples.size() - done));
        const sf_count_t read = readFrames(file, channelCount, piece);
        if (read <= 0) break;
        const std::size_t count = static_cast<std::size_t>(read * channelCount);
        for (const float sample : piece.first(count)) {
            // Full scale is lopsided: -1.0 becomes -32768, but 1.0 would become 32768 and is
            // clipped to 32767, as is 1.2, which would be 39322.
            samples[done++] = static_cast<std::int16_t>(std::clamp(std::lrint(sample * 32768.0f), -32768L, 32767L));
        }
        frames += read;
        // A short read means the end of the file, so no further one is tried.
        if (count < piece.size()) break;
    }
    return frames;
}

// The unnamed parameter only selects the overload by the sample type.
ALenum formatOf(int channelCount, float) {
    return channelCount == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
}
ALenum formatOf(int channelCount, std::int16_t) {
    return channelCount == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
}

}  // namespace

std::unique_ptr<SoundFile> SoundFile::open(const std::filesystem::path& folder, std::string_view filename) {
    std::unique_ptr<SoundFile> sound(new SoundFile);
    // The library wants the format to be zero when it opens a file for reading.
    SF_INFO info{};
    if (files::isPlainName(filename)) sound->file_ = sf_open((folder / filename).c_str(), SFM_READ, &info);
    // A name that isn't plain leaves the file null and is reported like a missing one. When the
    // header is refused, the destructor closes the file.
    if (!sound->file_ || info.channels > 2 || info.frames <= 0 || info.frames > kMaxFrames) {
        Trace::info("Host", "Clip not found: {}", filename);
        return nullptr;
    }
    sound->frameCount_ = info.frames;
    sound->channelCount_ = info.channels;
    sound->frameRate_ = info.samplerate;
    sound->fitsSixteenBits_ = isSixteenBitsOrFewer(info.format);
    return sound;
}

SoundFile::~SoundFile() {
    if (file_) sf_close(file_);
}

template <typename Sample>
std::int64_t SoundFile::decode(unsigned buffer, std::span<Sample> scratch) {
    const sf_count_t frames = readFrames(file_, channelCount_, scratch);
    if (frames <= 0) return 0;
    // Only the frames just read are passed on, as the last piece may not fill the scratch memory:
    // 100 stereo frames in 16 bits are 400 bytes. OpenAL copies them, so the memory can be used
    // again at once.
    alBufferData(buffer, formatOf(channelCount_, Sample{}), scratch.data(),
                 static_cast<ALsizei>(frames * channelCount_ * sizeof(Sample)), frameRate_);
    return frames;
}

std::int64_t SoundFile::decodeInto(unsigned buffer, std::span<float> scratch) {
    return decode(buffer, scratch);
}

std::int64_t SoundFile::decodeInto(unsigned buffer, std::span<std::int16_t> scratch) {
    return decode(buffer, scratch);
}

void SoundFile::rewind() {
    sf_seek(file_, 0, SEEK_SET);
}

}  // namespace kestrova
