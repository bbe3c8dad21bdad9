#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "app/plat/PlatformDisk.h"

namespace kestrova {

/// A disk that leaves the writing of some names to a thread of its own, so that no frame waits for the drive. Any
/// other write first waits for those, and returns only when it is done. Reads always see the latest value.
///
/// A write that fails in the background makes the next background write answer false. The inner disk is never used by
/// two threads for writing, but may be read while it writes another name.
class WriteBehindDisk final : public PlatformDisk {
public:
    using Names = std::set<std::string, std::less<>>;

    WriteBehindDisk(std::shared_ptr<PlatformDisk> innerDisk, Names backgroundNames);
    /// Finishes the writes.
    ~WriteBehindDisk() override;

    std::optional<std::vector<std::uint8_t>> getAssetBytes(std::string_view name) const override;
    std::optional<std::vector<Archive::File>> takeUnpackedArchive() override;
    std::vector<std::string> getAvailableLanguageCodes() const override;
    bool setPersistentString(std::string_view name, std::optional<std::string_view> value) override;
    std::optional<std::string> getPersistentString(std::string_view name) const override;
    bool setAsidePersistentString(std::string_view name) override;
    std::optional<std::string> getDocumentsDirectory() const override;

    /// Returns when nothing is left to write.
    void finishWrites();

private:
    struct Write {
        std::string name;
        std::optional<std::string> value;
    };

    void work(const std::stop_token& stop);

    const std::shared_ptr<PlatformDisk> innerDisk_;
    const Names backgroundNames_;

    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    /// The first may be under way, and leaves only when it is done.
    std::deque<Write> writes_;
    bool failed_ = false;
    std::jthread writer_;
};

}  // namespace kestrova
