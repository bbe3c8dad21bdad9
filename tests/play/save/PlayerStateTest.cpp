/*
 * Checks the settings, statistics and story facts that outlive a run, over a disk in memory. A
 * restart is imitated by building a second object over the same store, which then knows only what
 * was really written. Time passes only through the seconds handed to update and incPlaytime, so
 * the delays are exact. The last test needs no store and checks how requested transitions read as
 * text.
 */
#include <gmock/gmock.h>

#include "Stores.h"
#include "app/plat/PlatformKind.h"
#include "play/GameTransition.h"
#include "play/Settings.h"
#include "play/StoryState.h"

namespace kestrova {
namespace {

using testing::ElementsAre;

// The members of Stores are built anew for each test, so no test sees what another stored.
struct PlayerState : testing::Test, Stores {};

TEST_F(PlayerState, SettingsCountChangesAndSurviveARestart) {
    Settings settings(store, "en");
    settings.setMusicVolume(1);
    EXPECT_EQ(settings.generation(), 1u);
    settings.setMusicVolume(0.3);
    settings.setDateFormatIndex(7);
    settings.setLanguageCode("de");
    settings.setEndlessIdStr("timed:two");
    EXPECT_EQ(settings.generation(), 5u);
    settings.save();

    const Settings again(store, "en");
    EXPECT_EQ(again.toString(), settings.toString());
    // The count belongs to the object and is not stored: the text is equal, yet the reloaded
    // settings stand at 2 and not at 5.
    EXPECT_EQ(again.generation(), 2u);
    // Format 7 puts the month first, and the flag cuts the year to two digits. The number is a
    // Julian date, whose half marks midnight.
    EXPECT_EQ(again.formatDate(2445296.5), "11.23.1982");
    EXPECT_EQ(again.formatDate(2445296.5, true), "11.23.82");
}

TEST_F(PlayerState, SettingsAreWrittenWhenTheyDifferFromWhatIsStored) {
    // Nothing is stored yet, so even the defaults differ from it and are written.
    Settings(store, "en").save();
    ASSERT_TRUE(disk->getPersistentString("settings"));

    // Taken away behind the game's back, they are not written again until they change.
    Settings settings(store, "en");
    disk->persistentStrings.clear();
    settings.save();
    EXPECT_FALSE(disk->getPersistentString("settings"));

    // A refused write must not count as stored, or the second save would see no difference and the
    // volume of 0.5 would be lost.
    disk->failWrites = true;
    settings.setMusicVolume(0.5);
    settings.save();
    disk->failWrites = false;
    EXPECT_FALSE(disk->getPersistentString("settings"));
    settings.save();
    EXPECT_EQ(Settings(store, "en").musicVolume(), 0.5);
}

TEST_F(PlayerState, SenselessSettingsLeaveTheDefaults) {
    const std::string defaults = Settings(store, "en").toString();
    for (const char* text : {"<members><entry", "<other/>", "<members><entry key='nudity'/></members>",
                             "<members><entry key='musicVolume' val='loud'/></members>"}) {
        // The texts fail at different stages: broken XML, a foreign root, an entry without a value
        // and a value that is no number.
        store.set("settings", text);
        EXPECT_EQ(Settings(store, "en").toString(), defaults) << text;
    }
}

TEST_F(PlayerState, TheLayoutOverrideIsPlainText) {
    Settings::setPlatformKindOverride(*disk, PlatformKind::TABLET);
    EXPECT_EQ(disk->getPersistentString("platover"), "tablet");
    // A trailing newline, as a text editor leaves it, must not spoil the word.
    disk->setPersistentString("platover", "phone\n");
    EXPECT_EQ(Settings::getPlatformKindOverride(*disk), PlatformKind::PHONE);
    // Desktop does not read back as an override; setting it also ends the earlier choice of a
    // phone.
    Settings::setPlatformKindOverride(*disk, PlatformKind::DESKTOP);
    EXPECT_FALSE(Settings::getPlatformKindOverride(*disk));
}

TEST_F(PlayerState, StatisticsAreWrittenASecondAfterTheLastChange) {
    // Reads through a new object, since stats itself would show changes that are not written yet.
    const auto stored = [&] { return AlltimeStats(store, social).get("EndBits"); };
    stats.orBits("EndBits", 1);
    stats.update(0.6);
    // This change starts the wait again. Otherwise 0.6 + 0.5 would already have passed the second;
    // now 0.5 + 0.5 is not yet enough and the last 0.1 is.
    stats.orBits("EndBits", INT32_MIN);
    stats.update(0.5);
    stats.update(0.5);
    EXPECT_EQ(stored(), 0);
    stats.update(0.1);
    // The lowest and the highest bit together give INT32_MIN + 1, so the sign bit has to survive
    // storing as well.
    EXPECT_EQ(stored(), INT32_MIN + 1);

    stats.orBits("EndBits", 4);
    stats.flush();
    EXPECT_EQ(stored(), INT32_MIN + 5);
}

TEST_F(PlayerState, OnlyABetterScoreReplacesTheBest) {
    EXPECT_FALSE(stats.getRankedScore("Timed Course 1"));
    // At an equal score the longer time wins: 75 replaces 60 and 70 does not replace 75. A score
    // of 9 loses whatever its time.
    for (ScoreEntry entry : {ScoreEntry{10, 60}, {10, 75}, {10, 70}, {9, 500}}) stats.addScore("Timed Course 1", entry);
    const auto best = stats.getRankedScore("Timed Course 1");
    EXPECT_EQ(std::tuple(best->score, best->time, best->rank), std::tuple(10, 75, -1));
}

TEST_F(PlayerState, AnAchievementIsAnnouncedOnce) {
    std::vector<std::string> announced;
    stats.whenAchievementReady = [&](const std::string& id) { announced.push_back(id); };
    // Repeats come at two moments, before the first update and after it, and neither may reach the
    // callback again.
    for (const char* id : {"ACH_END_ESCAPE", "ACH_TOKEN_VESK", "ACH_END_ESCAPE"}) stats.awardAchievement(id);
    stats.update(0);
    stats.awardAchievement("ACH_TOKEN_VESK");
    stats.update(0);
    EXPECT_THAT(announced, ElementsAre("ACH_END_ESCAPE", "ACH_TOKEN_VESK"));
}

TEST_F(PlayerState, AStoryCountsWholeSecondsIntoBothStatistics) {
    stats.inc("PlayTime", 100);
    StoryState story(StoryState::Normal{}, stats, PlatformKind::PHONE);
    // The sums are 0.6, 1.2 and 3.7, so 3 whole seconds are counted and the rest is carried.
    // Rounding each step by itself would give another total.
    for (double dt : {0.6, 0.6, 2.5}) story.incPlaytime(dt);
    EXPECT_EQ(story.facts.getValueInt("Game/Stat/PlayTime"), 3);
    EXPECT_EQ(stats.get("PlayTime"), 103);
}

TEST_F(PlayerState, ALoadedStoryGoesOnCountingThePartSecondAndARestoredOneStartsAfresh) {
    FactSet facts;
    const std::string saveId = saveNextDay(facts);
    StoryState story(StoryState::Normal{}, stats, PlatformKind::PHONE);
    story.incPlaytime(0.6);
    story.load(saves, saveId);
    // The 0.6 from before the load still counts, which makes 1.2 and so one second, with 0.2
    // carried on.
    story.incPlaytime(0.6);
    EXPECT_EQ(story.facts.getValueInt("Game/Stat/PlayTime"), 1);

    story.incPlaytime(0.6);
    story.restoreFromStash(facts);
    // The carried part had grown to 0.8. Had the restore kept it, this step would make 1.4 and
    // count a second.
    story.incPlaytime(0.6);
    EXPECT_EQ(story.facts.getValueInt("Game/Stat/PlayTime"), 0);
}

TEST_F(PlayerState, SkippingAheadBringsWhatTheStoryWouldHave) {
    const StoryState day13(StoryState::SkipToDay{13}, stats, PlatformKind::DESKTOP);
    EXPECT_EQ(day13.facts.getValueText("Game/StayingPapers"),
              "NyctarGrid;NyctarHoles;PlaqueOne;BizCard;BizCard;BizCard;BizCard");
    EXPECT_EQ(day13.facts.getValueText("Night/TokenIds"), "Vesk;Dunmarsk;Hollmark");
    EXPECT_EQ(day13.facts.getValueText("Game/Upgrades"), "INSPECT_HOTKEY;STAMPBAR_HOTKEY;RULEBOOK_TABS");

    const StoryState day150(StoryState::SkipToDay{150}, stats, PlatformKind::TABLET);
    EXPECT_FALSE(day150.facts.has("Game/StayingPapers"));
    EXPECT_EQ(day150.facts.getValueInt("Night/NumEscapePassports"), 5);
    // Upgrades follow the platform: the tablet gets multitouch and no hotkey, while the desktop
    // above has hotkeys.
    EXPECT_TRUE(day150.hasUpgrade(Upgrade::BOOTH_MULTITOUCH));
    EXPECT_FALSE(day150.hasUpgrade(Upgrade::INSPECT_HOTKEY));
}

TEST(GameTransition, RequestsReadWellInTheTrace) {
    std::vector<std::string> requests;
    GameTransition gameTransition;
    // Without a listener a request must pass quietly, and it is not delivered later either: the
    // list below holds one QUIT.
    gameTransition.quit();
    gameTransition.whenCalled = [&](const GameTransitionKind& kind) { requests.push_back(toString(kind)); };
    gameTransition.fadeToScreen("wait", true);
    gameTransition.skipToTraveler("BOSS");
    gameTransition.quit();
    EXPECT_THAT(requests, ElementsAre("FADE_TO_SCREEN(wait,true)", "SKIP_TO_TRAVELER(BOSS,-1)", "QUIT"));
}

}  // namespace
}  // namespace kestrova
