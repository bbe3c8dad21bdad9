// Packs every frame of the border's figures into one picture, and lists where each of them lies.

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "border/Figure.h"

namespace kestrova::art::border {
namespace {

constexpr int kAtlasWidth = 512;

struct Atlas {
    Canvas picture;
    std::string listing;
};

/// The game draws a frame about its centre, so only margins that are empty on both sides can go. Sizes stay even, which
/// keeps figures on whole pixels at full size and frames on whole pixels in the half-size monitors.
Canvas withoutMargins(const Canvas& frame) {
    const Box used = frame.silhouette().bounds();
    const int side = std::min(used.x, frame.width() - used.right());
    const int top = std::min(used.y, frame.height() - used.bottom());
    return frame.cropped({side, top, frame.width() - 2 * side, frame.height() - 2 * top});
}

Atlas pack() {
    Sequences sequences;
    addPeople(sequences);
    addVehicles(sequences);
    addExplosives(sequences);

    constexpr int kGap = 2;
    Atlas atlas{Canvas(kAtlasWidth, 2 * kAtlasWidth), "<TextureAtlas>\n"};
    Box place;
    int bottom = 0;
    for (const Sequence& sequence : sequences) {
        for (std::size_t i = 0; i < sequence.frames.size(); ++i) {
            const Canvas frame = withoutMargins(sequence.frames[i]);
            place = {place.right() + kGap, place.y, frame.width(), frame.height()};
            if (place.right() > kAtlasWidth) place = {0, bottom + kGap, place.w, place.h};
            bottom = std::max(bottom, place.bottom());
            atlas.picture.paste(frame, place.x, place.y);
            atlas.listing += fmt::format("\t<SubTexture name=\"{}{}\" x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\"/>\n",
                                         sequence.name, i, place.x, place.y, place.w, place.h);
        }
    }
    atlas.picture = atlas.picture.cropped({0, 0, kAtlasWidth, bottom});
    atlas.listing += "</TextureAtlas>\n";
    return atlas;
}

const Atlas& packed() {
    static const Atlas atlas = pack();
    return atlas;
}

const Exhibit kExhibit([](Gallery& gallery) {
    gallery.add("BorderAnim", [] { return packed().picture; });
    gallery.addText("data/BorderAnim.xml", [] { return packed().listing; });
});

}  // namespace
}  // namespace kestrova::art::border
