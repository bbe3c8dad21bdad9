/*
 * Runs the disk layer against a temporary folder with a data and a saves side, and looks at the
 * real files it leaves behind. A saved string has its own .sav file and is replaced through a
 * temporary file tagged with the writer's process id, so a failed or killed write leaves the
 * earlier value. nullopt means "no such string" on reading and asks for deletion on writing. A
 * failed write gives false and a call to whenWriteFailed, while an unreadable file throws.
 */
#include "app/plat/FileDisk.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <gmock/gmock.h>

#include "app/BuildSettings.h"
#include "app/Failure.h"
#include "app/plat/Files.h"
#include "app/plat/Platform.h"
#include "app/plat/PlatformDiskMemWrapper.h"
#include "support/app/TempDir.h"

namespace kestrova {
namespace {

namespace fs = std::filesystem;
using namespace testing;

class FileDiskTest : public Test {
protected:
    FileDiskTest() {
        disk.whenWriteFailed = [this](const std::string& message) { complaints.push_back(message); };
    }

    // The iterator's order is unspecified, so comparisons of several names have to ignore order.
    std::vector<std::string> savedFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir / "saves")) names.push_back(entry.path().filename());
        return names;
    }

    // Declared before disk, which takes its paths from it, and therefore destroyed after it.
    TempDir dir;
    FileDisk disk{dir / "data", dir / "saves"};
    std::vector<std::string> complaints;
};

TEST_F(FileDiskTest, KeepsOneFileForEachString) {
    EXPECT_EQ(disk.getPersistentString("stats"), std::nullopt);
    EXPECT_TRUE(disk.setPersistentString("stats", "a long first value"));
    // Shorter than the first value, so leftover bytes of that one would show.
    EXPECT_TRUE(disk.setPersistentString("stats", "Grüße"));
    EXPECT_EQ(disk.getPersistentString("stats"), "Grüße");
    EXPECT_THAT(savedFiles(), ElementsAre("stats.sav"));

    EXPECT_TRUE(disk.setPersistentString("stats", std::nullopt));
    // Deleting what is already gone counts as success.
    EXPECT_TRUE(disk.setPersistentString("stats", std::nullopt));
    EXPECT_EQ(disk.getPersistentString("stats"), std::nullopt);

    // A UTF-8 byte order mark in front of the text is dropped on reading.
    files::replace(disk.toSaveFilepath("platover"), "\xEF\xBB\xBFphone");
    EXPECT_EQ(disk.getPersistentString("platover"), "phone");
}

TEST_F(FileDiskTest, AFullDiskIsReportedAndTheOldValueStays) {
    ASSERT_TRUE(disk.setPersistentString("headers", "old"));

    // A file size limit of 100 bytes makes the write of 1000 fail much as a full disk would.
    // SIGXFSZ is ignored meanwhile, because by default it ends the process instead of letting the
    // write return an error.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // The hard limit is kept, since an unprivileged process could not raise it again afterwards.
    const rlimit tight{100, before.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = disk.setPersistentString("headers", std::string(1000, 'n'));
    // Restored before the first check, as the limit holds for the whole process, including a file
    // that test output may go to.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(written);
    EXPECT_THAT(complaints, ElementsAre(HasSubstr("headers.sav")));
    EXPECT_EQ(disk.getPersistentString("headers"), "old");
    EXPECT_THAT(savedFiles(), ElementsAre("headers.sav"));
}

TEST_F(FileDiskTest, AKillAtAnyMomentLeavesTheOldValueOrTheNew) {
    // Different letters and lengths, so a mixture or a cut-off file equals neither.
    const std::string values[] = {std::string(400'000, 'a'), std::string(700'000, 'b')};
    ASSERT_TRUE(disk.setPersistentString("headers", values[0]));
    for (int round = 0; round < 25; ++round) {
        // The child gets 0 and stays in the loop below until it is killed; the parent gets the
        // child's id and skips that loop.
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // NOLINTNEXTLINE(bugprone-infinite-loop,clang-diagnostic-for-loop-analysis): the child writes until killed.
        for (unsigned turn = 1; writer == 0; ++turn) disk.setPersistentString("headers", values[turn % 2]);
        // Grows from 0 to 7200 microseconds over the rounds, so the kill can land at different
        // stages of a write.
        usleep(300 * round);
        kill(writer, SIGKILL);
        // Reaps the child; as a zombie it would keep its process id in use and could pass for a
        // live writer.
        waitpid(writer, nullptr, 0);

        const auto value = disk.getPersistentString("headers");
        ASSERT_TRUE(value == values[0] || value == values[1]) << "round " << round;
    }
    disk.removeAbandonedWrites();
    EXPECT_THAT(savedFiles(), ElementsAre("headers.sav"));
}

TEST_F(FileDiskTest, TidyingSparesLiveWritersAndStrangersFiles) {
    // No system hands out a process id this high.
    const std::string dead = "2000000000";
    // In turn: a save, a temporary file of a living process, another ending, an id that is not a
    // number, a file that is no save, and a name without an id.
    const std::vector<std::string> spared = {"stats.sav",
                                             "stats.sav." + std::to_string(getppid()) + ".tmp",
                                             "stats.sav." + dead + ".bak",
                                             "stats.sav." + dead + "x.tmp",
                                             "letter.txt." + dead + ".tmp",
                                             "stats.sav.tmp"};
    // Nothing has been saved yet, which the call has to take without failing.
    disk.removeAbandonedWrites();
    for (const std::string& name : spared) files::replace(dir / "saves" / name, "kept");
    files::replace(dir / "saves" / ("stats.sav." + dead + ".tmp"), "half");

    disk.removeAbandonedWrites();
    EXPECT_THAT(savedFiles(), UnorderedElementsAreArray(spared));
}

TEST_F(FileDiskTest, NamesCannotLeaveTheirFolders) {
    files::replace(dir / "outside.sav", "secret");
    files::replace(dir / "data/outside.zip", "secret");
    // sub and loc must exist, or paths through them would fail to resolve and the refusals would
    // prove nothing.
    fs::create_directories(dir / "saves/sub");
    fs::create_directories(dir / "data/loc");

    // Up one folder; up through a real subfolder; an absolute path, which would replace the folder
    // it is appended to; and a NUL, at which the system would cut the name.
    for (const std::string& name : {std::string("../outside"), std::string("sub/../../outside"),
                                    (dir / "outside").string(), std::string("a\0b", 3)}) {
        EXPECT_EQ(disk.getPersistentString(name), std::nullopt) << name;
        EXPECT_FALSE(disk.setPersistentString(name, "x")) << name;
        EXPECT_FALSE(disk.setPersistentString(name, std::nullopt)) << name;
        EXPECT_FALSE(disk.setAsidePersistentString(name)) << name;
    }
    EXPECT_EQ(files::read(dir / "outside.sav"), "secret");
    EXPECT_FALSE(disk.getAssetBytes("loc/../outside.zip"));
    // Refused although it lies in the data folder itself and not outside it.
    EXPECT_FALSE(disk.getAssetBytes("outside.zip"));
}

TEST_F(FileDiskTest, DamagedFilesAreSetAsideWithoutOverwritingEachOther) {
    for (const char* damaged : {"first", "second"}) {
        disk.setPersistentString("headers", damaged);
        // The second round finds headers.sav.damaged taken and moves on to damaged2.
        EXPECT_TRUE(disk.setAsidePersistentString("headers"));
        EXPECT_EQ(disk.getPersistentString("headers"), std::nullopt);
    }
    EXPECT_FALSE(disk.setAsidePersistentString("headers"));
    EXPECT_EQ(files::read(dir / "saves/headers.sav.damaged"), "first");
    EXPECT_EQ(files::read(dir / "saves/headers.sav.damaged2"), "second");
}

TEST_F(FileDiskTest, AnUnreadableFileIsNotTakenForAnAbsentOne) {
    // A folder in the file's place exists but cannot be read as a file. nullopt here would tell
    // the caller that there is no save.
    fs::create_directories(disk.toSaveFilepath("headers"));
    EXPECT_THROW(disk.getPersistentString("headers"), Failure);
}

TEST_F(FileDiskTest, OnlyLanguagesWithAPackAreOfferedOrChosen) {
    // xx has a file but is not offered below, so a pack alone does not make a language.
    for (const char* code : {"zh", "pt-BR", "en", "ukr", "xx"}) {
        files::replace(dir / "data" / PlatformDisk::languagePackName(code), "zip");
    }
    EXPECT_THAT(disk.getAvailableLanguageCodes(), ElementsAre("en", "pt-BR", "ukr", "zh"));

    // A system code finds its language's pack under a different spelling too, as uk finds ukr;
    // without a pack, as for ko and de, the choice is en.
    const std::pair<const char*, const char*> choices[] = {{"pt", "pt-BR"}, {"uk", "ukr"}, {"zh-t", "zh"},
                                                           {"zh", "zh"},    {"ko", "en"},  {"de", "en"}};
    for (const auto& [system, chosen] : choices) {
        EXPECT_EQ(Platform::convertLangSysCodeToDiskCode(disk, system), chosen) << system;
    }
}

TEST_F(FileDiskTest, TheArchiveUnpackedAheadIsHandedOutOnceAndSoIsWhatStoppedIt) {
    EXPECT_EQ(disk.takeUnpackedArchive(), std::nullopt);
    const std::vector<Archive::File> files = {{"assets/A.txt", "a"}, {"assets/B.png", "b"}};
    // Through a wrapper, as the game has it.
    const auto unpackedAhead = [&] {
        // A fresh disk for each call, holding the outcome of one unpacking. With Art.dat absent or
        // damaged, the Failure comes out of this chain.
        auto inner = std::make_shared<FileDisk>(dir / "data", dir / "saves");
        inner->setUnpackedArchive(FileDisk::unpackArchiveAhead(dir / "data"));
        return PlatformDiskMemWrapper(inner).takeUnpackedArchive();
    };
    EXPECT_THAT(unpackedAhead, Throws<Failure>(Property(&Failure::what, HasSubstr("cannot be read"))));

    files::replace(dir / "data/assets/Art.dat", Archive::pack(files, build::kArchiveKey));
    disk.setUnpackedArchive(FileDisk::unpackArchiveAhead(dir / "data"));
    EXPECT_EQ(disk.takeUnpackedArchive(), files);
    // The first take emptied the store, so the second finds nothing.
    EXPECT_EQ(disk.takeUnpackedArchive(), std::nullopt);

    files::replace(dir / "data/assets/Art.dat", "damaged");
    EXPECT_THAT(unpackedAhead, Throws<Failure>(Property(&Failure::what, HasSubstr("is damaged"))));
}

TEST_F(FileDiskTest, TheMemoryDiskSharesAssetsButNoSaves) {
    files::replace(dir / "data/loc/en.zip", "zip");
    disk.setPersistentString("settings", "the player's");
    // Reads assets from the same folder but begins with no saved strings; its writes and deletions
    // leave the player's file alone.
    PlatformDiskMemWrapper memory(std::make_shared<FileDisk>(dir / "data", dir / "saves"));

    EXPECT_TRUE(memory.getAssetBytes("loc/en.zip"));
    EXPECT_EQ(memory.getPersistentString("settings"), std::nullopt);
    memory.setPersistentString("settings", "the robot's");
    EXPECT_EQ(memory.getPersistentString("settings"), "the robot's");
    memory.setPersistentString("settings", std::nullopt);
    EXPECT_EQ(memory.getPersistentString("settings"), std::nullopt);
    EXPECT_EQ(disk.getPersistentString("settings"), "the player's");
}

}  // namespace
}  // namespace kestrova
