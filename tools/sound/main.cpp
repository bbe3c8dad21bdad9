/*
 * Renders all songs and effects into one folder. Songs run on threads of their own while the main
 * thread writes the effects, and the program ends once both are done.
 */
#include <exception>
#include <filesystem>
#include <future>
#include <iostream>
#include <vector>

#include "sound/ClipFile.h"
#include "sound/Effect.h"
#include "sound/Sources.h"

namespace {

using namespace kestrova::sound;
using std::filesystem::path;

void writeSong(const path& source, const path& folder) {
    // Keeps the stem and swaps the extension, so a.song becomes a.ogg.
    writeClip(folder / source.filename().replace_extension(".ogg"), loadSong(source).render());
}

void writeEverything(const path& folder) {
    std::filesystem::create_directories(folder);

    std::vector<std::future<void>> songs;
    for (const path& source : songFiles()) songs.push_back(std::async(std::launch::async, writeSong, source, folder));

    for (const Effect& effect : allEffects()) {
        for (int variant = 0; variant < effect.variants; ++variant) {
            writeClip(folder / effect.fileName(variant), effect.render(variant));
        }
    }
    // get waits for the song and rethrows its failure here, which lets main report it. If an
    // effect fails first, the futures' destructors still wait for the running songs.
    for (auto& song : songs) song.get();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: kestrova-sound DIR\nWrites every sound effect and song into DIR.\n";
        return 2;
    }
    try {
        writeEverything(argv[1]);
    } catch (const std::exception& failure) {
        std::cerr << "kestrova-sound: " << failure.what() << '\n';
        return 1;
    }
}
