/*
 * Splits a disk in two: requests for assets, languages and directories go to the inner disk, while
 * named strings stay in two maps here and never reach it. One map holds the current strings, the
 * other those set aside; setting aside moves an entry from the first to the second.
 */
#include "app/plat/PlatformDiskMemWrapper.h"

namespace kestrova {

PlatformDiskMemWrapper::PlatformDiskMemWrapper(std::shared_ptr<PlatformDisk> innerDisk)
    : innerDisk_(innerDisk ? std::move(innerDisk) : std::make_shared<PlatformDisk>()) {}

std::optional<std::vector<std::uint8_t>> PlatformDiskMemWrapper::getAssetBytes(std::string_view name) const {
    return innerDisk_->getAssetBytes(name);
}

std::optional<std::vector<Archive::File>> PlatformDiskMemWrapper::takeUnpackedArchive() {
    return innerDisk_->takeUnpackedArchive();
}

std::vector<std::string> PlatformDiskMemWrapper::getAvailableLanguageCodes() const {
    return innerDisk_->getAvailableLanguageCodes();
}

// An empty string is stored as a value; only nullopt erases. Erasing a name that is not stored
// still counts as success.
bool PlatformDiskMemWrapper::setPersistentString(std::string_view name, std::optional<std::string_view> value) {
    if (failWrites) return false;
    if (value) {
        persistentStrings.insert_or_assign(std::string(name), std::string(*value));
    } else {
        persistentStrings.erase(std::string(name));
    }
    return true;
}

std::optional<std::string> PlatformDiskMemWrapper::getPersistentString(std::string_view name) const {
    const auto found = persistentStrings.find(name);
    if (found == persistentStrings.end()) return std::nullopt;
    return found->second;
}

bool PlatformDiskMemWrapper::setAsidePersistentString(std::string_view name) {
    const auto found = persistentStrings.find(name);
    if (found == persistentStrings.end()) return false;
    // The copy has to come before the erase, which invalidates the iterator. A string set aside
    // earlier under the same name is overwritten.
    setAsideStrings[found->first] = std::move(found->second);
    persistentStrings.erase(found);
    return true;
}

std::optional<std::string> PlatformDiskMemWrapper::getDocumentsDirectory() const {
    return innerDisk_->getDocumentsDirectory();
}

void PlatformDiskMemWrapper::clear() {
    persistentStrings.clear();
    setAsideStrings.clear();
}

}  // namespace kestrova
