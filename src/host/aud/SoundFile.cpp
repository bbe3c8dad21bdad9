#include "host/aud/SoundFile.h"

#include <AL/al.h>
#include <AL/alext.h>
#include <sndfile.h>

#include "app/Trace.h"
#include "app/plat/Files.h"

namespace kestrova {
namespace {

/// Some twenty minutes. A header that claims more is damaged.
constexpr sf_count_t kMaxFrames = 1 << 26;

}  // namespace

std::unique_ptr<SoundFile> SoundFile::open(const std::filesystem::path& folder, std::string_view filename) {
    std::unique_ptr<SoundFile> sound(new SoundFile);
    SF_INFO info{};
    if (files::isPlainName(filename)) sound->file_ = sf_open((folder / filename).c_str(), SFM_READ, &info);
    if (!sound->file_ || info.channels > 2 || info.frames <= 0 || info.frames > kMaxFrames) {
        Trace::info("Host", "Clip not found: {}", filename);
        return nullptr;
    }
    sound->frameCount_ = info.frames;
    sound->channelCount_ = info.channels;
    sound->frameRate_ = info.samplerate;
    return sound;
}

SoundFile::~SoundFile() {
    if (file_) sf_close(file_);
}

// As floats: decoding an Ogg file can overshoot full scale, which as an integer would wrap around into a click.
std::int64_t SoundFile::decodeInto(unsigned buffer, std::span<float> scratch) {
    const sf_count_t frames = sf_readf_float(file_, scratch.data(), std::ssize(scratch) / channelCount_);
    if (frames <= 0) return 0;
    alBufferData(buffer, channelCount_ == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, scratch.data(),
                 static_cast<ALsizei>(frames * channelCount_ * sizeof(float)), frameRate_);
    return frames;
}

void SoundFile::rewind() {
    sf_seek(file_, 0, SEEK_SET);
}

}  // namespace kestrova
