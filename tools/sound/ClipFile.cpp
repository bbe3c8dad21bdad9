/*
 * Writes mono signals as Ogg Vorbis or WAV through libsndfile, and reads them back. An Ogg file
 * takes two passes: it is encoded and closed, then its pages are patched on disk with a fixed
 * serial number and fresh checksums.
 */
#include "sound/ClipFile.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <numeric>
#include <span>

#include "app/Failure.h"

namespace kestrova::sound {
namespace {

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

SoundFile open(const std::filesystem::path& file, int mode, SF_INFO& info) {
    // While it opens a file the library keeps its error in a global.
    static std::mutex mutex;
    // Held until the error text has been fetched, since sf_strerror(nullptr) reads that same
    // global.
    const std::lock_guard lock(mutex);
    SoundFile handle(sf_open(file.c_str(), mode, &info), sf_close);
    if (!handle) throw Failure("Cannot open " + file.string() + ": " + sf_strerror(nullptr));
    return handle;
}

void encode(const std::filesystem::path& file, const Signal& signal, int format) {
    // The Vorbis encoder takes stack space in proportion to what it is given at once.
    constexpr std::size_t kBlock = 4096;
    SF_INFO info{.samplerate = kSampleRate, .channels = 1, .format = format};
    SoundFile handle = open(file, SFM_WRITE, info);
    for (std::size_t at = 0; at < signal.samples.size(); at += kBlock) {
        // The last block may be short: 10000 samples go out as 4096, 4096 and 1808.
        const auto count = sf_count_t(std::min(kBlock, signal.samples.size() - at));
        if (sf_write_float(handle.get(), &signal.samples[at], count) != count) {
            throw Failure("Cannot write " + file.string() + ": " + sf_strerror(handle.get()));
        }
    }
    // Closing finishes the file and can fail, which the handle's deleter would not report. The
    // handle is released first so that it is not closed twice.
    if (sf_close(handle.release()) != 0) throw Failure("Cannot write " + file.string());
}

// The CRC that Ogg prescribes: highest bit first, starting from zero, with no final inversion. The
// page's own checksum field must be zero while it is computed.
std::uint32_t oggChecksum(std::span<const std::uint8_t> page) {
    std::uint32_t sum = 0;
    for (std::uint32_t byte : page) {
        sum ^= byte << 24;
        for (int bit = 0; bit < 8; ++bit) sum = (sum << 1) ^ (sum >> 31 ? 0x04C11DB7U : 0);
    }
    return sum;
}

/// The library draws an Ogg stream's serial number from the clock. With a fixed one, builds are reproducible.
void fixOggSerial(const std::filesystem::path& file) {
    constexpr std::size_t kSerialAt = 14, kChecksumAt = 22, kHeaderSize = 27;
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(stream), {});

    for (std::span rest(bytes); !rest.empty();) {
        const auto require = [&](std::size_t size) {
            if (rest.size() < size) throw Failure("Written only in part: " + file.string());
            return rest.first(size);
        };
        // The header's last byte counts the segments, and a table with one length byte for each
        // follows it. With two segments of 255 and 10 bytes, the page takes 27 + 2 + 265 = 294
        // bytes.
        const auto segments = require(kHeaderSize + require(kHeaderSize).back()).subspan(kHeaderSize);
        const auto page = require(std::accumulate(segments.begin(), segments.end(), kHeaderSize + segments.size()));
        std::ranges::fill(page.subspan(kSerialAt, 4), 1);
        // This and the new serial number have to be in place before the sum is taken, as it covers
        // the whole page.
        std::ranges::fill(page.subspan(kChecksumAt, 4), 0);
        const std::uint32_t checksum = oggChecksum(page);
        // The checksum is stored with its lowest byte first.
        for (std::size_t i = 0; i < 4; ++i) page[kChecksumAt + i] = std::uint8_t(checksum >> (8 * i));
        rest = rest.subspan(page.size());
    }

    // The patches change no lengths, so the bytes can go back over the old ones.
    stream.seekp(0).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size())).flush();
    if (!stream) throw Failure("Cannot write " + file.string());
}

}  // namespace

void writeClip(const std::filesystem::path& file, const Signal& signal) {
    if (file.extension() == ".ogg") {
        encode(file, signal, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
        fixOggSerial(file);
    } else {
        encode(file, signal, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    }
}

Signal readClip(const std::filesystem::path& file) {
    SF_INFO info{};
    const SoundFile handle = open(file, SFM_READ, info);
    Signal signal;
    signal.samples.resize(std::size_t(info.frames));
    // Cuts the signal to what was really read. The call counts samples, not frames, which agree
    // only because clips are mono.
    signal.samples.resize(std::size_t(sf_read_float(handle.get(), signal.samples.data(), info.frames)));
    return signal;
}

}  // namespace kestrova::sound
