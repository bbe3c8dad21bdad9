#pragma once

#include <filesystem>
#include <string_view>

#include "app/Maps.h"

namespace kestrova {

/// The WAV and Ogg files of a folder, each decoded into a buffer of the audio device when it is first asked for.
class ClipLibrary {
public:
    explicit ClipLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}
    ClipLibrary(const ClipLibrary&) = delete;
    ClipLibrary& operator=(const ClipLibrary&) = delete;
    /// No source may still hold a buffer.
    ~ClipLibrary();

    /// The clip's buffer; 0 when there is no such clip or it cannot be decoded.
    unsigned get(std::string_view filename);

    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    NameMap<unsigned> buffers_;
};

}  // namespace kestrova
