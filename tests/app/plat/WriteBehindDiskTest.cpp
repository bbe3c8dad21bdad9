/*
 * Checks a disk that writes the names it was given in the background and any other name before
 * returning. The tests look at the disk beneath it to see what arrived and in which order, using
 * either a disk that hangs or one told to fail.
 */
#include "app/plat/WriteBehindDisk.h"

#include <future>

#include <gmock/gmock.h>

#include "app/plat/PlatformDiskMemWrapper.h"

namespace kestrova {
namespace {

using testing::ElementsAre;

/// Its writes hang until it is released.
class SlowDisk : public PlatformDiskMemWrapper {
public:
    bool setPersistentString(std::string_view name, std::optional<std::string_view> value) override {
        // Waiting leaves the future usable, unlike get(), so each write can pass here again. Once
        // released, later writes no longer block.
        released_.wait();
        written.push_back(std::string(name) + "=" + std::string(value.value_or("(deleted)")));
        return PlatformDiskMemWrapper::setPersistentString(name, value);
    }
    void release() { release_.set_value(); }

    std::vector<std::string> written;

private:
    std::promise<void> release_;
    // Takes its future from release_, which therefore has to be declared first.
    std::future<void> released_ = release_.get_future();
};

TEST(WriteBehindDisk, ReadsSeeWhatIsWaitingAndAnOrdinaryWriteComesAfterIt) {
    const auto slow = std::make_shared<SlowDisk>();
    slow->persistentStrings["stash"] = "old";
    WriteBehindDisk disk(slow, {"names", "stash"});

    for (const char* value : {"1", "2", "3"}) EXPECT_TRUE(disk.setPersistentString("names", value));
    EXPECT_TRUE(disk.setPersistentString("stash", std::nullopt));
    EXPECT_EQ(disk.getPersistentString("names"), "3");
    EXPECT_EQ(disk.getPersistentString("stash"), std::nullopt);

    slow->release();
    // This name is not a background one, so its write returns only after the waiting ones are
    // done, and the list can be read without a race. "2" was replaced by "3" while it waited and
    // never reaches the disk.
    EXPECT_TRUE(disk.setPersistentString("headers", "day"));
    EXPECT_THAT(slow->written, ElementsAre("names=1", "names=3", "stash=(deleted)", "headers=day"));
}

TEST(WriteBehindDisk, FinishesItsWritesBeforeItGoesOrSetsAside) {
    const auto inner = std::make_shared<PlatformDiskMemWrapper>();
    {
        WriteBehindDisk disk(inner, {"names", "stash"});
        disk.setPersistentString("stash", "damaged");
        // The waiting "damaged" has to land first. Written afterwards, it would bring back the
        // entry just set aside.
        EXPECT_TRUE(disk.setAsidePersistentString("stash"));
        disk.setPersistentString("names", "last");
    }
    EXPECT_EQ(inner->persistentStrings, (PlatformDiskMemWrapper::Strings{{"names", "last"}}));
}

TEST(WriteBehindDisk, AFailureInTheBackgroundIsReportedOnceByTheNextSuchWrite) {
    const auto inner = std::make_shared<PlatformDiskMemWrapper>();
    WriteBehindDisk disk(inner, {"names"});
    inner->failWrites = true;
    disk.setPersistentString("names", "lost");
    // Also makes sure that the background write has failed before failWrites is switched off
    // below.
    EXPECT_FALSE(disk.setPersistentString("headers", "lost"));
    EXPECT_EQ(disk.getPersistentString("names"), std::nullopt);

    inner->failWrites = false;
    EXPECT_TRUE(disk.setPersistentString("headers", "kept"));
    // Reports the loss of "lost", which the ordinary write above did not mention. The write after
    // it succeeds again.
    EXPECT_FALSE(disk.setPersistentString("names", "1"));
    EXPECT_TRUE(disk.setPersistentString("names", "2"));
}

}  // namespace
}  // namespace kestrova
