/*
 * Puts a cipher between named texts and the disk service, with a prefix that set() writes before
 * the text and get() looks for as the sign that it deciphered.
 */
#include "app/plat/EncryptedStore.h"

#include "app/BuildSettings.h"
#include "app/Trace.h"
#include "app/XXTea.h"
#include "app/plat/PlatformDisk.h"

namespace kestrova {

EncryptedStore::EncryptedStore(std::shared_ptr<PlatformDisk> platformDisk) : platformDisk_(std::move(platformDisk)) {}

std::optional<std::string> EncryptedStore::get(const std::string& name) {
    const auto stored = platformDisk_->getPersistentString(name);
    // An absent entry ends here, so that setAside() is kept for one that exists.
    if (!stored) return std::nullopt;

    const std::string clear = XXTea::decryptString(*stored, build::kStoreKey);
    if (clear.starts_with(build::kStorePrefix)) return clear.substr(build::kStorePrefix.size());

    setAside(name);
    return std::nullopt;
}

bool EncryptedStore::set(const std::string& name, std::optional<std::string_view> value) {
    std::optional<std::string> enciphered;
    // No value stays no value, which asks the disk to remove the entry.
    if (value) enciphered = XXTea::encryptString(std::string(build::kStorePrefix).append(*value), build::kStoreKey);
    if (platformDisk_->setPersistentString(name, enciphered)) return true;

    if (whenWriteFailed) whenWriteFailed(name);
    return false;
}

void EncryptedStore::setAside(const std::string& name) {
    if (platformDisk_->setAsidePersistentString(name))
        Trace::always("EncryptedStore", "\"{}\" is damaged and was set aside", name);
}

}  // namespace kestrova
