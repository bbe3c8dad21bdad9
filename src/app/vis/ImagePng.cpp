#include "app/vis/Image.h"

#include <cstdlib>
#include <fstream>
#include <new>

#include <fmt/format.h>
#include <spng.h>

#include "app/Digest.h"
#include "app/Failure.h"

namespace kestrova {
namespace {

using Context = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

Context makeContext(int flags) {
    Context context(spng_ctx_new(flags), spng_ctx_free);
    if (!context) throw std::bad_alloc();
    return context;
}

void check(int error, const char* action) {
    if (error != SPNG_OK) throw Failure(std::string("Can't ") + action + " PNG: " + spng_strerror(error));
}

/// Deflate packs at most about 1032 bytes into one, and the stream's own framing only adds to the file.
constexpr std::uint64_t kMaxInflation = 1100;
constexpr std::size_t kMaxSideChunkBytes = 4 << 20;

int channelsOf(std::uint8_t colorType) {
    switch (colorType) {
        case SPNG_COLOR_TYPE_TRUECOLOR: return 3;
        case SPNG_COLOR_TYPE_GRAYSCALE_ALPHA: return 2;
        case SPNG_COLOR_TYPE_TRUECOLOR_ALPHA: return 4;
        default: return 1;
    }
}

/// A header may claim a picture far larger than the file could hold, and its pixels are not to be made room for.
void checkRoomFor(const spng_ihdr& header, std::size_t fileSize) {
    const std::uint64_t bitsPerRow = std::uint64_t{header.width} * channelsOf(header.color_type) * header.bit_depth;
    // Each row starts with the byte that names its filter.
    const std::uint64_t rawSize = (1 + (bitsPerRow + 7) / 8) * header.height;
    if (rawSize > fileSize * kMaxInflation) {
        throw Failure(
            fmt::format("Can't read PNG: {} bytes cannot hold {}x{} pixels", fileSize, header.width, header.height));
    }
}

/// The codec's bytes are red, green, blue, alpha. The same exchange serves in both directions.
void swapRedAndBlue(std::span<Pixel> pixels) {
    for (Pixel& p : pixels) p = (p & 0xFF00FF00) | pixel::b(p) << 16 | pixel::r(p);
}

/// A decoder that has read the header.
Context openPng(std::span<const std::uint8_t> bytes, spng_ihdr& header) {
    Context context = makeContext(0);
    // What a chunk beside the pixels may take, inflated text and colour profiles included: those are never read.
    check(spng_set_chunk_limits(context.get(), kMaxSideChunkBytes, kMaxSideChunkBytes), "read");
    check(spng_set_png_buffer(context.get(), bytes.data(), bytes.size()), "read");
    check(spng_get_ihdr(context.get(), &header), "read");
    return context;
}

constexpr std::size_t kSignatureSize = 8;
/// A chunk's length and type come before its data, and the CRC-32 of its type and data after.
constexpr std::size_t kChunkFieldSize = 4;
constexpr std::size_t kChunkFramingSize = 3 * kChunkFieldSize;

std::uint32_t bigEndianAt(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + kChunkFieldSize; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
    return value;
}

/// Walks the chunks up to IEND. Whatever follows it is no part of the picture.
void checkChunks(std::string_view bytes) {
    std::size_t at = kSignatureSize;
    while (true) {
        if (bytes.size() - at < kChunkFramingSize) throw Failure("Can't read PNG: it ends before its last chunk");
        const std::size_t length = bigEndianAt(bytes, at);
        if (length > bytes.size() - at - kChunkFramingSize) {
            throw Failure(fmt::format("Can't read PNG: the chunk at byte {} runs past the end", at));
        }
        const std::string_view typeAndData = bytes.substr(at + kChunkFieldSize, kChunkFieldSize + length);
        if (Digest::crc32(typeAndData) != bigEndianAt(bytes, at + 2 * kChunkFieldSize + length)) {
            throw Failure(fmt::format("Can't read PNG: the chunk at byte {} is damaged", at));
        }
        at += kChunkFramingSize + length;
        if (typeAndData.starts_with("IEND")) return;
    }
}

std::span<const std::uint8_t> asBytes(std::string_view bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

}  // namespace

std::shared_ptr<Image> Image::fromPng(std::span<const std::uint8_t> bytes) {
    spng_ihdr header{};
    const Context context = openPng(bytes, header);
    const std::size_t pixelCount = checkedPixelCount(header.width, header.height);
    checkRoomFor(header, bytes.size());
    std::vector<Pixel> pixels(pixelCount);
    const std::size_t size = pixels.size() * sizeof(Pixel);
    check(spng_decode_image(context.get(), pixels.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS), "read");
    swapRedAndBlue(pixels);
    return std::make_shared<Image>(static_cast<int>(header.width), static_cast<int>(header.height), std::move(pixels));
}

std::shared_ptr<Image> Image::fromPng(std::string_view bytes) {
    return fromPng(asBytes(bytes));
}

void Image::checkPng(std::string_view bytes) {
    spng_ihdr header{};
    // The header first, so that a file that is no PNG at all is called that rather than damaged.
    openPng(asBytes(bytes), header);
    checkedPixelCount(header.width, header.height);
    checkRoomFor(header, bytes.size());
    checkChunks(bytes);
}

std::string Image::toPng() const {
    const Context context = makeContext(SPNG_CTX_ENCODER);
    check(spng_set_option(context.get(), SPNG_ENCODE_TO_BUFFER, 1), "write");
    spng_ihdr header{.width = static_cast<std::uint32_t>(width_),
                     .height = static_cast<std::uint32_t>(height_),
                     .bit_depth = 8,
                     .color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA};
    check(spng_set_ihdr(context.get(), &header), "write");

    std::vector<Pixel> rgba = pixels_;
    swapRedAndBlue(rgba);
    const std::size_t rgbaSize = rgba.size() * sizeof(Pixel);
    check(spng_encode_image(context.get(), rgba.data(), rgbaSize, SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE), "write");

    std::size_t size = 0;
    int error = SPNG_OK;
    const std::unique_ptr<void, void (*)(void*)> file(spng_get_png_buffer(context.get(), &size, &error), std::free);
    check(error, "write");
    return {static_cast<const char*>(file.get()), size};
}

const Image& Image::save(const std::filesystem::path& filename) const {
    const std::string bytes = toPng();
    std::ofstream file(filename, std::ios::binary);
    file << bytes;
    file.close();
    if (!file) throw Failure("Can't write image: " + filename.string());
    return *this;
}

}  // namespace kestrova
