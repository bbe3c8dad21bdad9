#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/Failure.h"

namespace kestrova {

/// A new, empty folder that goes, with all that is in it, at the end of the test.
class TempDir {
public:
    TempDir() {
        std::string pattern = std::filesystem::temp_directory_path() / "kestrova-test-XXXXXX";
        if (!::mkdtemp(pattern.data())) throw Failure("Cannot make " + pattern);
        path_ = pattern;
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& below) const { return path_ / below; }

private:
    std::filesystem::path path_;
};

}  // namespace kestrova
