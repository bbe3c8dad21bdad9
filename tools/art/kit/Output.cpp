/*
 * Turns finished artworks into files or into one sheet to look at. `publish` removes stale files,
 * prepares the folders, then encodes and writes on several threads. `encodePng` first tries a
 * palette with one byte per pixel and falls back to four-byte RGBA when there are too many
 * colours. `contactSheet` takes the same artworks, but puts each picture on a labelled card and
 * packs the cards into rows.
 */
#include "kit/Output.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>

#include <fmt/format.h>
#include <spng.h>

#include "app/Failure.h"
#include "kit/Parallel.h"

namespace kestrova::art {
namespace {

namespace fs = std::filesystem;

// Paths are compared by their parts, without a look at the disk, so those in `kept` must begin
// with the same spelling of `folder`. Directories stay, even when they end up empty.
void removeAllBut(const std::set<fs::path>& kept, const fs::path& folder) {
    if (!fs::exists(folder)) return;
    // Gathered first, because it is unspecified whether a running directory walk still visits an
    // entry that has been removed.
    std::vector<fs::path> stale;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_directory() && !kept.contains(entry.path())) stale.push_back(entry.path());
    }
    for (const fs::path& path : stale) fs::remove(path);
}

Canvas labelled(const std::string& path, const Canvas& picture, int zoom) {
    constexpr int kLabelHeight = 12;
    constexpr int kSquare = 4;
    // "assets/papers/Rules.png" becomes "papers/Rules.png", while a path below "loc/" stays whole,
    // which tells a German picture from the English one.
    const std::string name = path.substr(path.starts_with("assets/") ? path.find('/') + 1 : 0);
    const std::string label =
        fmt::format("{} {}x{}", name.substr(0, name.rfind('.')), picture.width(), picture.height());

    Canvas backed(picture.width(), picture.height());
    backed.paint(backed.all(), [&](int x, int y, Argb) {
        const Argb ground = (x / kSquare + y / kSquare) % 2 == 0 ? 0xFF6C6474 : 0xFF746C7C;
        const Argb colour = picture.at(x, y);
        // Full alpha on both sides keeps the result opaque. The pixel's own alpha serves only as
        // the amount, so 0x80 lets about half of the chequerboard through.
        return mix(ground, withAlpha(colour, 0xFF), (colour >> 24) / 255.0);
    });
    Canvas caption(textWidth(Type::Regular, label), kLabelHeight);
    return stacked({caption.text(Type::Regular, label, 0, 2, kChalk), backed.scaled(zoom)});
}

/// A picture as one byte for each pixel, which the game unpacks in half the time that four take.
struct Indexed {
    spng_plte palette{};
    spng_trns alphas{};
    std::vector<std::uint8_t> indices;
};

/// None when there are more colours than a palette holds.
std::optional<Indexed> toIndexed(const Canvas& canvas) {
    Indexed indexed;
    std::unordered_map<Argb, std::uint8_t> indexOf;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            // A new colour gets the number of colours before it as its index; a known one keeps
            // its own. Past 256 colours the byte wraps round, but then the check below drops the
            // result.
            indexed.indices.push_back(indexOf.try_emplace(canvas.at(x, y), indexOf.size()).first->second);
        }
    }
    if (indexOf.size() > std::size(indexed.palette.entries)) return std::nullopt;

    for (const auto& [colour, index] : indexOf) {
        const auto channel = [colour = colour](int shift) { return static_cast<std::uint8_t>(colour >> shift); };
        indexed.palette.entries[index] = {.red = channel(16), .green = channel(8), .blue = channel(0)};
        indexed.alphas.type3_alpha[index] = channel(24);
    }
    indexed.palette.n_entries = indexed.alphas.n_type3_entries = static_cast<std::uint32_t>(indexOf.size());
    return indexed;
}

std::vector<std::uint8_t> toRgba(const Canvas& canvas) {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(canvas.width() * canvas.height() * 4));
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            for (int shift : {16, 8, 0, 24}) rgba.push_back(static_cast<std::uint8_t>(canvas.at(x, y) >> shift));
        }
    }
    return rgba;
}

}  // namespace

std::string encodePng(const Canvas& canvas) {
    std::optional<Indexed> indexed = toIndexed(canvas);
    const std::vector<std::uint8_t> samples = indexed ? std::move(indexed->indices) : toRgba(canvas);
    const spng_color_type colourType = indexed ? SPNG_COLOR_TYPE_INDEXED : SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;

    const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> encoder(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    spng_ihdr header{.width = static_cast<std::uint32_t>(canvas.width()),
                     .height = static_cast<std::uint32_t>(canvas.height()),
                     .bit_depth = 8,
                     .color_type = static_cast<std::uint8_t>(colourType)};
    spng_set_option(encoder.get(), SPNG_ENCODE_TO_BUFFER, 1);
    // Flat colours pack smaller, and unpack faster, without row filters.
    spng_set_option(encoder.get(), SPNG_FILTER_CHOICE, SPNG_DISABLE_FILTERING);
    // The first error skips the later steps and is the one reported. The header goes first and the
    // palette before the alphas, since libspng checks the alphas against both.
    int error = spng_set_ihdr(encoder.get(), &header);
    if (!error && indexed) error = spng_set_plte(encoder.get(), &indexed->palette);
    if (!error && indexed) error = spng_set_trns(encoder.get(), &indexed->alphas);
    if (!error)
        error = spng_encode_image(encoder.get(), samples.data(), samples.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    std::size_t size = 0;
    // The finished buffer belongs to the caller and comes from `malloc`, hence `std::free`;
    // freeing the encoder doesn't release it.
    const std::unique_ptr<void, void (*)(void*)> png(
        error ? nullptr : spng_get_png_buffer(encoder.get(), &size, &error), std::free);
    if (!png) throw Failure(fmt::format("Cannot encode a PNG: {}", spng_strerror(error)));
    return {static_cast<const char*>(png.get()), size};
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // Closing flushes what is still buffered, so the check after it also catches a full disk. A
    // failed open shows there as well.
    file.close();
    if (!file) throw Failure("Cannot write " + path.string());
}

void publish(const std::vector<Artwork>& artworks, const fs::path& folder) {
    std::set<fs::path> paths;
    for (const Artwork& artwork : artworks) paths.insert(folder / artwork.path);
    for (const char* part : {"assets", "loc"}) {
        removeAllBut(paths, folder / part);
        fs::create_directories(folder / part);
    }
    // Done before the jobs start, so that they only have to write files. A path must occur only
    // once among the artworks, or two threads would write the same file.
    for (const fs::path& path : paths) fs::create_directories(path.parent_path());

    inParallel(artworks.size(), [&](std::size_t i) {
        const auto& [path, content] = artworks[i];
        const auto* picture = std::get_if<Canvas>(&content);
        writeFile(folder / path, picture ? encodePng(*picture) : std::get<std::string>(content));
    });
}

Canvas contactSheet(const std::vector<Artwork>& artworks, int zoom) {
    constexpr int kRowWidth = 1850;
    constexpr int kGap = 8;
    std::vector<Canvas> rows;
    std::vector<Canvas> row;
    int used = 0;
    for (const auto& [path, content] : artworks) {
        const auto* picture = std::get_if<Canvas>(&content);
        if (!picture) continue;
        const Canvas card = labelled(path, *picture, zoom);
        // A card wider than a whole row still gets a row to itself, because an empty row takes any
        // card.
        if (!row.empty() && used + card.width() > kRowWidth) {
            rows.push_back(sideBySide(std::exchange(row, {})));
            used = 0;
        }
        row.push_back(card.cropped(card.box().inset(-kGap / 2)));
        used += row.back().width();
    }
    // A row is emptied only just before the next card goes in, so it is empty here only when there
    // was no picture at all.
    if (row.empty()) throw Failure("No picture matches");
    rows.push_back(sideBySide(row));
    return stacked(rows).replace(kClear, kNight.dark);
}

}  // namespace kestrova::art
