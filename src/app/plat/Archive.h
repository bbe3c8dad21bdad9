#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The format of assets/Art.dat: the length of the index in two bytes, the index (object text: an array of records
/// with a name and a size), then the files back to back, all of it enciphered as one block.
namespace kestrova {
class PlatformDisk;
}

namespace kestrova::Archive {

/// The length is stored as a signed 16-bit number, which leaves room for some 650 files.
inline constexpr std::size_t kMaxIndexSize = 32767;

struct File {
    std::string name;
    std::string bytes;

    bool operator==(const File&) const = default;
};

/// Throws when the index would be too long.
std::string pack(const std::vector<File>& files, std::string_view key);

/// The files in their stored order, without the empty ones. Throws when the archive is damaged or the key is wrong.
std::vector<File> unpack(std::string archive, std::string_view key);

/// Unpacks the disk's archive with the build's key. Throws when it cannot be read or is damaged.
std::vector<File> readFrom(const PlatformDisk& disk);

}  // namespace kestrova::Archive
