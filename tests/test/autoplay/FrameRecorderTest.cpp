/*
 * Records short clips through a real encoder process and decodes them again to check that no frame
 * is lost or out of order. Further tests cover odd file names, encoders that fail, and frames of
 * the wrong size. Recorders made in record() are gone when it returns, so the clip is finished by
 * the time a test looks at it.
 */
#include "test/autoplay/FrameRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/plat/Files.h"
#include "support/app/FailsWith.h"
#include "support/app/TempDir.h"

namespace kestrova {
namespace {

using Format = FrameRecorder::Format;

constexpr const char* kFfmpeg = "/usr/bin/ffmpeg";
constexpr int kSide = 160;
constexpr int kNumFrames = 20;

/// Red frames and then blue ones: more than there are buffers, and each more than a pipe holds.
void record(const std::filesystem::path& filename, Format format, const char* encoder = kFfmpeg) {
    FrameRecorder recorder({filename, format, 10, kSide, kSide, encoder});
    Image frame(kSide, kSide);
    // Frames 0 to 9 are red and 10 to 19 blue, so a lost or misplaced frame changes the decoded
    // letters.
    for (int i = 0; i < kNumFrames; ++i) recorder.addFrame(frame.fill(i < kNumFrames / 2 ? 0xFFFF0000 : 0xFF0000FF));
}

/// A letter for the strongest colour of each frame.
std::string decode(const TempDir& dir, const std::string& name) {
    // The clip gets a plain name first, so the shell command below never contains the name under
    // test.
    std::filesystem::rename(dir / name, dir / "video");
    // Each frame is shrunk to one pixel of three bytes, so 20 frames give 60 bytes.
    const std::string command = "cd " + dir.path().string() + " && " + kFfmpeg +
                                " -y -v error -i video -vf scale=1:1 -pix_fmt rgb24 -f rawvideo pixels";
    EXPECT_EQ(std::system(command.c_str()), 0);
    const std::string text = files::read(dir / "pixels").value();
    const std::vector<unsigned char> bytes(text.begin(), text.end());
    std::string colors;
    // Compares the first byte, red, with the third, blue. Lossy formats shift the colours a
    // little, which this tolerates.
    for (size_t i = 0; i + 2 < bytes.size(); i += 3) colors += bytes[i] > bytes[i + 2] ? 'r' : 'b';
    return colors;
}

TEST(FrameRecorder, EveryFormatHoldsAllFramesInOrder) {
    const std::pair<Format, std::string> formats[] = {{Format::ProRes422, ".mov"},
                                                      {Format::ProRes444, ".mov"},
                                                      {Format::h264Hq, ".mov"},
                                                      {Format::h264Lossless, ".m4v"},
                                                      {Format::Gif, ".gif"}};
    const TempDir dir;
    for (const auto& [format, extension] : formats) {
        // The extension given here is replaced by the one that belongs to the format.
        record(dir / "clip.avi", format);
        EXPECT_EQ(decode(dir, "clip" + extension), "rrrrrrrrrrbbbbbbbbbb") << extension;
    }
}

TEST(FrameRecorder, TheFileNameIsNeverTakenForACommand) {
    const TempDir dir;
    // A shell would trip over the quotes or run the part in $( ). The file must come out under
    // exactly this name.
    const std::string name = "a\" ; exit $(false) '.mov";
    record(dir / name, Format::ProRes422);
    EXPECT_TRUE(std::filesystem::exists(dir / name));
}

TEST(FrameRecorder, AnEncoderThatDiesOrWillNotStartHoldsNothingUp) {
    const TempDir dir;
    // The first encoder quits at once, the second is a directory and the third does not exist.
    // None may block the recorder, throw or leave a file behind.
    for (const char* encoder : {"/bin/false", "/", "/no/such/encoder"}) record(dir / "clip", Format::Gif, encoder);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(FrameRecorder, RefusesAFrameOfAnotherSizeUntilItIsClosed) {
    FrameRecorder recorder({"clip", Format::Gif, 10, 2, 2, "/bin/false"});
    EXPECT_THAT([&] { recorder.addFrame(Image(3, 2)); }, failsWith("size"));
    recorder.close();
    // Closing twice is allowed, and after it a frame is ignored, even one of the wrong size.
    recorder.close();
    EXPECT_NO_THROW(recorder.addFrame(Image(3, 2)));
}

}  // namespace
}  // namespace kestrova
