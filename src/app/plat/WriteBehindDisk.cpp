/*
 * Queues writes of the chosen names for one background thread and passes the other calls to the
 * inner disk. Callers and the thread share the queue and the failure flag under one mutex. An
 * entry leaves the queue only after its write has returned, so an empty queue means that no
 * background write is pending.
 */
#include "app/plat/WriteBehindDisk.h"

#include <algorithm>
#include <utility>

namespace kestrova {

// The thread is the last member, so it starts once the queue and mutex exist and is joined before
// they go.
WriteBehindDisk::WriteBehindDisk(std::shared_ptr<PlatformDisk> innerDisk, Names backgroundNames)
    : innerDisk_(std::move(innerDisk)),
      backgroundNames_(std::move(backgroundNames)),
      writer_([this](const std::stop_token& stop) { work(stop); }) {}

WriteBehindDisk::~WriteBehindDisk() {
    finishWrites();
}

std::optional<std::vector<std::uint8_t>> WriteBehindDisk::getAssetBytes(std::string_view name) const {
    return innerDisk_->getAssetBytes(name);
}

std::optional<std::vector<Archive::File>> WriteBehindDisk::takeUnpackedArchive() {
    return innerDisk_->takeUnpackedArchive();
}

std::vector<std::string> WriteBehindDisk::getAvailableLanguageCodes() const {
    return innerDisk_->getAvailableLanguageCodes();
}

bool WriteBehindDisk::setPersistentString(std::string_view name, std::optional<std::string_view> value) {
    if (!backgroundNames_.contains(name)) {
        finishWrites();
        return innerDisk_->setPersistentString(name, value);
    }

    const std::lock_guard lock(mutex_);
    // On a slow drive only the latest value of a name is worth writing.
    const auto waiting = std::ranges::find(writes_.begin() + !writes_.empty(), writes_.end(), name, &Write::name);
    // The search passed over the front entry, which the writer may be reading unlocked. With A
    // under way, a second A is appended, and a third replaces the second.
    Write& write = waiting != writes_.end() ? *waiting : writes_.emplace_back(Write{std::string(name)});
    write.value = value;
    changed_.notify_all();
    // Reports an earlier failure, once, and not the outcome of this write.
    return !std::exchange(failed_, false);
}

std::optional<std::string> WriteBehindDisk::getPersistentString(std::string_view name) const {
    {
        const std::lock_guard lock(mutex_);
        // From the back, because a name may be under way and also waiting with a newer value.
        const auto latest = std::ranges::find(writes_.rbegin(), writes_.rend(), name, &Write::name);
        if (latest != writes_.rend()) return latest->value;
    }
    return innerDisk_->getPersistentString(name);
}

bool WriteBehindDisk::setAsidePersistentString(std::string_view name) {
    finishWrites();
    return innerDisk_->setAsidePersistentString(name);
}

std::optional<std::string> WriteBehindDisk::getDocumentsDirectory() const {
    return innerDisk_->getDocumentsDirectory();
}

void WriteBehindDisk::finishWrites() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return writes_.empty(); });
}

void WriteBehindDisk::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // After a stop request the wait still answers true while entries remain, so the queue is
    // emptied first.
    while (changed_.wait(lock, stop, [this] { return !writes_.empty(); })) {
        const Write& write = writes_.front();
        // The reference outlives the lock: appending to a deque moves no element, and only this
        // thread pops.
        lock.unlock();
        const bool written = innerDisk_->setPersistentString(write.name, write.value);
        lock.lock();
        failed_ |= !written;
        writes_.pop_front();
        changed_.notify_all();
    }
}

}  // namespace kestrova
