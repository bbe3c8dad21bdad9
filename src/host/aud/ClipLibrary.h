#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "app/Maps.h"

namespace kestrova {

/// The WAV and Ogg files of a folder, each decoded into a buffer of the audio device when it is first asked for. The
/// buffers are kept up to a budget; past it, those that no source holds go, the one asked for longest ago first, and a
/// clip that has gone is decoded again when it is next asked for.
class ClipLibrary {
public:
    /// Clips are decoded on the main thread, at some 4 ms a megabyte, so this holds what a usual day plays again and
    /// again; the long clips that are heard once in a while come and go.
    static constexpr std::size_t kBudgetBytes = 3 << 20;

    explicit ClipLibrary(std::filesystem::path folder, std::size_t budgetBytes = kBudgetBytes)
        : folder_(std::move(folder)), budgetBytes_(budgetBytes) {}
    ClipLibrary(const ClipLibrary&) = delete;
    ClipLibrary& operator=(const ClipLibrary&) = delete;
    /// No source may still hold a buffer.
    ~ClipLibrary();

    /// The clip's buffer; 0 when there is no such clip or it cannot be decoded. The buffers in `held` are attached to
    /// sources and stay; any other one may be deleted by a later call.
    unsigned get(std::string_view filename, std::span<const unsigned> held);

    const std::filesystem::path& folder() const { return folder_; }

private:
    struct Clip {
        unsigned buffer = 0;
        std::size_t bytes = 0;
        std::uint64_t lastAsked = 0;
    };

    void keepToBudget(std::span<const unsigned> held);

    std::filesystem::path folder_;
    std::size_t budgetBytes_;
    /// Those that cannot be had stay, as 0, so that their files are not opened each time.
    NameMap<Clip> clips_;
    std::size_t bytes_ = 0;
    std::uint64_t asks_ = 0;
};

}  // namespace kestrova
