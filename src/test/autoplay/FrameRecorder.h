#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/BuildSettings.h"
#include "app/vis/Image.h"

namespace kestrova {

/// Writes a video through an external encoder, which a thread of its own feeds with raw frames.
class FrameRecorder {
public:
    enum class Format { ProRes422, ProRes444, h264Hq, h264Lossless, Gif };

    struct FormatInfo {
        /// The encoder's arguments.
        std::vector<std::string> command;
        std::string extension;
    };

    struct Settings {
        /// Its extension is replaced by the format's.
        std::filesystem::path filename;
        Format format = Format::ProRes422;
        int fps = 30;
        int width = 0;
        int height = 0;
        std::filesystem::path encoderPath = build::kFfmpegPath;
    };

    static FormatInfo getFormatInfo(Format format);

    /// Where there is no encoder, the recorder stays closed.
    explicit FrameRecorder(Settings settings);
    /// Waits until the video is complete.
    ~FrameRecorder();

    bool open() const { return open_; }

    /// Waits while the encoder is eight frames behind. Does nothing once the recorder is closed or the encoder has
    /// gone. Throws for an image of another size.
    void addFrame(const Image& image);
    /// The frames added so far are still written.
    void close();

private:
    using Buffer = std::vector<Pixel>;

    std::vector<std::string> makeEncoderArgs() const;
    void runThread();
    bool takeFilledBuffer(Buffer& buffer);

    const Settings settings_;
    bool open_ = false;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Buffer> freeBuffers_;
    std::deque<Buffer> filledBuffers_;
    bool wantQuit_ = false;
    bool encoderGone_ = false;

    std::thread thread_;
};

}  // namespace kestrova
