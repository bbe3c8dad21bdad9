/*
 * Runs an Xvfb server in a child process, points DISPLAY at it, and lets a test drive and look at
 * that screen. The constructor blocks until the server has reported its display number. Input and
 * window queries go through xdotool, which finds the server by DISPLAY, while screenshots are read
 * straight from the screen file that the server keeps in dir_.
 */
#include "support/host/VirtualDisplay.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

#include <fmt/format.h>

#include "app/Failure.h"
#include "app/Num.h"
#include "app/plat/Files.h"

namespace kestrova {
namespace {

// Reads a byte at a time. End of file also ends the line, so a server that dies before reporting
// gives an empty string.
std::string readLine(int fd) {
    std::string line;
    for (char c; read(fd, &c, 1) == 1 && c != '\n';) line += c;
    return line;
}

/// The fields of the header of an X window dump, which is what Xvfb keeps its screen in.
enum class XwdField { HeaderSize = 0, Width = 4, Height = 5, BytesPerLine = 12, ColourCount = 19 };
constexpr int kXwdColourSize = 12;

// Fields are 32-bit big-endian numbers: Width is the four bytes from offset 16, and 00 00 04 00
// gives 1024.
int readField(const std::string& dump, XwdField field) {
    int value = 0;
    for (unsigned char byte : dump.substr(static_cast<std::size_t>(field) * 4, 4)) value = value << 8 | byte;
    return value;
}

}  // namespace

VirtualDisplay::VirtualDisplay(int width, int height) {
    int ready[2];
    if (pipe(ready) != 0) throw Failure("Cannot make a pipe");
    const std::string screen = fmt::format("{}x{}x24", width, height);
    const std::string readyFd = std::to_string(ready[1]);

    server_ = fork();
    if (server_ < 0) throw Failure("Cannot start a process");
    if (server_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execlp("Xvfb", "Xvfb", "-displayfd", readyFd.c_str(), "-screen", "0", screen.c_str(), "-fbdir",
               dir_.path().c_str(), "-nolisten", "tcp", "-nocursor", "-noreset", nullptr);
        // Reached only when execlp fails. _exit skips the exit handlers and stdio buffers copied
        // from the parent.
        _exit(127);
    }
    // Without this the parent would hold a write end itself, and readLine would never see end of
    // file.
    close(ready[1]);
    const std::string number = readLine(ready[0]);
    close(ready[0]);
    if (number.empty()) throw Failure("Xvfb did not start. Is it installed?");

    setenv("DISPLAY", (":" + number).c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
}

VirtualDisplay::~VirtualDisplay() {
    unsetenv("DISPLAY");
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
}

std::string VirtualDisplay::xdotool(const std::string& arguments) const {
    FILE* tool = popen(("xdotool " + arguments).c_str(), "r");
    if (!tool) throw Failure("Cannot run xdotool");
    std::string output;
    for (int c; (c = std::fgetc(tool)) != EOF;) output += static_cast<char>(c);
    if (pclose(tool) != 0) throw Failure("Failed: xdotool " + arguments);
    return output;
}

std::string VirtualDisplay::gameWindow() const {
    const std::string ids = xdotool("search --onlyvisible --name '^Kestrova$'");
    return ids.substr(0, ids.find('\n'));
}

Rect VirtualDisplay::gameWindowRect() const {
    const std::string fields = xdotool("getwindowgeometry --shell " + gameWindow());
    const auto field = [&](const std::string& name) {
        // The newline before the name makes only a whole key match. The 2 skips that newline and
        // the equals sign.
        return Num::parseInt(fields.substr(fields.find("\n" + name + "=") + name.size() + 2));
    };
    return Rect(field("X"), field("Y"), field("WIDTH"), field("HEIGHT"));
}

std::shared_ptr<Image> VirtualDisplay::screenshot() const {
    const std::string dump = files::read(dir_ / "Xvfb_screen0").value();
    const int width = readField(dump, XwdField::Width);
    const int height = readField(dump, XwdField::Height);
    // The colour table lies between header and pixels: a header of 100 bytes and 256 colours put
    // the first row at 100 + 256 * 12 = 3172.
    const char* row =
        dump.data() + readField(dump, XwdField::HeaderSize) + readField(dump, XwdField::ColourCount) * kXwdColourSize;

    std::vector<Pixel> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y, row += readField(dump, XwdField::BytesPerLine)) {
        std::memcpy(&pixels[static_cast<std::size_t>(y) * width], row, width * sizeof(Pixel));
    }
    for (Pixel& pixel : pixels) pixel |= 0xFF000000;
    return std::make_shared<Image>(width, height, std::move(pixels));
}

}  // namespace kestrova
