/*
 * Passes raw frames from the caller to an encoder process through a fixed set of buffers. addFrame
 * copies a picture into a free buffer and queues it. The worker takes it out, writes it to the
 * encoder's standard input and gives the buffer back. One mutex guards both queues and the two end
 * flags, and one condition variable announces changes to either side. Closing lets the worker
 * drain the queue, after which the encoder's input ends and the worker waits for it to exit.
 */
#include "test/autoplay/FrameRecorder.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <span>

#include <fmt/format.h>

#include "app/Failure.h"
#include "app/StringUtil.h"

namespace kestrova {
namespace {

constexpr int kNumBuffers = 8;

// Splits at spaces, so an argument that itself contains a space must be added to the list
// separately.
std::vector<std::string> words(std::string_view text) {
    return StringUtil::split(text, " ");
}

/// A program whose standard input is ours to write. No shell is involved, so no argument can be taken for a command.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> args) {
        int ends[2];
        // Close-on-exec keeps the write end out of the encoder. If it held a copy, it would never
        // see its input end.
        if (pipe2(ends, O_CLOEXEC) != 0) return;
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The duplicate made as standard input does not carry the close-on-exec flag, so it
        // survives into the new program.
        posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
        // After a failed start nobody holds the read end once it is closed below, so the first
        // write fails and reports the encoder as gone.
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[0]);
        input_ = ends[1];
    }

    // A copy would close the same descriptor and wait for the same process twice.
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Ends its input, and waits for it to finish.
    ~ChildProcess() {
        // Must come before the wait: the encoder reads until its input ends, so the two would
        // otherwise wait for each other.
        if (input_ >= 0) ::close(input_);
        // Repeats only when a signal interrupts the wait. The test of pid_ matters, as waitpid
        // with -1 would wait for any child of the game.
        while (pid_ > 0 && waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
        }
    }

    /// False when it never started, or has stopped reading.
    bool write(std::span<const std::byte> bytes) const {
        // A pipe may accept part of the data. If 60 of 100 bytes are taken, the next round offers
        // the remaining 40; an interrupted call offers the same bytes again.
        while (!bytes.empty()) {
            const ssize_t written = ::write(input_, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes = bytes.subspan(written);
        }
        return true;
    }

private:
    pid_t pid_ = -1;
    int input_ = -1;
};

/// Writing to an encoder that has died must fail, not kill the game.
void blockSigpipeInThisThread() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

FrameRecorder::FormatInfo FrameRecorder::getFormatInfo(Format format) {
    switch (format) {
        case Format::ProRes422:
        case Format::h264Hq:
            return {words("-c:v prores_ks -profile:v 3 -qscale:v 0 -vendor ap10 -pix_fmt yuv422p10le"), ".mov"};
        case Format::ProRes444:
            return {words("-c:v prores_ks -profile:v 4 -vendor apl0 -bits_per_mb 8000 -pix_fmt yuva444p10le"), ".mov"};
        case Format::h264Lossless:
            return {words("-c:v libx264 -pix_fmt yuv444p -profile:v high444 -crf 0 -preset:v slow"), ".m4v"};
        case Format::Gif:
            // Listed one by one because the filter contains spaces, which words would split. It
            // derives a palette from one copy of the video and applies it to the other.
            return {{"-filter_complex", "[0:v] split [a][b];[a] palettegen [p];[b][p] paletteuse"}, ".gif"};
    }
    throw Failure("Unknown video format");
}

FrameRecorder::FrameRecorder(Settings settings) : settings_(std::move(settings)) {
    if (std::error_code ignored; !std::filesystem::exists(settings_.encoderPath, ignored)) return;
    // Allocated once and then moved between the queues, so recording needs no new pixel memory per
    // frame. The worker starts only after they exist.
    freeBuffers_.assign(kNumBuffers, Buffer(static_cast<size_t>(settings_.width) * settings_.height));
    thread_ = std::thread([this] { runThread(); });
    open_ = true;
}

FrameRecorder::~FrameRecorder() {
    close();
    // Joining also covers the encoder's exit, because the worker's ChildProcess is destroyed
    // before the thread ends.
    if (thread_.joinable()) thread_.join();
}

void FrameRecorder::addFrame(const Image& image) {
    if (!open_) return;
    if (image.width() != settings_.width || image.height() != settings_.height) {
        throw Failure("A frame does not have the size of its video: " + image.toString());
    }
    std::unique_lock lock(mutex_);
    // Waking for encoderGone_ as well keeps the caller from waiting forever for buffers that no
    // worker will return.
    changed_.wait(lock, [this] { return encoderGone_ || !freeBuffers_.empty(); });
    if (encoderGone_) return;
    std::ranges::copy(image.pixels(), freeBuffers_.front().begin());
    filledBuffers_.push_back(std::move(freeBuffers_.front()));
    freeBuffers_.pop_front();
    changed_.notify_all();
}

void FrameRecorder::close() {
    open_ = false;
    const std::lock_guard lock(mutex_);
    wantQuit_ = true;
    changed_.notify_all();
}

std::vector<std::string> FrameRecorder::makeEncoderArgs() const {
    const FormatInfo info = getFormatInfo(settings_.format);
    auto args =
        words(fmt::format("-y -f rawvideo -vcodec rawvideo -pixel_format bgra -colorspace bt709 -video_size {}x{} "
                          "-framerate {} -loglevel warning -i -",
                          settings_.width, settings_.height, settings_.fps));
    // The path goes in after the split, so spaces in it do no harm.
    args.insert(args.begin(), settings_.encoderPath.string());
    args.insert(args.end(), info.command.begin(), info.command.end());
    // Absolute, so that the encoder can take it neither for an option nor for an address.
    std::error_code ignored;
    // With ProRes422, "run.avi" becomes "run.mov".
    args.push_back(std::filesystem::absolute(settings_.filename, ignored).replace_extension(info.extension).string());
    return args;
}

void FrameRecorder::runThread() {
    blockSigpipeInThisThread();
    // Lives outside the loop, so that its destructor ends the input after the last frame. By then
    // the loop's lock is released, and addFrame is not held up during the wait.
    const ChildProcess encoder(makeEncoderArgs());
    for (Buffer buffer; takeFilledBuffer(buffer);) {
        const bool written = encoder.write(std::as_bytes(std::span(buffer)));
        const std::lock_guard lock(mutex_);
        freeBuffers_.push_back(std::move(buffer));
        // Set under the lock together with the returned buffer, so a waiting addFrame sees both at
        // once.
        encoderGone_ = !written;
        changed_.notify_all();
        if (encoderGone_) return;
    }
}

/// Waits for the next frame. False when the recorder is closed and all have been taken.
bool FrameRecorder::takeFilledBuffer(Buffer& buffer) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return wantQuit_ || !filledBuffers_.empty(); });
    // Tests the queue and not wantQuit_: with three frames queued at closing, three more calls
    // succeed before one returns false.
    if (filledBuffers_.empty()) return false;
    buffer = std::move(filledBuffers_.front());
    filledBuffers_.pop_front();
    return true;
}

}  // namespace kestrova
