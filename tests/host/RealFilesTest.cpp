// The whole game on real files that are damaged, or that can no longer be written.

#include <sys/fsuid.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <gmock/gmock.h>

#include "app/plat/FileDisk.h"
#include "app/plat/Files.h"
#include "app/vis/Image.h"
#include "data/Db.h"
#include "data/people/NameCycler.h"
#include "host/social/LocalGameStore.h"
#include "host/social/SocialWrapper.h"
#include "play/screen/DayScreen.h"
#include "play/screen/LoadScreen.h"
#include "play/screen/NewsScreen.h"
#include "play/screen/NightScreen.h"
#include "play/ui/Confirm.h"
#include "support/app/TempDir.h"
#include "support/test/GameDriver.h"

namespace kestrova {
namespace {

namespace fs = std::filesystem;
using Contents = std::map<std::string, std::string>;

const std::string kMedal = "ACH_END_ESCAPE";

/// Emptied, cut in half, with one bit changed, and with nothing but noise.
std::vector<std::string> damagedCopies(const std::string& sound) {
    std::string flipped = sound;
    // Changes the lowest bit of the middle byte. The length stays the same, so only a check of the
    // contents can notice; the input must not be empty.
    flipped[sound.size() / 2] ^= 1;
    std::string noise = sound;
    // The fixed seed gives the same noise in every run.
    Rand rand(1);
    for (char& byte : noise) byte = static_cast<char>(rand.below(256));
    return {"", sound.substr(0, sound.size() / 2), flipped, noise};
}

/// While it lives no file can grow beyond a few bytes.
class FullDisk {
public:
    // The folder is not needed here, but both faults must be constructible from one, because the
    // typed test below creates either in the same way. Ignoring SIGXFSZ makes an oversized write
    // return an error instead of ending the process.
    explicit FullDisk(const fs::path&) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit drops to 16 bytes. The hard limit stays, since an ordinary user
        // could not raise it again afterwards.
        const rlimit tight{16, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() {
        // The limit is lifted before the signal handler returns, so no write in between can end
        // the process.
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit before_{};
};

/// While it lives nothing can be made, renamed or deleted in the folder.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : folder_(std::move(folder)) {
        constexpr uid_t kNobody = 65534;

        // The files must stay readable for the unprivileged user taken on below, who also has to
        // pass through the parent folder.
        for (const auto& entry : fs::directory_iterator(folder_)) fs::permissions(entry, fs::perms(0644));
        fs::permissions(folder_.parent_path(), fs::perms(0755));
        fs::permissions(folder_, fs::perms(0555));
        // Permissions do not bind root.
        if (geteuid() == 0) setfsuid(kNobody);
    }
    ~ReadOnlyFolder() {
        // Root takes back its own file identity first, because the other user does not own the
        // folder and could not change its permissions.
        setfsuid(geteuid());
        fs::permissions(folder_, fs::perms(0755));
    }

private:
    fs::path folder_;
};

class RealFiles : public testing::Test {
protected:
    RealFiles() {
        fs::create_directory(dataDir);
        // The tests damage the archive and the language packs, so they work on copies and leave
        // the built data alone.
        for (const char* folder : {"assets", "loc"}) fs::copy(builtDataDir() / folder, dataDir / folder);
        disk->whenWriteFailed = [](const std::string&) {};
    }

    /// As the host does it.
    void launch() {
        // The old game ends before the new one reads the disk, so the two never use the stored
        // files at once.
        game.reset();
        // The layout is read from the stored override and falls back to a tablet, which is how a
        // damaged override shows itself.
        const TestDevice device(Settings::getPlatformKindOverride(*disk).value_or(PlatformKind::TABLET));
        device.platform->disk = disk;
        device.platform->social = SocialWrapper::makePlatformSocial(std::make_unique<LocalGameStore>(disk));
        game.emplace(device);
        game->wait(1);
    }

    template <class Screen>
    void show(const char* name) {
        // The fade takes several frames, so the screen is waited for; missing it throws, because
        // the steps that follow would act on the wrong screen.
        game->transition().fadeToScreen(name);
        if (!game->waitForScreen<Screen>()) throw Failure(std::string("Did not reach ") + name);
        game->wait(1);
        game->draw();
    }

    void workUntilNight() {
        show<DayScreen>("day");
        show<NightScreen>("night");
    }

    void sleep() {
        // Ends the current day and stops at the morning news, so each call moves the story on by
        // one day.
        game->transition().advanceToNextDay();
        if (!game->waitForScreen<NewsScreen>()) throw Failure("Did not reach the morning");
        game->wait(1);
    }

    /// Leaves one of each file: a phone in German, in the second night of a story.
    void playTwoDays() {
        // The override is written before launch(), which reads it; the language, achievement and
        // name need the running game. The final flush comes during the second night, so that the
        // story is stored in the middle of it.
        Settings::setPlatformKindOverride(*disk, PlatformKind::PHONE);
        launch();
        game->bootstrap().settings.setLanguageCode("de");
        game->bootstrap().platform.social->awardAchievement(kMedal);
        game->bootstrap().nameCycler->get(true);
        game->wait(1);
        workUntilNight();
        sleep();
        workUntilNight();
        game->game().flush();
    }

    Contents storedFiles() const {
        Contents contents;
        for (const auto& entry : fs::directory_iterator(saveDir))
            contents[entry.path().filename()] = files::read(entry).value();
        return contents;
    }

    SaveHeader latestSave() { return game->bootstrap().saveManager.getRoot()->getLatestHeader(); }

    bool isToldOfTheFailure() {
        // There may be no dialog at all, and another dialog may be open, so the text is compared
        // too, in the language the game is using.
        const Confirm* notice = game->find<Confirm>();
        return notice && notice->message() == game->bootstrap().db().lang.text("save_failed");
    }

    // The folder comes first and the game last, so the game is destroyed while the disk and its
    // files still exist.
    TempDir dir;
    const fs::path dataDir = dir / "data";
    const fs::path saveDir = dir / "saves";
    const std::shared_ptr<FileDisk> disk = std::make_shared<FileDisk>(dataDir, saveDir);
    std::optional<GameDriver> game;
};

TEST_F(RealFiles, ADamagedStoredFileCostsOnlyWhatItHeld) {
    playTwoDays();
    const std::string saveId = latestSave().id;
    const Contents sound = storedFiles();
    // One check for each file whose loss can be seen. The lambdas look at game when they are
    // called, so they describe the latest launch and not the one that wrote the files.
    const auto checks = std::map<std::string, std::function<bool()>>{
        {"platover.sav", [&] { return game->device.platform->kind == PlatformKind::PHONE; }},
        {"settings.sav", [&] { return game->bootstrap().languageCode() == "de"; }},
        {"stash.sav", [&] { return game->bootstrap().saveManager.hasStashedGame(); }},
        {"headers.sav", [&] { return latestSave().id == saveId; }},
        {"save_" + saveId + ".sav", [&] { return game->bootstrap().saveManager.tryLoad(saveId).has_value(); }},
        {"service.sav", [&] { return game->bootstrap().platform.social->getAchievementAwarded(kMedal); }},
    };
    // These two have no check of their own but are damaged in the loop as well, so they must have
    // been written.
    for (const char* name : {"stats.sav", "names.sav"}) ASSERT_TRUE(sound.contains(name)) << name;

    for (const auto& [victim, bytes] : sound) {
        for (const std::string& damaged : damagedCopies(bytes)) {
            SCOPED_TRACE(victim);
            // Playing on changes the stored files, so each round starts from the full set with
            // just one of them damaged.
            fs::remove_all(saveDir);
            for (const auto& [name, content] : sound)
                files::replace(saveDir / name, name == victim ? damaged : content);

            launch();
            // The damaged file may have lost its contents; every other check must still hold.
            for (const auto& [name, isIntact] : checks) EXPECT_TRUE(name == victim || isIntact()) << name;
            show<LoadScreen>("load");
            // The day depends on what could be loaded, so it is read here and the new save is
            // compared with it.
            const int day = game->bootstrap().storyState()->dayId();
            workUntilNight();
            sleep();
            EXPECT_EQ(latestSave().day, day + 1);
        }
    }
}

TEST_F(RealFiles, ADamagedArchiveStopsTheStartAndTouchesNoSave) {
    playTwoDays();
    const Contents before = storedFiles();
    const fs::path archive = dataDir / PlatformDisk::kArchiveName;
    for (const std::string& damaged : damagedCopies(files::read(archive).value())) {
        files::replace(archive, damaged);
        // launch() has to throw before it writes anything, and the comparison below covers both
        // the names and the contents of the saved files.
        EXPECT_THAT([&] { launch(); }, testing::ThrowsMessage<Failure>(testing::HasSubstr("Art.dat")));
        EXPECT_EQ(storedFiles(), before);
    }
}

TEST_F(RealFiles, WithADamagedLanguagePackTheStoryGoesOnInEnglish) {
    playTwoDays();
    const fs::path pack = dataDir / PlatformDisk::languagePackName("de");
    for (const std::string& damaged : damagedCopies(files::read(pack).value())) {
        files::replace(pack, damaged);
        // The previous round ended in English, so German is chosen and stored again before each
        // launch.
        game->bootstrap().settings.setLanguageCode("de");
        game->bootstrap().settings.save();

        launch();
        EXPECT_EQ(game->bootstrap().languageCode(), "en");
        // The stored night is taken up again, so the damaged pack costs the language but not the
        // place in the story.
        EXPECT_TRUE(game->screen<NightScreen>());
    }
}

TEST_F(RealFiles, TheScreenshotKeyLeavesAPictureOfTheScreenInTheSaveFolder) {
    launch();
    show<NightScreen>("night");
    game->press(Key::SCREENSHOT);
    std::vector<fs::path> pictures;
    for (const auto& entry : fs::directory_iterator(saveDir))
        if (entry.path().extension() == ".png") pictures.push_back(entry.path());
    // Must stop the test here, because the lines below use the first entry.
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_TRUE(pictures[0].filename().string().starts_with("Screenshot-"));
    // Decoding the file shows that it is a complete picture, not merely a file with the right
    // name.
    const auto picture = Image::fromPng(files::read(pictures[0]).value());
    EXPECT_EQ(picture->width(), game->game().width());
    EXPECT_EQ(picture->height(), game->game().height());
}

template <class Fault>
class RefusedWrites : public RealFiles {};

using Faults = testing::Types<FullDisk, ReadOnlyFolder>;
// The empty last argument avoids the warning some compilers give when a variadic macro gets none.
TYPED_TEST_SUITE(RefusedWrites, Faults, );

// The base class depends on the template parameter, so its members are reached through this->.
TYPED_TEST(RefusedWrites, AreToldKeepTheOldFilesAndAreMadeUpForByTheNextNight) {
    this->playTwoDays();
    const SaveHeader secondDay = this->latestSave();
    Contents before = this->storedFiles();
    // The snapshot is dropped when the next day begins, and a full disk still allows that.
    before.erase("stash.sav");
    std::vector<bool> told;
    {
        // The fault lasts until the end of this block, so the flush inside it is refused too,
        // while everything after it can write again.
        const TypeParam fault(this->saveDir);
        for (int night = 0; night < 2; ++night) {
            this->sleep();
            told.push_back(this->isToldOfTheFailure());
            this->workUntilNight();
        }
        this->game->game().flush();
    }
    EXPECT_THAT(told, testing::ElementsAre(true, true));
    // A superset, because new files may appear; each old one must still be there with its old
    // contents.
    EXPECT_THAT(this->storedFiles(), testing::IsSupersetOf(before));

    this->sleep();
    EXPECT_FALSE(this->isToldOfTheFailure());
    // A fresh launch shows that the save is really on the disk and not just in memory.
    this->launch();
    // The last save before the fault was day 2 and the saves of days 3 and 4 were refused, so the
    // sleep after it stores day 5. Its parent must be day 2, because a link to a refused save
    // would lead nowhere.
    EXPECT_EQ(this->latestSave().day, 5);
    EXPECT_EQ(this->latestSave().parentId, secondDay.id);
}

}  // namespace
}  // namespace kestrova
