/*
 * Serves the game's assets from one directory and its saved texts from another. Asset names are
 * held to the archive and the language packs; saved names must be plain and get an extension. The
 * archive can be unpacked on another thread with unpackArchiveAhead() and collected once with
 * takeUnpackedArchive(). A failed write is reported and returned as false, while an existing save
 * that cannot be read throws.
 */
#include "app/plat/FileDisk.h"

#include <cstdio>
#include <cstdlib>

#include "app/BuildSettings.h"
#include "app/Failure.h"
#include "app/plat/Files.h"

namespace kestrova {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kSaveExtension = ".sav";

// A path that cannot be examined counts as absent instead of throwing.
bool isThere(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

bool isAssetName(std::string_view name) {
    constexpr std::string_view kPackFolder = "loc/";
    if (name.starts_with(kPackFolder)) return files::isPlainName(name.substr(kPackFolder.size()));
    return name == PlatformDisk::kArchiveName;
}

}  // namespace

FileDisk::FileDisk(fs::path dataDir, fs::path saveDir) : dataDir_(std::move(dataDir)), saveDir_(std::move(saveDir)) {}

fs::path FileDisk::findDataDir() {
    const fs::path beside = files::programDir();
    const fs::path installed = (beside / build::kDataDirFromProgram).lexically_normal();
    // The installed directory is chosen only if it has the archive and the program's own does not.
    // With neither, the answer is the directory beside the program.
    return !isThere(beside / kArchiveName) && isThere(installed / kArchiveName) ? installed : beside;
}

fs::path FileDisk::findSaveDir(const std::optional<std::string>& savedir) {
    if (savedir && !savedir->empty()) return *savedir;
    // A relative XDG_DATA_HOME is passed over in favour of HOME, as it would depend on the working
    // directory.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/') {
        return fs::path(dataHome) / "kestrova";
    }
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0') {
        return fs::path(home) / ".local/share/kestrova";
    }
    throw Failure("There is nowhere to save: set HOME, or start the game with \"savedir DIRECTORY\"");
}

void FileDisk::requireArchive() const {
    const fs::path path = dataDir_ / kArchiveName;
    if (!isThere(path)) throw Failure("The asset archive is missing: " + path.string());
}

std::future<std::vector<Archive::File>> FileDisk::unpackArchiveAhead(fs::path dataDir) {
    // The thread gets its own copy of the path and its own FileDisk, so it needs no object of the
    // caller's. An exception is kept in the future and comes out at get().
    return std::async(std::launch::async, [dataDir = std::move(dataDir)] {
        // Only the assets are read, and no stored string.
        return Archive::readFrom(FileDisk(dataDir, {}));
    });
}

std::optional<std::vector<Archive::File>> FileDisk::takeUnpackedArchive() {
    if (!unpackedArchive_.valid()) return std::nullopt;
    // Waits for the thread if needed and rethrows its failure. get() leaves the future invalid, so
    // a second call returns nothing.
    return unpackedArchive_.get();
}

void FileDisk::requireWritableSaveDir() const {
    // Permission bits say nothing of a full or read-only disk; only a write does.
    const fs::path probe = toSaveFilepath(".writable");
    try {
        files::replace(probe, "?");
    } catch (const Failure& failure) {
        throw Failure("The save directory " + saveDir_.string() + " is not writable. " + failure.what());
    }
    // The write was the test, so failing to delete the probe does not matter.
    std::error_code ignored;
    fs::remove(probe, ignored);
}

void FileDisk::removeAbandonedWrites() const {
    files::removeAbandonedTemporaries(saveDir_, kSaveExtension);
}

std::optional<std::vector<std::uint8_t>> FileDisk::getAssetBytes(std::string_view name) const {
    const auto content = isAssetName(name) ? files::read(dataDir_ / name) : std::nullopt;
    if (!content) return std::nullopt;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(content->data());
    return std::vector<std::uint8_t>(bytes, bytes + content->size());
}

std::vector<std::string> FileDisk::getAvailableLanguageCodes() const {
    std::vector<std::string> codes;
    for (std::string_view code : kBuiltinLangCodes) {
        if (isThere(dataDir_ / languagePackName(code))) codes.emplace_back(code);
    }
    return codes;
}

bool FileDisk::setPersistentString(std::string_view name, std::optional<std::string_view> value) {
    try {
        // Thrown inside the try, so that a bad name is reported in the same way as a failed write.
        if (!files::isPlainName(name)) throw Failure("Cannot save under the name \"" + std::string(name) + "\"");
        const fs::path path = toSaveFilepath(name);
        // Stays clear when there was no file to remove, so deleting an absent entry succeeds.
        std::error_code error;
        if (value) {
            files::replace(path, *value);
        } else if (fs::remove(path, error); error) {
            throw Failure("Cannot delete " + path.string() + ": " + error.message());
        }
        return true;
    } catch (const Failure& failure) {
        reportFailedWrite(failure.what());
        return false;
    }
}

std::optional<std::string> FileDisk::getPersistentString(std::string_view name) const {
    const fs::path path = toSaveFilepath(name);
    if (!files::isPlainName(name) || !isThere(path)) return std::nullopt;

    auto text = files::read(path);
    // Returning nothing here would let the caller take an existing but unreadable save for one
    // that was never made.
    if (!text) throw Failure("Cannot read " + path.string());
    if (text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
    return text;
}

bool FileDisk::setAsidePersistentString(std::string_view name) {
    if (!files::isPlainName(name)) return false;
    const fs::path path = toSaveFilepath(name);
    const std::string stem = path.string() + ".damaged";
    std::string aside = stem;
    // Files set aside earlier are kept: a.sav goes to a.sav.damaged, the next to a.sav.damaged2,
    // then a.sav.damaged3.
    for (int number = 2; isThere(aside); ++number) aside = stem + std::to_string(number);

    std::error_code error;
    fs::rename(path, aside, error);
    return !error;
}

std::optional<std::string> FileDisk::getDocumentsDirectory() const {
    return saveDir_.string();
}

// Only joins the text. Methods that are given a name check it with isPlainName() before they touch
// the disk.
fs::path FileDisk::toSaveFilepath(std::string_view name) const {
    return saveDir_ / std::string(name).append(kSaveExtension);
}

void FileDisk::reportFailedWrite(const std::string& message) const {
    if (whenWriteFailed) {
        whenWriteFailed(message);
    } else {
        std::fprintf(stderr, "%s\n", message.c_str());
    }
}

}  // namespace kestrova
