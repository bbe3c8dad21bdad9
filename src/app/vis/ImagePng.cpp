#include "app/vis/Image.h"

#include <cstdlib>
#include <fstream>
#include <new>

#include <spng.h>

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

/// The codec's bytes are red, green, blue, alpha. The same exchange serves in both directions.
void swapRedAndBlue(std::span<Pixel> pixels) {
    for (Pixel& p : pixels) p = (p & 0xFF00FF00) | pixel::b(p) << 16 | pixel::r(p);
}

}  // namespace

std::shared_ptr<Image> Image::fromPng(std::span<const std::uint8_t> bytes) {
    const Context context = makeContext(0);
    check(spng_set_png_buffer(context.get(), bytes.data(), bytes.size()), "read");
    spng_ihdr header{};
    check(spng_get_ihdr(context.get(), &header), "read");

    std::vector<Pixel> pixels(checkedPixelCount(header.width, header.height));
    const std::size_t size = pixels.size() * sizeof(Pixel);
    check(spng_decode_image(context.get(), pixels.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS), "read");
    swapRedAndBlue(pixels);
    return std::make_shared<Image>(static_cast<int>(header.width), static_cast<int>(header.height), std::move(pixels));
}

std::shared_ptr<Image> Image::fromPng(std::string_view bytes) {
    return fromPng(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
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
