// Every screen and dialog on every shape of canvas, in every language: nothing is cut off, nothing overlaps, and an
// idle frame allocates nothing.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "ScreenFixture.h"
#include "app/Xml.h"
#include "data/Db.h"
#include "play/StoryState.h"
#include "play/day/Day.h"
#include "play/night/ent/BudgetEnt.h"
#include "play/screen/CreditScreen.h"
#include "play/screen/EndScreen.h"
#include "play/screen/EndlessScreen.h"
#include "play/screen/Intro.h"
#include "play/screen/IntroScreen.h"
#include "play/screen/LoadScreen.h"
#include "play/screen/NewsScreen.h"
#include "play/screen/NightScreen.h"
#include "play/screen/PauseScreen.h"
#include "play/screen/SettingsScreen.h"
#include "play/screen/TitleScreen.h"
#include "play/screen/UnstashOverlay.h"
#include "play/ui/Confirm.h"
#include "play/ui/LangChooser.h"
#include "play/ui/PlatformChangeConfirm.h"
#include "play/ui/UnlockConfirm.h"
#include "support/app/AllocationCounter.h"
#include "support/test/TestScreens.h"

namespace kestrova {
namespace {

// The language is set before the stage is built from the device, so that the bootstrap starts with
// it and the screens never have to switch.
TestDevice makeDevice(const TestScreen& device, const char* language) {
    TestDevice made(device.kind, device.width, device.height);
    made.sys->language = language;
    return made;
}

// An area that nothing else may touch, with a description for the failure message.
struct Patch {
    std::string what;
    Rect area;
};

// Runs each test for one pair of canvas and language. A test opens a screen on an otherwise empty
// root, brings up a state or dialog, and hands the entity in question to expectTidy, which
// measures that entity and its descendants, not what lies behind a dialog.
class Tidiness : public testing::TestWithParam<std::tuple<TestScreen, const char*>> {
protected:
    // Empties the root first, so leftovers of an earlier screen, dialogs included, can't get into
    // the next check. The root keeps the new screen alive, so the returned reference must not be
    // used after the next call.
    template <class Screen, class... Args>
    Screen& open(Args&&... args) {
        while (!stage.root().children().empty()) stage.root().children().back()->removeFromParent();
        const auto screen = stage.root().add<Screen>(std::forward<Args>(args)...);
        stage.frame();
        return *screen;
    }

    void shot(std::string_view name) {
        stage.shot(fmt::format("{}-{}-{}", name, std::get<0>(GetParam()).name, std::get<1>(GetParam())));
    }

    // Checks one state in two parts: first that a frame and a drawing allocate nothing, then that
    // the areas of texts and buttons lie within the canvas and apart from each other. A null
    // entity, as from a dialog that did not open, fails here.
    void expectTidy(std::string_view name, Ent* top) {
        SCOPED_TRACE(name);
        ASSERT_NE(top, nullptr);
        stage.frame();
        shot(name);
        // Counting begins after one frame and the picture, which may still allocate while the
        // state settles. The count is read before the patches are collected, because collecting
        // them allocates as well.
        const AllocationCounter allocations;
        stage.frame();
        stage.draw();
        EXPECT_EQ(allocations.count(), 0u);

        std::vector<Patch> patches;
        collect(*top, patches);
        const Rect canvas(0, 0, boot.layout.kPixelWidth, boot.layout.kPixelHeight);
        for (auto a = patches.begin(); a != patches.end(); ++a) {
            EXPECT_TRUE(canvas.containsRect(a->area)) << a->what << " is cut off";
            // Stopping at a compares each pair once and no patch with itself: the third patch is
            // held against the first and the second.
            for (auto b = patches.begin(); b != a; ++b) {
                EXPECT_FALSE(Rect(a->area).intersect(b->area).valid()) << a->what << " overlaps " << b->what;
            }
        }
    }

    // The bootstrap reference below points into this member, so it has to be declared first.
    Stage stage{makeDevice(std::get<0>(GetParam()), std::get<1>(GetParam()))};
    Bootstrap& boot = stage.bootstrap;

private:
    // Draws the entity into a drawer of its own and picks the texts out of the result, so the
    // areas come from what is really drawn. Children are left to collect, which visits them one by
    // one.
    static std::vector<Patch> textsOf(Ent& ent) {
        Drawer drawer;
        ent.draw(drawer);
        std::vector<Patch> texts;
        for (int i = 0; i < drawer.layerCount(); ++i) {
            const auto& visuals = drawer.layer(i).visuals;
            for (int j = 0; j < visuals.length(); ++j) {
                const auto* text = dynamic_cast<const Text*>(visuals.get(j).get());
                // Clipped texts are left out because their full rectangle can be larger than the
                // part that shows.
                if (!text || !text->hasText() || text->clip) continue;
                // Trimmed a little in height, so that lines of text which merely touch don't count
                // as overlapping.
                Rect area = text->hitRect().translated(text->hostPos).expanded(0, -1);
                // A sum of money has no tails, and on a full night report it stands right on the button.
                if (text->text().starts_with('$')) area.h = text->hostPos.y + text->baselineY() - area.y;
                texts.push_back({'"' + text->text() + '"', area});
            }
        }
        return texts;
    }

    /// What scrolls may leave the canvas, so it is left out.
    static void collect(Ent& ent, std::vector<Patch>& patches) {
        if (!ent.active() || ent.name == "load-scroller") return;
        const std::vector<Patch> texts = textsOf(ent);
        // A button's texts lie on the button by design, so they are checked against its rectangle
        // and not added as patches, where they would count as overlaps. A button that isn't drawn
        // adds no patch either, but its texts must still fit.
        if (const auto* button = dynamic_cast<Button*>(&ent)) {
            if (button->buttonVisible) patches.push_back({"the button " + button->id, button->worldRect()});
            for (const Patch& text : texts) {
                EXPECT_TRUE(button->worldRect().containsRect(text.area)) << text.what << " leaves its button";
            }
        } else {
            patches.insert(patches.end(), texts.begin(), texts.end());
        }
        for (const auto& child : ent.children()) collect(*child, patches);
    }
};

TEST_P(Tidiness, TitleAndCredits) {
    expectTidy("title", &open<TitleScreen>(boot.music, boot.platform));
    stage.clickButton("endless");
    // Digits are typed first so that the dialog is measured with part of a code on display.
    for (const char* key : {"numpad1", "numpad2", "numpad3"}) stage.clickButton(key);
    expectTidy("code", stage.find<UnlockConfirm>());

    expectTidy("credits", &open<CreditScreen>(stage.device.disk->getAvailableLanguageCodes()));
    stage.wait(45);
    // Just a picture, without the check, since rolling lines may cross the edge of the canvas.
    shot("rolling");
}

TEST_P(Tidiness, SettingsAndPause) {
    auto& settings = open<SettingsScreen>("1.4.0.96", stage.device.disk->getAvailableLanguageCodes(), true);
    // Switching the easy mode on brings up its tip, which then has to fit in with the rest of the
    // menu.
    stage.clickButton("easy");
    expectTidy("settings", &settings);
    stage.clickButton("language");
    expectTidy("languages", stage.find<LangChooser>());
    stage.clickButton("cancel");
    // The desktop has no device row, so there is nothing to click there.
    if (!boot.layout.isDesktop()) {
        stage.clickButton("device");
        expectTidy("device", stage.find<PlatformChangeConfirm>());
    }

    auto& pause = open<PauseScreen>();
    expectTidy("pause", &pause);
    stage.clickButton("mainmenu");
    expectTidy("leave", stage.find<Confirm>());
    // The handle to the notice is a temporary that lasts until the call ends, long enough for the
    // check.
    expectTidy("notice", Confirm::showNotice(open<GameScreen>(), boot.db().lang.text("save_failed")).get());
}

TEST_P(Tidiness, SavedDays) {
    const auto trunk = saveDays(boot.saveManager, "NEW", 2, 14);
    // Makes the saves branch. trunk[2] is day 4, so this side line goes on with days 5 to 7, and
    // the next one leaves day 2 for days 3 and 4.
    saveDays(boot.saveManager, trunk[2], 5, 7);
    const auto latest = saveDays(boot.saveManager, trunk[0], 3, 4);
    boot.alltimeStats.orBits("EndBits", 0b10110);

    auto& screen = open<LoadScreen>(boot.alltimeStats, boot.saveManager);
    expectTidy("load", &screen);
    // The buttons of the load screen carry the save's id, so this picks day 4 of the second side
    // line.
    stage.clickButton(latest.back());
    expectTidy("continue", stage.find<Confirm>());
    stage.clickButton("cancel");
    stage.clickButton("delete-mode");
    expectTidy("deleting", &screen);
    stage.clickButton(latest.front());
    expectTidy("delete", stage.find<Confirm>());
}

TEST_P(Tidiness, Endless) {
    const EndlessLib& lib = boot.db().endlessLib;
    // The score grows inside the loop, so the boards get 26, 45, 64 and so on, and no two show the
    // same number.
    for (int score = 7; const auto& id : AlltimeStats::kAllLeaderboardIds)
        boot.alltimeStats.addScore(id, {score += 19, 60});
    auto& screen =
        open<EndlessScreen>(boot.alltimeStats, EndlessResult{lib.defaultStyle(), lib.getCourses().back(), 41, 700});
    // Opening the screen with a result puts the dialog up at once; it has to be closed before the
    // screen itself is checked.
    expectTidy("result", stage.find<Confirm>());
    stage.clickButton("ok");
    expectTidy("endless", &screen);
}

TEST_P(Tidiness, MorningAndNight) {
    std::shared_ptr<Day> day;
    // Day 1 comes last on purpose: its news screen is still open for the overlay below, and the
    // same day is handed to the night screen.
    for (const int dayId : {28, 17, 9, 6, 2, 1}) {
        day = std::make_shared<Day>(boot.dayRun(), dayId);
        expectTidy(fmt::format("news{}", dayId), &open<NewsScreen>(day));
    }
    const auto overlay = UnstashOverlay::show(*stage.find<NewsScreen>());
    // The overlay shows its button only after some frames of preparation.
    stage.wait(1);
    expectTidy("resume", overlay.get());

    auto& night = open<NightScreen>(boot.alltimeStats, boot.storyState(), day);
    // The report's reveal runs at its normal pace here, so time has to pass before the check.
    stage.wait(20);
    expectTidy("night", &night);
}

TEST_P(Tidiness, IntroAndEndings) {
    const FactSet& facts = boot.storyState()->facts;
    GameScreen* screen = &open<IntroScreen>(facts);
    ASSERT_TRUE(stage.waitUntil([&] { return findButton(stage, "next")->buttonVisible; }));
    expectTidy("intro", screen);

    screen = &open<EndScreen>(boot.alltimeStats, facts, "in-debt");
    // The callback runs once a page has stopped flipping, so no page is measured halfway through.
    readAllPages(stage, [&] { expectTidy("end", screen); });
    // The pages are gone now, and the statistics need a moment to appear in their place.
    stage.wait(2.5);
    expectTidy("stats", screen);
}

TEST_P(Tidiness, EveryPageOfTheIntroAndTheEndings) {
    const Db& db = boot.db();
    std::vector<std::string> family;
    for (const char* id : {"son", "wife", "niece", "uncle", "mil"})
        family.push_back(db.lang.text(fmt::format("family_{}_message", id)));
    FactSet facts;
    // Two relatives who get away and three who stay use up all five messages, which fills this
    // text with every one of them.
    facts.setValueText("End/FamilyEscapeIntro",
                       db.lang.repl("family_escape_with_2").getListed({family[0], family[1]}) + " " +
                           db.lang.repl("family_escape_without_3").getListed({family[2], family[3], family[4]}));
    facts.setValueText("End/FamilyEscapeFinal", db.lang.repl("family_flee_final_5").getListed(family));
    facts.setValueText("End/FamilyPassportsImage", "Passport3.png");

    std::vector<const Xml*> pages = db.endLib.getIntroPages();
    for (const std::string& id : db.endLib.getEndIds())
        std::ranges::copy(db.endLib.getEndPages(id), std::back_inserter(pages));

    for (int number = 0; const Xml* written : pages) {
        // Works on a copy, because removing the condition from the original would change the
        // library for the pages that follow. Without its condition a page shows whatever the facts
        // say.
        Xml page = *written;
        page.remove("when");
        const auto intro = open<GameScreen>().add<Intro>(facts, std::vector<const Xml*>{&page}, true);
        stage.frame();
        intro->endFlipNow();
        expectTidy(fmt::format("page{:03}", ++number), intro.get());
        // The intro was given a pointer to the local page, so it must leave the root before the
        // page goes out of scope.
        intro->removeFromParent();
    }
}

TEST_P(Tidiness, EveryNightWithItsVisitorsAndASickChild) {
    // Event ids to add to the night of a given day. Days that aren't listed keep what their own
    // summary brings, and day 19 gets two at once.
    const std::map<int, std::vector<std::string>> visitors = {
        {8, {"STARCH"}},      {10, {"TIN_SEIZED"}}, {11, {"BERTH"}}, {15, {"INVOICE"}}, {19, {"SOUP", "DRAWING_KEPT"}},
        {20, {"RENN_MONEY"}}, {21, {"NIECE"}},      {24, {"TEO"}},   {25, {"TWINS"}},   {28, {"OPEN_AIR"}}};
    // Relies on days being numbered from 1 without a gap, as the loop ends at the first missing
    // one.
    for (int dayId = 1; boot.db().dayLib.hasDay(dayId); ++dayId) {
        // A new story for each day keeps facts changed by one report out of the next.
        StoryState story(StoryState::Normal{}, boot.alltimeStats, std::get<0>(GetParam()).kind);
        story.facts.setValueText("Night/son", "hungry=0 cold=0 sick=1 justDied=false alive=true");
        story.facts.setValueInt("Game/Pupils", 4);

        // Nobody has played this day, so the figures that play would have produced are filled in
        // by hand, and an attack, if the day has one, counts as solved.
        Summary day = Day(boot.dayRun(), dayId).getSummary();
        day.numProcessedTravelersPaid = 12;
        day.numPenalties = 1;
        day.penaltyCost = 5;
        day.numEscapePassports = 2;
        if (day.attack != Attack::NONE) day.attackResult.kind = AttackResult::Kind::SOLVED;
        if (visitors.contains(dayId)) std::ranges::copy(visitors.at(dayId), std::back_inserter(day.nightEventIds));

        const auto report = open<GameScreen>().add<BudgetEnt>(boot.alltimeStats, story, day, [](Family&) {});
        report->skipRevealAnimation();
        stage.wait(3);
        expectTidy(fmt::format("night{:02}", dayId), report.get());
        report->removeFromParent();
    }
}

// Five canvases in two languages give ten runs of each test.
INSTANTIATE_TEST_SUITE_P(Screens, Tidiness,
                         testing::Combine(testing::Values(kDesktopScreen, kTabletScreen, kNarrowPhoneScreen,
                                                          kWidePhoneScreen, kTallPhoneScreen),
                                          testing::Values("en", "de")),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so the parts are joined with an underscore and not with the
                             // dash used for the pictures.
                             return fmt::format("{}_{}", std::get<0>(info.param).name, std::get<1>(info.param));
                         });

}  // namespace
}  // namespace kestrova
