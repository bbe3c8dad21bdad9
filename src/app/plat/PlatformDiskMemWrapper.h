#pragma once

#include <map>
#include <memory>

#include "app/plat/PlatformDisk.h"

namespace kestrova {

/// A disk whose persisted strings live in memory, so that a run neither sees nor changes the player's settings and
/// saves. Assets and the documents directory are the inner disk's; without one there are none.
class PlatformDiskMemWrapper : public PlatformDisk {
public:
    using Strings = std::map<std::string, std::string, std::less<>>;

    explicit PlatformDiskMemWrapper(std::shared_ptr<PlatformDisk> innerDisk = nullptr);

    std::optional<std::vector<std::uint8_t>> getAssetBytes(std::string_view name) const override;
    std::optional<std::vector<Archive::File>> takeUnpackedArchive() override;
    std::vector<std::string> getAvailableLanguageCodes() const override;
    bool setPersistentString(std::string_view name, std::optional<std::string_view> value) override;
    std::optional<std::string> getPersistentString(std::string_view name) const override;
    bool setAsidePersistentString(std::string_view name) override;
    std::optional<std::string> getDocumentsDirectory() const override;

    /// Forgets every stored string.
    void clear();

    Strings persistentStrings;
    Strings setAsideStrings;
    /// While set, every write fails, as on a full disk.
    bool failWrites = false;

private:
    std::shared_ptr<PlatformDisk> innerDisk_;
};

}  // namespace kestrova
