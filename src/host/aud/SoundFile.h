#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

struct sf_private_tag;

namespace kestrova {

/// An open WAV or Ogg file. A frame is one sample of each channel.
class SoundFile {
public:
    /// Null when the folder holds no such file, or none that is mono or stereo and of a likely length.
    static std::unique_ptr<SoundFile> open(const std::filesystem::path& folder, std::string_view filename);
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;
    ~SoundFile();

    std::int64_t frameCount() const { return frameCount_; }
    int channelCount() const { return channelCount_; }
    int frameRate() const { return frameRate_; }

    /// Whether its samples are whole numbers of 16 bits or fewer, so that decoding to 16 bits loses nothing.
    bool fitsSixteenBits() const { return fitsSixteenBits_; }

    /// Decodes as many frames as `scratch` has room for into a buffer of the audio device, and says how many there
    /// were. At the end of the file that is 0, and the buffer stays as it was. In 16 bits, samples beyond full scale,
    /// which a decoded Ogg file may have, are clipped to it.
    std::int64_t decodeInto(unsigned buffer, std::span<float> scratch);
    std::int64_t decodeInto(unsigned buffer, std::span<std::int16_t> scratch);
    void rewind();

private:
    SoundFile() = default;
    template <typename Sample>
    std::int64_t decode(unsigned buffer, std::span<Sample> scratch);

    sf_private_tag* file_ = nullptr;
    std::int64_t frameCount_ = 0;
    int channelCount_ = 0;
    int frameRate_ = 0;
    bool fitsSixteenBits_ = false;
};

}  // namespace kestrova
