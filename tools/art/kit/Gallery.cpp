/*
 * Collects the functions that make pictures and texts, and runs those asked for. Exhibits put a
 * function into one list as they are constructed; `ofAllExhibits` runs that list to fill a map
 * keyed by file name, and `render` picks keys by pattern and makes the files on several threads. A
 * picture learns its language, and reports that it asked for words, through a thread-local record
 * that `make` reads right after drawing. A picture without words is thus drawn only once.
 */
#include "kit/Gallery.h"

#include <regex>

#include "app/Failure.h"
#include "kit/Parallel.h"

namespace kestrova::art {
namespace {

constexpr const char* kPhoneFolder = "layout/phone/";
constexpr const char* kTabletFolder = "layout/tablet/";

/// The language of the picture that this thread is drawing, and whether the picture has asked for words.
struct Wording {
    bool german = false;
    bool used = false;
};
thread_local Wording wording;

// A static inside the function exists from the first call on, so exhibits in other source files
// can register in whatever order their statics are initialised.
std::vector<void (*)(Gallery&)>& exhibits() {
    static std::vector<void (*)(Gallery&)> all;
    return all;
}

Canvas drawIn(bool german, const Gallery::Draw& draw) {
    // Clears `used`, so that words in the thread's previous picture don't count for this one.
    wording = {german, false};
    Canvas picture = draw();
    if (picture.width() == 0 || picture.height() == 0) throw Failure("The picture is empty");
    return picture;
}

}  // namespace

std::string_view tr(std::string_view english, std::string_view german) {
    wording.used = true;
    return wording.german ? german : english;
}

Exhibit::Exhibit(void (*addPictures)(Gallery&)) {
    exhibits().push_back(addPictures);
}

Gallery Gallery::ofAllExhibits() {
    Gallery gallery;
    for (auto addPictures : exhibits()) addPictures(gallery);
    return gallery;
}

void Gallery::add(const std::string& name, Draw draw) {
    enter(name + ".png", std::move(draw));
}

void Gallery::addPhone(const std::string& name, Draw draw) {
    add(kPhoneFolder + name, std::move(draw));
}

void Gallery::addTablet(const std::string& name, Draw draw) {
    add(kTabletFolder + name, std::move(draw));
}

void Gallery::addText(const std::string& name, Write write) {
    enter(name, std::move(write));
}

void Gallery::enter(const std::string& file, Maker maker) {
    if (!makers_.emplace(file, std::move(maker)).second) throw Failure("Drawn twice: " + file);
}

bool Gallery::variesByLayout(const std::string& file) const {
    return file.starts_with("layout/") || makers_.contains(kPhoneFolder + file) ||
           makers_.contains(kTabletFolder + file);
}

std::vector<Artwork> Gallery::make(const std::string& file) const try {
    const Maker& maker = makers_.at(file);
    if (const auto* write = std::get_if<Write>(&maker)) return {{"assets/" + file, (*write)()}};

    const Canvas english = drawIn(false, std::get<Draw>(maker));
    if (!wording.used) return {{"assets/" + file, english}};
    const Canvas german = drawIn(true, std::get<Draw>(maker));
    // Comes before the layout check, so a variant may call `tr` as long as both drawings turn out
    // equal.
    if (german == english) return {{"assets/" + file, english}};
    if (variesByLayout(file)) throw Failure("A picture with a phone or tablet variant must be wordless");
    return {{"assets/" + file, english}, {"loc/de/" + file, german}};
} catch (const std::exception& failure) {
    throw Failure(file + ": " + failure.what());
}

std::vector<Artwork> Gallery::render(const std::string& pattern) const {
    const std::regex wanted(pattern);
    std::vector<std::string> files;
    for (const auto& [file, maker] : makers_) {
        if (std::regex_search(file, wanted)) files.push_back(file);
    }

    // Each job writes only its own slot, which needs no lock and keeps the order of the map
    // whichever thread finishes first.
    std::vector<std::vector<Artwork>> made(files.size());
    inParallel(files.size(), [&](std::size_t i) { made[i] = make(files[i]); });

    std::vector<Artwork> artworks;
    for (std::vector<Artwork>& versions : made) {
        for (Artwork& version : versions) artworks.push_back(std::move(version));
    }
    return artworks;
}

}  // namespace kestrova::art
