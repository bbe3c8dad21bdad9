#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/plat/Archive.h"

namespace kestrova {

/// The game's files: the read-only assets, and named strings that outlast the run. This base has no assets and
/// remembers nothing.
class PlatformDisk {
public:
    static constexpr std::string_view kArchiveName = "assets/Art.dat";

    /// The languages that a pack may exist for, in the order in which they are offered.
    static constexpr std::array<std::string_view, 13> kBuiltinLangCodes = {"de", "en", "es",    "eu", "fr",  "id", "it",
                                                                           "ja", "pl", "pt-BR", "ru", "ukr", "zh"};

    static std::string languagePackName(std::string_view code) { return "loc/" + std::string(code) + ".zip"; }

    virtual ~PlatformDisk() = default;

    /// The archive or a language pack; none for any other name and for a file that cannot be read.
    virtual std::optional<std::vector<std::uint8_t>> getAssetBytes(std::string_view /*name*/) const { return {}; }

    /// The archive's files, if the disk unpacked them ahead of time: once, for the first who asks. Throws what
    /// unpacking threw.
    virtual std::optional<std::vector<Archive::File>> takeUnpackedArchive() { return {}; }

    /// Those of kBuiltinLangCodes whose pack is there.
    virtual std::vector<std::string> getAvailableLanguageCodes() const { return {}; }

    /// Replaces the stored string, or deletes it when given none. False means that it failed and the old value stays.
    virtual bool setPersistentString(std::string_view /*name*/, std::optional<std::string_view> /*value*/) {
        return true;
    }

    virtual std::optional<std::string> getPersistentString(std::string_view /*name*/) const { return {}; }

    /// Moves a stored string that turned out to be damaged out of the way, so that it reads as absent and the next
    /// write does not destroy what might still be rescued. False when there was nothing to move or it would not move.
    virtual bool setAsidePersistentString(std::string_view /*name*/) { return false; }

    /// Where screenshots and the automated player's files go.
    virtual std::optional<std::string> getDocumentsDirectory() const { return {}; }
};

}  // namespace kestrova
