/*
 * Forks a child that stores saves, settings and statistics without pause, kills it with SIGKILL
 * after a varying delay, and checks from the parent that what is left still loads. The child
 * reports each saved day's id over a pipe, so the parent knows which days must be found. Kills
 * gather in one directory before a game is started on it.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include <gtest/gtest.h>

#include "app/plat/EncryptedStore.h"
#include "app/plat/FileDisk.h"
#include "app/plat/PlatformSocial.h"
#include "play/AlltimeStats.h"
#include "play/Settings.h"
#include "play/save/SaveManager.h"
#include "support/app/TempDir.h"
#include "support/test/GameDriver.h"

namespace kestrova {
namespace {

constexpr int kKills = 200;
constexpr int kKillsToADirectory = 10;
constexpr size_t kIdLength = 32;

/// Stores everything over and over, and writes each day's id to the pipe once it is saved.
[[noreturn]] void saveUntilKilled(EncryptedStore& store, int pipe) {
    SaveManager saves(store);
    Settings settings(store, "en");
    AlltimeStats stats(store, std::make_shared<PlatformSocial>());
    // Goes on from the latest day, so that the days of successive children form one chain.
    FactSet facts = saves.load(saves.getRoot()->getLatestHeader().id);
    while (true) {
        facts.setValueInt("Game/Day", facts.getValueInt("Game/Day", 1) + 1);
        const auto id = saves.save(facts);
        // The id is sent only once the save has returned, so a kill between the two leaves a day
        // that is saved but unreported, which the parent tolerates. A failed save ends in a normal
        // exit, which the parent's check for a signal catches.
        if (!id || write(pipe, id->data(), kIdLength) < 0) _exit(1);
        settings.save();
        stats.inc("Day");
        stats.flush();
    }
}

/// The days that a process reported as saved before it was killed.
std::vector<std::string> killWhileSaving(EncryptedStore& store, int afterMicroseconds) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("No pipe");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("No child");
    if (child == 0) saveUntilKilled(store, ends[1]);
    // While the parent held this end open, read would never meet the end of the pipe and the loop
    // would hang.
    close(ends[1]);

    std::vector<std::string> ids;
    std::string id(kIdLength, ' ');
    while (read(ends[0], id.data(), kIdLength) == kIdLength) {
        ids.push_back(id);
        // Only the first id starts the delay and the kill; later rounds drain what the child had
        // still sent.
        if (ids.size() > 1) continue;
        usleep(afterMicroseconds);
        kill(child, SIGKILL);
    }
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    return ids;
}

TEST(Kills, LoseNoSavedDayAndDamageNoFile) {
    std::mt19937 random(1);
    for (int round = 0; round < kKills / kKillsToADirectory; ++round) {
        const TempDir dir;
        EncryptedStore store(std::make_shared<FileDisk>(dir.path(), dir.path()));
        SaveManager saves(store);
        for (int i = 0; i < kKillsToADirectory; ++i) {
            const auto ids = killWhileSaving(store, random() % 4000);
            const auto root = saves.getRoot();
            for (const std::string& id : ids) ASSERT_TRUE(root->find(id));
            for (const SaveNode* day = &root->getLatestNode(); day->parent; day = day->parent)
                ASSERT_TRUE(saves.tryLoad(day->header.id));
            // Holds only for an unbroken chain: days 1 to 10 give 9 descendants and a deepest day
            // of 10, while a branch or a gap upsets the sum.
            ASSERT_EQ(root->getNumDescendents() + 1, root->getDeepestDay());
            // The results don't matter: a damaged file is set aside on reading, and the scan for
            // ".damaged" below then finds it.
            store.get("settings");
            store.get("stats");
        }
        // The game starts on what the kills left, and takes up the latest day.
        const TestDevice device;
        device.platform->disk = std::make_shared<FileDisk>(builtDataDir(), dir.path());
        GameDriver game(device);
        game.wait(1);
        EXPECT_EQ(game.bootstrap().saveManager.getRoot()->getLatestHeader().id, saves.getRoot()->getLatestHeader().id);
        for (const auto& file : std::filesystem::directory_iterator(dir.path()))
            EXPECT_EQ(file.path().string().find(".damaged"), std::string::npos) << file.path();
    }
}

}  // namespace
}  // namespace kestrova
