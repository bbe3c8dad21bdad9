#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kestrova {

class PlatformDisk;

/// Named texts kept enciphered on the disk, so that a stored file can be neither read nor edited by hand.
/// Nothing is cached: every call goes to the disk service at once.
class EncryptedStore {
public:
    explicit EncryptedStore(std::shared_ptr<PlatformDisk> platformDisk);

    /// The stored text followed by up to three NULs of cipher padding. A file that does not decipher reads as absent
    /// and is set aside, so that the next write does not destroy it.
    std::optional<std::string> get(const std::string& name);

    /// Stores the value, or removes the entry when there is none. After a failure the old value is still in place.
    bool set(const std::string& name, std::optional<std::string_view> value);

    /// Moves an entry that deciphers but makes no sense out of the way. It then reads as absent.
    void setAside(const std::string& name);

    /// Called with the entry's name when the disk refuses a write.
    std::function<void(const std::string&)> whenWriteFailed;

private:
    std::shared_ptr<PlatformDisk> platformDisk_;
};

}  // namespace kestrova
