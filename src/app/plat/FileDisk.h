#pragma once

#include <filesystem>
#include <functional>
#include <future>

#include "app/plat/PlatformDisk.h"

namespace kestrova {

/// The disk service on real files. Assets come from the data directory; each persisted string is one file,
/// NAME.sav, in the save directory, and is replaced atomically: a crash at any moment leaves the old value or the new.
///
/// Names and language codes partly come from stored files, so any that could lead out of its directory is refused.
class FileDisk : public PlatformDisk {
public:
    FileDisk(std::filesystem::path dataDir, std::filesystem::path saveDir);

    /// The folder that holds assets/, loc/ and audio/: the running program's own, else its install prefix's.
    static std::filesystem::path findDataDir();

    /// `savedir` when given, else kestrova/ in the user's data directory. Throws when there is no home directory.
    static std::filesystem::path findSaveDir(const std::optional<std::string>& savedir);

    /// Throws, naming the place, unless the archive is there.
    void requireArchive() const;

    /// Starts unpacking the archive of the data folder on a thread of its own, so that the window can open meanwhile.
    static std::future<std::vector<Archive::File>> unpackArchiveAhead(std::filesystem::path dataDir);
    /// What takeUnpackedArchive is to wait for.
    void setUnpackedArchive(std::future<std::vector<Archive::File>> files) { unpackedArchive_ = std::move(files); }
    std::optional<std::vector<Archive::File>> takeUnpackedArchive() override;

    /// Makes the save directory if need be. Throws, naming it, unless files can be written there.
    void requireWritableSaveDir() const;
    /// Clears the save directory of the half-written files of runs that were killed.
    void removeAbandonedWrites() const;

    std::optional<std::vector<std::uint8_t>> getAssetBytes(std::string_view name) const override;
    std::vector<std::string> getAvailableLanguageCodes() const override;
    bool setPersistentString(std::string_view name, std::optional<std::string_view> value) override;

    /// Throws for a file that is there but cannot be read: taken as absent, it would be overwritten.
    std::optional<std::string> getPersistentString(std::string_view name) const override;

    /// Renames the file to NAME.sav.damaged, numbered if that is taken.
    bool setAsidePersistentString(std::string_view name) override;
    std::optional<std::string> getDocumentsDirectory() const override;

    const std::filesystem::path& dataDir() const { return dataDir_; }
    std::filesystem::path toSaveFilepath(std::string_view name) const;

    /// Told why a write failed, in words fit for the player. When unset they go to the standard error stream.
    std::function<void(const std::string& message)> whenWriteFailed;

private:
    void reportFailedWrite(const std::string& message) const;

    std::filesystem::path dataDir_;
    std::filesystem::path saveDir_;
    std::future<std::vector<Archive::File>> unpackedArchive_;
};

}  // namespace kestrova
