/*
 * Plays through the screen of saved days on every platform kind, then checks its ending marks and
 * its day buttons by themselves. The larger tests write saves first and call open(), which
 * restarts the game and goes through the title to a newly built screen; they then pick days by
 * save id and read the dialog or the grid as text. The disk belongs to the device and outlives the
 * restart, so a test can also damage a stored day beforehand. The last tests need no whole game
 * and work on a stage, measuring pixels and line points.
 */
#include "play/screen/LoadScreen.h"

#include <gmock/gmock.h>

#include <ctime>

#include <fmt/format.h>

#include "ScreenFixture.h"
#include "app/Num.h"
#include "app/vis/Fill.h"
#include "data/Db.h"
#include "play/day/Day.h"
#include "play/save/SaveNode.h"
#include "play/screen/IntroScreen.h"
#include "play/screen/NewsScreen.h"
#include "play/screen/NightScreen.h"
#include "play/ui/Confirm.h"
#include "play/ui/DiagramLine.h"

namespace kestrova {
namespace {

using testing::HasSubstr;

class SavedDays : public testing::TestWithParam<PlatformKind> {
protected:
    // These accessors look things up at each call, so nothing from before a restart is held on to.
    // screen() needs the load screen to be showing, as it dereferences without a check.
    SaveManager& saves() { return game.bootstrap().saveManager; }
    const Lang& lang() { return game.bootstrap().db().lang; }
    LoadScreen& screen() { return *game.screen<LoadScreen>(); }

    // Save the days before calling this, so that the new screen finds them. A failed ASSERT here
    // leaves only this helper, and the test itself runs on.
    void open() {
        game.killAndRestart();
        chooseOnTitle(game, "story");
        ASSERT_TRUE(game.waitForScreen<LoadScreen>());
    }

    /// Drags the grid until the button can be reached, and clicks it.
    void choose(std::string_view id) {
        const Point middle = screen().worldRect().center();
        const LoadScreenDim dim(game.bootstrap().layout);
        const Rect reach(30, dim.scrollerMarginT, screen().width() - 30, dim.scrollerWindowHeight);
        // The button moves with the grid, so its place is looked up again for every round. The
        // limit of 30 drags turns a button out of reach into a failure instead of an endless loop.
        for (int drags = 0; !reach.contains(findButton(game, id)->worldRect().center()); ++drags) {
            ASSERT_LT(drags, 30) << id << " cannot be dragged into view";
            // Points from the button to the middle, which is the way the grid has to move. A
            // button 200 to the right gives (-200, 0), hence a drag of 90 to the left.
            const Point off = middle - findButton(game, id)->worldRect().center();
            game.perform(gesture::Drag{0, middle, middle + off.normalized() * 90, 5});
            game.wait(1);
        }
        game.clickButton(id);
    }

    /// As "day@track".
    std::string grid() {
        // Cells follow the order of the screen's own list, so the expected strings fix that order
        // as well: "4@0 3@1" is day 4 on the first track, then day 3 on the second.
        std::vector<std::string> cells;
        for (const auto& button : screen().loadButtons()) {
            cells.push_back(fmt::format("{}@{}", button->saveNode().header.day, button->track()));
        }
        return fmt::format("{}", fmt::join(cells, " "));
    }

    std::string message() { return game.find<Confirm>() ? game.find<Confirm>()->message() : "no dialog"; }

    GameDriver game{GetParam()};
};

TEST_P(SavedDays, ANewStoryGoesThroughTheIntroToTheFirstPaper) {
    open();
    EXPECT_EQ(grid(), "1@0");
    game.clickButton("new-root");
    ASSERT_TRUE(game.waitForScreen<IntroScreen>());
    readAllPages(game);
    ASSERT_TRUE(game.waitForScreen<NewsScreen>());
    EXPECT_EQ(game.screen<NewsScreen>()->day()->id, 1);
}

TEST_P(SavedDays, AnEarlierDayPlayedAgainOpensABranch) {
    // Saves days 2 to 4 in one line after the root and returns their ids in order, so ids[0] is
    // day 2.
    const auto ids = saveDays(saves(), "NEW", 2, 4);
    open();
    choose(ids[0]);
    EXPECT_THAT(message(), testing::AllOf(HasSubstr("Day 2"), HasSubstr("Savings: 30")));
    game.clickButton("continue");
    ASSERT_TRUE(game.waitForScreen<NewsScreen>());
    EXPECT_EQ(game.screen<NewsScreen>()->day()->id, 2);

    game.transition().fadeToScreen("night");
    ASSERT_TRUE(game.waitForScreen<NightScreen>());
    game.wait(20);
    game.clickButton("sleep");
    ASSERT_TRUE(game.waitForScreen<NewsScreen>());
    open();
    // Finishing day 2 again saved a second day 3. It goes on a new track, and the old days 3 and 4
    // stay as they were.
    EXPECT_EQ(grid(), "1@0 2@0 3@0 4@0 3@1");
}

TEST_P(SavedDays, DeletingADayTakesItsBranchAndTheRestClosesUp) {
    const auto trunk = saveDays(saves(), "NEW", 2, 5);
    // Gives day 3 a second day 4 on track 1, and the next line gives day 2 a second day 3 on track
    // 2.
    saveDays(saves(), trunk[1], 4, 4);
    const auto kept = saveDays(saves(), trunk[0], 3, 3);
    open();
    EXPECT_EQ(grid(), "1@0 2@0 3@0 4@0 5@0 4@1 3@2");

    game.clickButton("delete-mode");
    // The root cannot be deleted, so choosing it in this mode asks nothing.
    choose("new-root");
    EXPECT_EQ(message(), "no dialog");
    choose(trunk[3]);
    // trunk[3] is day 5, which nothing follows, so the text for a single day is used.
    EXPECT_EQ(message(), lang().repl("load_confirm_delete_single").get(5));
    game.clickButton("cancel");
    choose(trunk[1]);
    // Day 3 takes both days 4 and the day 5 along, and the text names the first and the last day,
    // 3 and 5.
    EXPECT_EQ(message(), lang().repl("load_confirm_delete_multi").get(3, 5));
    game.clickButton("delete");
    EXPECT_EQ(screen().mode(), LoadMode::NORMAL);
    // The day 3 left over is the one from track 2, which has moved up to track 0.
    EXPECT_EQ(grid(), "1@0 2@0 3@0");

    const Point firstTrack = LoadScreenDim(game.bootstrap().layout).cellPos(3, 0);
    // Straight after the deletion the button is still on its way from its old track; a second
    // later it has arrived.
    EXPECT_NE(screen().loadButtons().back()->pos, firstTrack) << "it glides";
    game.wait(1);
    EXPECT_EQ(screen().loadButtons().back()->pos, firstTrack);
    EXPECT_FALSE(saves().tryLoad(trunk[3]));
    EXPECT_TRUE(saves().tryLoad(kept[0]));
}

TEST_P(SavedDays, FiveTracksLeaveRoomOnlyToContinueTheirEnds) {
    std::vector<std::string> last;
    // Every round starts another line from the root until all tracks are taken. Only the ids of
    // the last line are kept: last[0] is its day 2 and last[1] its day 3.
    for (int track = 0; track < LoadScreen::kMaxTracks; ++track) last = saveDays(saves(), "NEW", 2, 3);
    open();
    // Day 2 already has a follower and the root has several, so playing on from either would need
    // one more track.
    for (const std::string& id : {last[0], std::string("new-root")}) {
        choose(id);
        EXPECT_EQ(message(), lang().text("load_confirm_full"));
        game.clickButton("ok");
    }
    // The end of a line goes on along its own track, so it can be continued even when all are
    // taken.
    choose(last[1]);
    EXPECT_NE(findButton(game, "continue"), nullptr);
}

TEST_P(SavedDays, AnUnreadableDayIsReportedAndTheOthersStillLoad) {
    const auto ids = saveDays(saves(), "NEW", 2, 3);
    for (auto& [name, stored] : game.device.disk->persistentStrings) {
        // Cutting the text in half damages day 3 alone; its entry stays on the disk and its button
        // in the grid.
        if (name.ends_with(ids[1])) stored.resize(stored.size() / 2);
    }
    open();
    // The second attempt shows that the screen is still usable after the first report was closed.
    for (int attempt = 0; attempt < 2; ++attempt) {
        choose(ids[1]);
        EXPECT_EQ(message(), lang().text("load_unreadable"));
        EXPECT_EQ(findButton(game, "continue"), nullptr);
        game.clickButton("ok");
        // Leaves time for a transition to happen, so that finding the load screen afterwards means
        // something.
        game.wait(2);
        ASSERT_TRUE(game.screen<LoadScreen>());
    }
    choose(ids[0]);
    game.clickButton("continue");
    EXPECT_TRUE(game.waitForScreen<NewsScreen>());
}

TEST_P(SavedDays, ALongStoryOpensOnItsLatestDayAndADragClicksNothing) {
    const auto ids = saveDays(saves(), "NEW", 2, 31);
    open();
    const Rect latest = findButton(game, ids.back())->worldRect();
    // Looked at before any drag, so the grid must have opened scrolled to day 31.
    EXPECT_TRUE(screen().worldRect().containsRect(latest));

    // So short a drag begins on the button and may well end on it, and still must not count as a
    // click.
    game.drag(latest.center(), latest.center() + Point(8, 8));
    game.wait(1);
    EXPECT_EQ(message(), "no dialog");
    choose("new-root");
    EXPECT_TRUE(game.waitForScreen<IntroScreen>());
}

TEST(LoadScreen, MarksEveryEndingOnceOneHasBeenReached) {
    // Endings 0 and 2 are reached, 1 and 3 are not, which is why more than three endings are
    // required below.
    constexpr int kReached = 0b101;
    for (const PlatformKind kind : {PlatformKind::DESKTOP, PlatformKind::PHONE}) {
        for (const int endBits : {0, kReached}) {
            SCOPED_TRACE(testing::Message() << toString(kind) << " " << endBits);
            Stage stage(kind);
            Bootstrap& bootstrap = stage.bootstrap;
            bootstrap.alltimeStats.orBits("EndBits", endBits);
            stage.root().add<LoadScreen>(bootstrap.alltimeStats, bootstrap.saveManager);
            stage.frame();

            const auto picture = stage.picture();
            const int width = bootstrap.layout.kPixelWidth;
            const int top = LoadScreenDim(bootstrap.layout).scrollerMarginT - 8;
            const int numEnds = static_cast<int>(bootstrap.db().endLib.getEndIds().size());
            ASSERT_GT(numEnds, 3);
            // The picture has the device's pixels.
            const double scale = picture->width() / static_cast<double>(width);
            for (int end = 0; end < numEnds; ++end) {
                // Marks are 3 wide and 4 apart, set against the right edge. With four endings they
                // start at width - 19, -15, -11 and -7, and the last one stops 4 short of the
                // edge.
                Rect mark(width - 3 - 4 * numEnds + 4 * end, top, 3, 3);
                mark.scale1(scale);
                // Black means no mark at all: until one ending is reached, even the faded marks
                // stay away.
                const Pixel shown = endBits == 0                 ? Pixel{0xFF000000}
                                    : (kReached >> end & 1) != 0 ? Pixel{0xFFFFFFFF}
                                                                 : LoadScreenDim::kColorFaded;
                EXPECT_THAT(picture->copy(mark)->pixels(), testing::Each(shown)) << "ending " << end;
                // mark.r() is the first column past the mark, so this reads the gap before the
                // next one.
                EXPECT_EQ(picture->get(Num::toInt(mark.r()), Num::toInt(mark.y)), 0xFF000000)
                    << "a gap after ending " << end;
            }
        }
    }
}

/// The caption of its current look; empty for one without any.
std::string captionOf(const LoadButton& loadButton) {
    // A cast to a reference throws if the first child is not a Button, so a changed structure
    // shows up as a failure.
    auto& button = dynamic_cast<Button&>(*loadButton.children().front());
    const auto& overlays = button.mode()->overlays;
    return overlays.empty() ? "" : dynamic_cast<const Text&>(*overlays.front()).text();
}

TEST(LoadButton, ShowsWhenAndWithWhatADayWasSavedAndRunsItsLineBackToThatBeforeIt) {
    struct Case {
        PlatformKind kind;
        // On a desktop the line runs left to the day before, on a tablet it runs up.
        std::vector<Point> onTrack;
        std::vector<Point> branching;
        // Lies along the last stretch of the branching line, one pixel to either side. On a
        // desktop that stretch is x -41 from y 14 up to -11, so the strip covers x -42 to -40 and
        // is 25 high.
        Rect strip;
    };
    // In the button's own coordinates: back to the edge of the day before, or round the corner onto its track.
    const Case cases[] = {
        {PlatformKind::DESKTOP, {{-1, 14}, {-11, 14}}, {{-1, 14}, {-41, 14}, {-41, -11}}, {-42, -11, 3, 25}},
        {PlatformKind::TABLET, {{29, -1}, {29, -7}}, {{29, -1}, {29, -22}, {-7, -22}}, {-7, -23, 36, 3}},
    };
    std::tm saved{};
    // tm_year counts from 1900 and tm_mon from 0, so month 6 is the "07" in the captions.
    saved.tm_year = 2026 - 1900;
    saved.tm_mon = 6;
    saved.tm_mday = 3;
    saved.tm_hour = 9;
    saved.tm_min = 5;
    // Leaves it to mktime to find out about daylight saving, so 09:05 is local time wherever the
    // test runs.
    saved.tm_isdst = -1;
    // mktime gives seconds, and the header takes milliseconds.
    const int64_t savedAt = static_cast<int64_t>(std::mktime(&saved)) * 1000;
    const auto day = [&](std::string id, int number, int money) {
        SaveHeader header;
        header.id = std::move(id);
        header.date = savedAt;
        header.day = number;
        header.money = money;
        return std::make_shared<SaveNode>(header);
    };

    for (const Case& test : cases) {
        SCOPED_TRACE(toString(test.kind));
        Stage stage(test.kind);
        const LoadScreenDim dim(stage.env().layout);
        Ent& holder = stage.root();
        const auto root = holder.add<LoadButton>(dim, nullptr, std::make_shared<SaveNode>(), 0, nullptr);
        const auto second = holder.add<LoadButton>(dim, root.get(), day("A", 2, 120), 0, nullptr);
        const auto onTrack = holder.add<LoadButton>(dim, second.get(), day("B", 3, -4), 0, nullptr);
        // Follows the same day as the one before but sits on track 1, so its line has to turn a
        // corner.
        const auto branching = holder.add<LoadButton>(dim, second.get(), day("C", 3, 0), 1, nullptr);
        // Starts each glide at the place where the button already is, so the lines are measured at
        // rest.
        for (const auto& button : {root, second, onTrack, branching}) button->lerpFrom(button->pos);

        EXPECT_EQ(findButton(stage, "new-root"), root->children().front().get());
        EXPECT_EQ(captionOf(*root), "");
        EXPECT_TRUE(root->connectingLine().points().empty());
        EXPECT_EQ(captionOf(*second), "07/03 09:05\n120C");
        EXPECT_EQ(captionOf(*onTrack), "07/03 09:05\n-4C");

        EXPECT_EQ(onTrack->connectingLine().points(), test.onTrack);
        EXPECT_EQ(onTrack->connectingLineBackFill(), nullptr);
        EXPECT_EQ(branching->connectingLine().points(), test.branching);
        ASSERT_NE(branching->connectingLineBackFill(), nullptr);
        EXPECT_EQ(branching->connectingLineBackFill()->hitRect(), test.strip);

        for (const auto& button : {root, second}) button->setMode(LoadMode::DELETING);
        // The root keeps its normal look in delete mode, while a saved day gets a second overlay
        // besides its caption.
        EXPECT_EQ(dynamic_cast<Button&>(*root->children().front()).modeName(), "normal");
        EXPECT_EQ(dynamic_cast<Button&>(*second->children().front()).mode()->overlays.size(), 2u);
    }
}

INSTANTIATE_TEST_SUITE_P(LoadScreen, SavedDays, testing::ValuesIn(kAllPlatformKinds),
                         [](const auto& info) { return std::string(toString(info.param)); });

}  // namespace
}  // namespace kestrova
