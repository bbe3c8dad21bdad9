/*
 * Runs the art tool from the command line, either publishing the whole gallery to a directory or
 * writing a zoomed contact sheet of chosen pictures; it exits with 0 on success, 1 on an exception
 * and 2 on wrong usage.
 */
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "kit/Gallery.h"
#include "kit/Output.h"

int main(int argc, char** argv) try {
    using namespace kestrova::art;
    constexpr int kDefaultZoom = 3;
    constexpr int kMaxZoom = 16;

    const std::vector<std::string> args(argv + 1, argv + argc);
    // A lone "view", an empty name or an option such as --help gets the usage text instead of
    // becoming a directory.
    if (args.size() == 1 && args[0] != "view" && !args[0].empty() && !args[0].starts_with('-')) {
        publish(Gallery::ofAllExhibits().render(), args[0]);
    } else if ((args.size() == 3 || args.size() == 4) && args[0] == "view") {
        // Text that is no number reads as 0 and is raised to 1.
        const int zoom = args.size() == 4 ? std::clamp(std::atoi(args[3].c_str()), 1, kMaxZoom) : kDefaultZoom;
        writeFile(args[2], encodePng(contactSheet(Gallery::ofAllExhibits().render(args[1]), zoom)));
    } else {
        fmt::print(stderr, "usage: kestrova-art DIR                          write DIR/assets and DIR/loc\n"
                           "       kestrova-art view REGEX OUT.png [ZOOM]    show the pictures whose path matches\n");
        return 2;
    }
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "kestrova-art: {}\n", failure.what());
    return 1;
}
