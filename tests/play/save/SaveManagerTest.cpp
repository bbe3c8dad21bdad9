/*
 * Checks the tree of saved days and the single stashed game, including how both bear refused
 * writes and damaged text. The tests write through SaveManager, then spoil the strings on the disk
 * or put their own text into the store, and load again. The tree is compared as a short string
 * that shows its branches and the latest day, so one expectation covers both structure and order.
 */
#include "play/save/SaveManager.h"

#include <gmock/gmock.h>

#include "Stores.h"
#include "play/Settings.h"
#include "play/stash/Stash.h"

namespace kestrova {
namespace {

/// The days of the tree, as in "1(2(3,3))".
std::string shape(const SaveNode& node) {
    // The star marks the latest day, as in "1(2(3(4),3*))", where the replayed day 3 is newer than
    // day 4.
    std::string text = std::to_string(node.header.day) + (node.latest ? "*" : "");
    // Compares the pointers and not the days, so that two children of the same day still get a
    // comma between them.
    for (const auto& child : node.children) text += (child == node.children.front() ? "(" : ",") + shape(*child);
    return node.children.empty() ? text : text + ")";
}

struct Saves : testing::Test, Stores {
    std::string tree() { return shape(*saves.getRoot()); }
};

TEST_F(Saves, ReplayingADayBranchesAndDeletingTakesTheWholeBranch) {
    FactSet facts;
    // Umlauts, markup characters and a check mark have to come through the stored form unchanged.
    facts.setValueText("Game/Note", "Grüße & <\"quotes\"> ✓");
    const std::string second = saveNextDay(facts);
    const std::string third = saveNextDay(facts);
    const std::string fourth = saveNextDay(facts);
    EXPECT_EQ(tree(), "1(2(3(4*)))");

    // Loaded facts carry where they came from, so the next save hangs below day 2 and not below
    // the latest day.
    FactSet replayed = saves.load(second);
    EXPECT_EQ(replayed.getValueText("Game/Note"), "Grüße & <\"quotes\"> ✓");
    const std::string otherThird = saveNextDay(replayed);
    EXPECT_EQ(tree(), "1(2(3(4),3*))");

    saves.deleteSave(third);
    // NEW is the id of the root, which deleting leaves in place together with its branches.
    saves.deleteSave("NEW");
    EXPECT_EQ(tree(), "1(2(3*))");
    EXPECT_FALSE(saves.tryLoad(fourth));
    EXPECT_TRUE(saves.tryLoad(second));
    EXPECT_TRUE(saves.tryLoad(otherThird));
}

TEST_F(Saves, ADayThatContinuesNoListedSaveHangsBelowTheRoot) {
    FactSet facts;
    const std::string second = saveNextDay(facts);
    // Saving again without going on to the next day makes a sibling: day 2 does not hang below day
    // 2.
    saves.save(facts);
    EXPECT_EQ(tree(), "1(2,2*)");

    // Loaded before the deletion, these facts still point to a save that is about to vanish. Day 3
    // therefore falls back to the root, and day 4 then continues it as usual.
    FactSet orphan = saves.load(second);
    saves.deleteSave(second);
    saveNextDay(orphan);
    saveNextDay(orphan);
    EXPECT_EQ(tree(), "1(2,3(4*))");
}

TEST_F(Saves, ARefusedWriteIsReportedAndChangesNothing) {
    FactSet facts;
    const std::string second = saveNextDay(facts);
    const auto before = disk->persistentStrings;
    int failures = 0;
    store.whenWriteFailed = [&](const std::string&) { ++failures; };

    disk->failWrites = true;
    // The helper has already raised the day to 3 when the save is refused. That is why the next
    // successful save is day 4, still below day 2.
    EXPECT_EQ(saveNextDay(facts), "");
    EXPECT_GT(failures, 0);
    EXPECT_EQ(disk->persistentStrings, before);

    disk->failWrites = false;
    saveNextDay(facts);
    EXPECT_EQ(tree(), "1(2(4*))");
}

/// Takes every write but that of the list of days.
struct ListRefused : PlatformDiskMemWrapper {
    bool setPersistentString(std::string_view name, std::optional<std::string_view> value) override {
        return name != "headers" && PlatformDiskMemWrapper::setPersistentString(name, value);
    }
};

TEST(SavesOverARefusedList, TakeBackTheDayThatTheListCouldNotName) {
    const auto disk = std::make_shared<PlatformDiskMemWrapper>();
    const auto refusing = std::make_shared<ListRefused>();
    // The plain disk is the control: the same save must succeed there. The cast only gives both
    // pointers one type, and the override still applies.
    for (const auto& target : {disk, std::static_pointer_cast<PlatformDiskMemWrapper>(refusing)}) {
        EncryptedStore store(target);
        FactSet facts;
        facts.setValueInt("Game/Day", 2);
        const auto id = SaveManager(store).save(facts);
        EXPECT_EQ(id.has_value(), target == disk);
        // An accepted save leaves two strings, the day and the list. A refused list must leave
        // none, since a day that no list names could not be found again.
        EXPECT_EQ(target->persistentStrings.size(), target == disk ? 2u : 0u);
    }
}

TEST_F(Saves, OneDamagedFileIsSetAsideAndSparesTheOthers) {
    FactSet facts;
    const std::string second = saveNextDay(facts);
    const std::string third = saveNextDay(facts);
    Settings settings(store, "en");
    settings.setEasyMode(true);
    settings.save();
    stats.inc("NumStamps", 7);
    stats.flush();
    StashedGame stash(PlatformKind::PHONE, StashedGameScreen::END);
    stash.storyStateFacts = facts;
    stash.endId = "flee";
    saves.setStashedGame(stash);

    // Maps each stored name to a check that its content still loads with the values set above, not
    // merely that loading doesn't fail.
    const std::map<std::string, std::function<bool()>> loads{
        {"headers", [&] { return tree() == "1(2(3*))"; }},
        {"save_" + second, [&] { return saves.tryLoad(second).has_value(); }},
        {"save_" + third, [&] { return saves.tryLoad(third).has_value(); }},
        {"settings", [&] { return Settings(store, "en").easyMode(); }},
        {"stats", [&] { return AlltimeStats(store, social).get("NumStamps") == 7; }},
        {"stash", [&] { return saves.hasStashedGame(); }},
    };
    // Empties the text, cuts it to 8 characters, halves it, or changes one character and keeps the
    // length, so a check of the length alone would not be enough.
    const std::function<void(const std::string&, std::string&)> damages[] = {
        [](auto&, auto& text) { text.clear(); },
        [](auto&, auto& text) { text.resize(8); },
        [](auto&, auto& text) { text.resize(text.size() / 2); },
        [](auto&, auto& text) { text[20] = text[20] == '0' ? '1' : '0'; },
    };

    const auto sound = disk->persistentStrings;
    for (const auto& [victim, unused] : loads) {
        for (const auto& damage : damages) {
            disk->clear();
            // Loading a damaged string sets it aside and so changes the disk; each pairing of
            // victim and damage starts from the sound copy.
            disk->persistentStrings = sound;
            damage(victim, disk->persistentStrings.at(victim));
            const std::string damaged = disk->persistentStrings.at(victim);

            // Exactly the victim may fail. Damage to the list hides the tree, yet the days
            // themselves still load by their ids.
            for (const auto& [name, load] : loads) EXPECT_EQ(load(), name != victim) << name << " beside " << victim;
            EXPECT_EQ(disk->setAsideStrings[victim], damaged);
        }
    }
}

TEST_F(Saves, AHeaderThatCannotBeOneIsDroppedAndTheOldListKept) {
    const std::string good(32, 'A');
    // After the root come an id that is a path, a header whose parent is x, one with 1e300 in its
    // third field, and last a valid one for day 9, the only one to stay.
    store.set("headers", "NEW;;5;1;0;0\n\t../../stats;NEW;6;2;0;0\n\t\t" + std::string(32, 'B') + ";x;7;3;0;0\n\t" +
                             std::string(32, 'C') + ";NEW;1e300;2;0;0\n\t" + good + ";NEW;8.5;9;30;4\n");
    EXPECT_EQ(tree(), "1(9*)");
    EXPECT_FALSE(saves.tryLoad("../../stats"));

    const std::string old = disk->persistentStrings.at("headers");
    FactSet facts;
    saveNextDay(facts);
    EXPECT_EQ(tree(), "1(9,2*)");
    // Saving writes the shortened list, so the former text has to be set aside or the dropped
    // headers would be lost for good.
    EXPECT_EQ(disk->setAsideStrings["headers"], old);
}

// Builds a snapshot taken during a day, with values that are easy to lose: a line break, a date, a
// repeated paper name and absent optionals. The faults further down each spoil one part of it.
StashedGame dayStash() {
    StashedGame stash(PlatformKind::TABLET, StashedGameScreen::DAY);
    stash.storyStateFacts.emplace().setValueInt("Game/Day", 12);
    StashedDay& day = stash.day.emplace();
    day.id = 12;
    day.numMadeTravelers = 3;
    day.attackResult = {AttackResult::Kind::HIT_GUARD, true};
    day.citations.emplace_back().message = "Expired\nTwice";
    day.confiscatedPapers.push_back({"PASSPORT-A-B-VESK", "A B", "FilerEnvelope_1", "Passport", "Vesk"});
    StashedBooth& booth = stash.dayScreen.emplace().booth;
    booth.time = 100;
    booth.engine.env.facts.set("Rules/Date", FactValue::makeDate("82.11.23", 2445296.5));
    booth.engine.env.dayPaperIds = {"Citation", "Citation_1"};
    booth.paperStates.push_back({"Rules", {3, -4}, 2, 0.25, DeskItemState::NORMAL, DeskItemPlacement::INNER});
    // Left at its defaults, without a placement, to show that an absent value comes back absent.
    booth.paperStates.emplace_back();
    return stash;
}

TEST_F(Saves, ASnapshotComesBackAsItWasWritten) {
    const StashedGame stash = dayStash();
    saves.setStashedGame(stash);
    const auto back = saves.getStashedGame();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getSoakId(), "day-12-3");
    // Equal texts can't reveal a field that is left out on both sides, so single values are
    // compared as well.
    EXPECT_EQ(back->toText(), stash.toText());
    EXPECT_EQ(back->day->attackResult, stash.day->attackResult);
    EXPECT_EQ(back->day->citations, stash.day->citations);
    EXPECT_EQ(back->dayScreen->booth.engine.env.facts.getValue("Rules/Date")->date, 2445296.5);
    EXPECT_FALSE(back->dayScreen->booth.paperStates[1].placement);
    // The number after y is the length of the name that follows: "play.stash.StashedGame" has 22
    // characters. The n stands for the end id, which a day's snapshot lacks.
    EXPECT_THAT(*stash.toText(), testing::StartsWith("cy22:play.stash.StashedGamey5:endIdny9:dayScreenc"));
    EXPECT_THAT(*stash.toText(), testing::HasSubstr("y4:timei100"));
}

TEST_F(Saves, AnIncompleteOrForeignSnapshotIsAbsent) {
    const std::function<void(StashedGame&)> faults[] = {
        [](auto& s) { s.stashVersion = 6; },
        [](auto& s) { s.gameVersion = "1.4.0.95"; },
        [](auto& s) { s.storyStateFacts.reset(); },
        [](auto& s) { s.dayScreen.reset(); },
        [](auto& s) { s.screen = StashedGameScreen::END; },
    };
    for (const auto& fault : faults) {
        StashedGame stash = dayStash();
        fault(stash);
        saves.setStashedGame(stash);
        // The refusal must come before anything is counted: the generation stays 0 through all the
        // faults, as they share one manager.
        EXPECT_EQ(saves.stashGeneration(), 0);
        // Goes past the manager straight into the store, so that reading has to reject the
        // snapshot by itself.
        store.set("stash", stash.toText());
        EXPECT_FALSE(saves.hasStashedGame());
    }

    const std::string text = *dayStash().toText();
    // Cuts the text at every 97th character, from the empty text on; the whole text is never
    // reached.
    for (size_t length = 0; length < text.size(); length += 97) {
        store.set("stash", text.substr(0, length));
        EXPECT_FALSE(saves.hasStashedGame()) << length;
    }
}

}  // namespace
}  // namespace kestrova
