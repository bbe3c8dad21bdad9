#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole-file reading and writing.
namespace kestrova::files {

/// None when the file cannot be read.
std::optional<std::string> read(const std::filesystem::path& path);

/// Gives the file a new content, making its folder if need be. Whatever interrupts it, even a power cut, the file
/// holds either the old content or the new. Throws, naming the file and the reason.
void replace(const std::filesystem::path& path, std::string_view content);

/// Removes what an interrupted `replace` has left in the folder, of a file with this extension. Never fails, and spares
/// what a process that still runs may be writing.
void removeAbandonedTemporaries(const std::filesystem::path& folder, std::string_view extension);

/// Whether the text, used as a file's name, is sure to stay inside the folder that it is appended to.
bool isPlainName(std::string_view name);

/// The folder of the running program.
std::filesystem::path programDir();

}  // namespace kestrova::files
