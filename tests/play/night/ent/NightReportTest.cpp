/*
 * Checks the night report on a simulated screen: its timed reveal, clicks on budget lines, the
 * sleep button and the layout of the news and the family picture. Night holds the stage, a new
 * story and a day, which a test changes before open() builds the report from them. After that the
 * stage is driven with runFor() and click(), and the result is judged by drawing the tree and
 * searching the visuals for texts, sprites and fills. Positions and frame numbers follow from the
 * picture sizes given in nightFiles(), so changing those sizes changes the expected values.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/plat/PlatformSocial.h"
#include "app/vis/Fill.h"
#include "app/vis/Sprite.h"
#include "app/vis/Text.h"
#include "play/AlltimeStats.h"
#include "play/StoryState.h"
#include "play/night/ent/BudgetEnt.h"
#include "play/night/ent/BudgetLineEnt.h"
#include "play/ui/Button.h"
#include "support/data/TestPlatform.h"
#include "support/play/WidgetStage.h"

namespace kestrova {
namespace {

using namespace testing;

// Short words give the text plenty of places to wrap. Its 124 characters are too long for a single
// narrow column.
std::string longLetter() {
    std::string letter = "dear";
    for (int i = 0; i < 30; ++i) letter += " sir";
    return letter;
}

// Supplies the assets that the report needs, with blank pictures. The text of an item is its own
// id, so a test finds "budget_food" on the screen by that very string.
std::vector<Archive::File> nightFiles() {
    std::string texts = R"(<item id="wrap_hyphen"><t>-</t></item>)";
    for (const char* id :
         {"budget_savings", "budget_salary", "budget_rent", "budget_food", "budget_heat", "budget_medicine",
          "budget_sleep", "night_day", "family_verysick_1", "family_sick_1", "leave"}) {
        texts += fmt::format(R"(<item id="{0}"><t>{0}</t></item>)", id);
    }
    // The fonts differ only in their line heights, by which a test can tell them apart.
    std::string fonts;
    for (const auto& [id, height] : {std::pair{"title_tall", 15},
                                     {"ui_large", 12},
                                     {"large", 12},
                                     {"regular", 9},
                                     {"regular_short", 8},
                                     {"regular_short2", 7}}) {
        fonts += fmt::format(R"(<font id="{}" file="block" lineheight="{}"/>)", id, height);
    }
    std::vector<Archive::File> files{
        {"assets/data/Text.xml", "<root>" + texts + "</root>"},
        {"assets/data/Fonts.xml", "<root>" + fonts + "</root>"},
        {"assets/data/Facts.xml",
         "<root><nations/><durations/><jobs/><districts/><vaccines/><purposes/><autopapers/><confiscations/>"
         R"(<rulebook/><locs/><groups/><misc tokenOrder="Vesk Sadrin Hollmark"/></root>)"},
        {"assets/data/Nights.txt",
         "NEWS\n\t\" some news\nBUS\n\t> bus | -5 | NO\n\t\t> YES\n\t\t\t@ RenameSleepButton leave\n"
         "LETTER\n\t\" " +
             longLetter()}};

    // The sizes decide how a sheet divides into frames. Emotions is 30 by 240 and Tokens 29 by
    // 232, so both are eight times as high as they are wide.
    const std::tuple<const char*, int, int> pictures[] = {
        {"NightReport", 200, 40},       {"BudgetLineCheck", 11, 22},
        {"BudgetLineCant", 17, 17},     {"Emotions", 30, 240},
        {"ApartmentClass", 160, 30},    {"Tokens", 29, 232},
        {"Upgrades", 45, 90},           {"papers/PassportOuterKalvoria", 60, 80},
        {"NightPassportFrame", 30, 40}, {"papers/PassportOuterHollmark", 60, 80}};
    for (const auto& [name, width, height] : pictures) {
        files.push_back({fmt::format("assets/{}.png", name), Image(width, height).fill(Color::WHITE.toUInt()).toPng()});
    }
    return files;
}

/// A new story's first night: savings 30, salary 30, rent -20, heat -10, food -20.
struct Night {
    // Members are initialised in the order of their declaration, so store and stats exist by the
    // time story takes stats, though this list names just the stage and the story.
    explicit Night(PlatformKind kind = PlatformKind::DESKTOP, int screenWidth = 0, int screenHeight = 0)
        : stage(kind, nightFiles(), screenWidth, screenHeight), story(StoryState::Normal{}, stats, kind) {}

    // The callback counts instead of settling the night, so numSleeps tells how often the report
    // asked for it.
    BudgetEnt& open() {
        report = stage.env.trunk.add<BudgetEnt>(stats, story, day, [this](Family&) { ++numSleeps; });
        return *report;
    }

    // Throws when the kind is missing, so that a click cannot go to a wrong place unnoticed.
    BudgetLineEnt& line(const LineKind& kind) {
        for (const auto& each : report->budgetLineEnts()) {
            if (each->budgetLine().kind == kind) return *each;
        }
        throw std::out_of_range("No such line");
    }

    void click(const LineKind& kind) { stage.click(line(kind).autoGetCheckWorldPos()); }
    // Relies on the button being the report's first child. With another widget in that place the
    // cast to a reference throws.
    Button& sleepButton() { return dynamic_cast<Button&>(*report->children().front()); }

    // Draws the tree as it is now and collects the visuals of one type, layer by layer in drawing
    // order. Tests that expect an exact sequence of sprites depend on this order, and a change on
    // the screen needs a new call.
    template <class V>
    std::vector<V*> drawn() {
        Drawer drawer;
        stage.env.trunk.draw(drawer);
        std::vector<V*> found;
        for (int i = 0; i < drawer.layerCount(); ++i) {
            const auto& visuals = drawer.layer(i).visuals;
            for (int j = 0; j < visuals.length(); ++j) {
                if (auto* match = dynamic_cast<V*>(visuals.get(j).get())) found.push_back(match);
            }
        }
        return found;
    }

    /// Null when it is not on the screen.
    const Text* text(std::string_view content) {
        for (const Text* each : drawn<Text>()) {
            if (each->text() == content) return each;
        }
        return nullptr;
    }

    /// For each sprite of the picture: the number of its frame, and where it stands.
    std::vector<std::pair<int, Point>> sprites(const std::string& name) {
        std::vector<std::pair<int, Point>> found;
        for (const Sprite* sprite : drawn<Sprite>()) {
            // Compares image pointers, which works because the resources hand out the same image
            // for the same name.
            if (sprite->image() != stage.env.res.getImage("assets/" + name + ".png")) continue;
            const Rect frame = sprite->imagePart().bounds();
            // Counts frames along a single row or column. A part at y 90 with a height of 30 is
            // frame 3.
            found.emplace_back(static_cast<int>(frame.x / frame.w + frame.y / frame.h), sprite->hostPos + sprite->pos);
        }
        return found;
    }

    WidgetStage stage;
    EncryptedStore store{std::make_shared<PlatformDiskMemWrapper>()};
    AlltimeStats stats{store, std::make_shared<PlatformSocial>()};
    StoryState story;
    Summary day{.id = 1, .numProcessedTravelersPaid = 6};
    std::shared_ptr<BudgetEnt> report;
    int numSleeps = 0;
};

// Rows come a quarter of a second apart. At 1.2 seconds there is nothing, at 1.65 the second row
// is out but not the third, at 2.4 the fifth, and at 2.65 the total. The animation still runs for
// a moment after that.
TEST(NightReport, RevealsFourRowsASecondAfterAPause) {
    Night night;
    const BudgetEnt& report = night.open();
    night.stage.runFor(1.2);
    EXPECT_FALSE(night.text("budget_savings"));
    night.stage.runFor(0.45);
    EXPECT_TRUE(night.text("budget_salary"));
    EXPECT_FALSE(night.text("budget_rent"));
    night.stage.runFor(0.75);
    EXPECT_TRUE(night.text("budget_food"));
    EXPECT_FALSE(night.text("$10"));
    night.stage.runFor(0.25);
    EXPECT_TRUE(night.text("$10"));
    EXPECT_TRUE(report.autoIsAnimating());
    night.stage.runFor(0.25);
    EXPECT_FALSE(report.autoIsAnimating());
    // Five budget lines and the total make six sounds.
    EXPECT_EQ(night.stage.takeSounds(), std::vector<std::string>(6, "text-reveal"));

    // The check marks come later than the rows, and just for heat and food, the two optional
    // lines.
    EXPECT_THAT(night.sprites("BudgetLineCheck"), IsEmpty());
    night.stage.runFor(2.1);
    EXPECT_THAT(night.sprites("BudgetLineCheck"), SizeIs(2));
}

// The first message appears between 0.9 and 1.3 seconds, sooner than a budget line would without
// news. The budget waits for the messages.
TEST(NightReport, TellsItsMessagesBeforeTheBudget) {
    Night night;
    night.day.nightEventIds = {"NEWS", "NEWS", "NEWS", "NEWS"};
    night.open();
    night.stage.runFor(0.9);
    EXPECT_FALSE(night.text("some news"));
    night.stage.runFor(0.4);
    EXPECT_TRUE(night.text("some news"));
    EXPECT_FALSE(night.text("budget_savings"));
    night.stage.runFor(10);
    EXPECT_TRUE(night.text("$10"));
}

// Rent is forced, so clicking it changes nothing and makes no sound. Giving up food raises the
// total from 10 to 30, and a second click restores it. The exact list of sounds also shows that
// skipping the reveal plays none of its own.
TEST(NightReport, ClicksSwitchOnlyOptionalLinesOnEveryLayout) {
    for (PlatformKind kind : kAllPlatformKinds) {
        Night night(kind);
        night.open().skipRevealAnimation();
        night.click(LineKind::RENT);
        night.click(LineKind::FOOD);
        EXPECT_TRUE(night.text("$30"));
        EXPECT_EQ(night.text("budget_food")->color(), BudgetLineEnt::kDisabledColor);
        night.click(LineKind::FOOD);
        EXPECT_TRUE(night.text("$10"));
        EXPECT_EQ(night.text("budget_food")->color(), BudgetLineEnt::kMinusColor);
        EXPECT_THAT(night.stage.takeSounds(), ElementsAre("button-down", "button-drop"));
    }
}

TEST(NightReport, RefusesWhatCannotBePaidAndFlashesForAWhile) {
    Night night;
    // Three travellers earn 15, and 30 + 15 - 50 is -5, so the report opens with food given up and
    // 15 left. Food costs 20 and cannot be ticked again.
    night.day.numProcessedTravelersPaid = 3;
    night.open().skipRevealAnimation();
    night.stage.runFor(3);
    night.click(LineKind::FOOD);
    EXPECT_FALSE(night.line(LineKind::FOOD).enabled());
    // The total blinks, so right after the click it is hidden, though its value has not changed.
    EXPECT_FALSE(night.text("$15"));

    night.stage.runFor(0.2);
    EXPECT_TRUE(night.text("$15"));
    // The refusal picture is 17 by 17, so half of that, 8.5, centres it on the check box.
    EXPECT_THAT(night.sprites("BudgetLineCant"),
                ElementsAre(Pair(0, night.line(LineKind::FOOD).autoGetCheckWorldPos() - Point(8.5, 8.5))));

    // After two more seconds the total is steady and the picture is gone.
    night.stage.runFor(2);
    EXPECT_TRUE(night.text("$15"));
    EXPECT_THAT(night.sprites("BudgetLineCant"), IsEmpty());
}

// The bus costs 5 of the 10 left, so it can be ticked, and its YES branch renames the button. The
// second click on the button must not end the night again.
TEST(NightReport, TheSleepButtonFollowsTheChoicesAndWorksOnce) {
    Night night;
    night.day.nightEventIds = {"BUS"};
    night.open().skipRevealAnimation();
    EXPECT_TRUE(night.text("budget_sleep"));
    night.click({LineKind::CUSTOM, "bus"});
    EXPECT_TRUE(night.text("leave"));

    for (int i = 0; i < 2; ++i) night.stage.click(night.sleepButton().worldRect().center());
    EXPECT_EQ(night.numSleeps, 1);
}

// Room is won in steps. The budget lines shrink first, from 17 to 13, then the message font goes
// from 12 to 9 and 7, and at last the divider is dropped. The counts sit on different steps, so a
// change in spacing may move a case to its neighbour's result.
TEST(NightReport, LongNewsShrinksTheLinesAndThenTheLetters) {
    const struct {
        int numMessages, lineHeight, messageLineHeight, numDividers;
    } cases[] = {{2, 17, 12, 1}, {11, 13, 12, 1}, {14, 13, 9, 1}, {16, 13, 7, 1}, {19, 13, 7, 0}};
    for (const auto& expected : cases) {
        Night night(PlatformKind::PHONE);
        night.day.nightEventIds.assign(expected.numMessages, "NEWS");
        night.open().skipRevealAnimation();
        EXPECT_EQ(night.line(LineKind::FOOD).height(), expected.lineHeight) << expected.numMessages;
        EXPECT_EQ(night.text("some news")->font()->lineHeight(), expected.messageLineHeight) << expected.numMessages;
        // A fill one pixel high is taken for a divider.
        const auto dividers =
            std::ranges::count_if(night.drawn<Fill>(), [](const Fill* fill) { return fill->height() == 1; });
        EXPECT_EQ(dividers, expected.numDividers) << expected.numMessages;
    }
}

TEST(NightReport, ALongMessageKeepsClearOfTheFamilyOnADesktop) {
    Night night;
    // Three troubles give the wife several pictures, the first of which marks the edge that the
    // letter must not cross.
    night.story.facts.setValueText("Night/wife", "hungry=1 cold=1 sick=1");
    night.day.nightEventIds = {"LETTER"};
    night.open().skipRevealAnimation();
    const Text* letter = night.text(longLetter());
    // The search compares the whole text, so this also shows that the letter is kept as one Text
    // and not cut up by wrapping.
    ASSERT_TRUE(letter);
    EXPECT_LE(letter->hostPos.x + letter->width(), night.sprites("Emotions").front().second.x);
}

// The numbers come out as equal gaps. In the second case 300 - 50 - 100 leaves 150, or three gaps
// of 50, so the parts start at 100 + 50 and 150 + 50 + 50. An empty first part stays at the top,
// and the 181 left over makes two gaps of 90.5, which puts the other at 34 + 90.
TEST(NightReport, SharesItsRoomInProportion) {
    EXPECT_THAT(BudgetEnt::calcSplit(Rect(0, 34, 200, 282), 0, 101), FieldsAre(34, 124));
    EXPECT_THAT(BudgetEnt::calcSplit(Rect(0, 100, 200, 300), 50, 100), FieldsAre(150, 250));
}

// The wife is still alive at sick=4 and shows three pictures, shifted by 9 to the right and 6 or 7
// down. The uncle is dead at sick=3 and shows one, his hunger adding none. Frame 1 is a member
// without troubles.
TEST(FamilyPicture, CascadesAMembersTroublesOnAPhone) {
    Night night(PlatformKind::PHONE);
    night.story.facts.setValueText("Night/wife", "hungry=1 cold=1 sick=4");
    night.story.facts.setValueText("Night/uncle", "sick=3 hungry=3");
    night.open();
    EXPECT_THAT(night.sprites("Emotions"),
                ElementsAre(Pair(3, Point(47, 41)), Pair(5, Point(56, 48)), Pair(7, Point(65, 54)),
                            Pair(1, Point(91, 43)), Pair(1, Point(131, 43)), Pair(6, Point(171, 43))));
}

// Tokens are drawn at two thirds of their 29 pixels, about 19.3, and neighbours overlap by 10.
// Both give up 5, so an end slot shows about 14.3 and one in the middle about 9.3.
TEST(FamilyPicture, OverlappingEmptyTokenSlotsMeetHalfWayOnAPhone) {
    Night night(PlatformKind::PHONE);
    night.open();
    std::vector<Rect> shown;
    for (const Sprite* sprite : night.drawn<Sprite>()) {
        if (sprite->image() == night.stage.env.res.getImage("assets/Tokens.png")) shown.push_back(*sprite->clip);
    }
    ASSERT_EQ(shown.size(), 7u);
    const double step = 29 * 2.0 / 3 - 10;
    EXPECT_NEAR(shown[0].w, 29 * 2.0 / 3 - 5, 1e-9);
    for (std::size_t slot = 1; slot < shown.size(); ++slot) {
        // The clips must touch exactly, since a gap would leave a stripe and an overlap would draw
        // two tokens over each other.
        EXPECT_NEAR(shown[slot].x, shown[slot - 1].r(), 1e-9) << slot;
        if (slot < 6) {
            EXPECT_NEAR(shown[slot].w, step, 1e-9) << slot;
        }
    }
    EXPECT_NEAR(shown[6].w, 29 * 2.0 / 3 - 5, 1e-9);
}

TEST(FamilyPicture, ShowsWhatTheHouseholdHas) {
    Night night;
    night.story.facts.setValueText("Night/Apartment", "C6");
    // Trevany and Button are missing from tokenOrder and get no picture. Hollmark from the story
    // and Vesk from today fill two of the seven slots, which leaves five at frame 0.
    night.story.facts.setValueText("Night/TokenIds", "Hollmark;Trevany;Button");
    night.story.giveUpgrade(Upgrade::STAMPBAR_HOTKEY);
    night.day.tokenIds = {"Vesk"};
    night.open();

    // C6 is two classes above the opening C8, which has frame 0.
    EXPECT_THAT(night.sprites("ApartmentClass"), ElementsAre(Pair(2, Point(500, 9))));
    // Frame 0 stands for an upgrade that the player does not have, so one of the four places is
    // filled.
    EXPECT_THAT(night.sprites("Upgrades"),
                ElementsAre(testing::Key(0), Pair(2, Point(69, 223)), testing::Key(0), testing::Key(0)));
    EXPECT_THAT(night.sprites("Tokens"), AllOf(SizeIs(7), Contains(Pair(5, Point(25, 60))),
                                               Contains(Pair(1, Point(25, 122))), Contains(testing::Key(0)).Times(5)));
}

// The height of 640 means a scale of 3.125, which makes the 1200 pixels of width 384, the length
// of a full divider.
TEST(FamilyPicture, LinesUpTheFooterBetweenTwoDividersOnATablet) {
    Night night(PlatformKind::TABLET, 1200, 2000);
    ASSERT_EQ(night.stage.layout.kPixelHeight, 640);
    night.story.facts.setValueText("Night/TokenIds", "Sadrin");
    night.story.giveUpgrade(Upgrade::RULEBOOK_TABS);
    night.open();

    std::vector<double> dividers;
    for (const Fill* fill : night.drawn<Fill>()) {
        if (fill->width() == 384 && fill->height() == 1) dividers.push_back(fill->hostPos.y + fill->pos.y);
    }
    EXPECT_THAT(dividers, ElementsAre(131, 585));
    EXPECT_THAT(night.sprites("Emotions"), ElementsAre(Pair(1, Point(72, 63)), Pair(1, Point(142, 63)),
                                                       Pair(1, Point(212, 63)), Pair(1, Point(282, 63))));
    EXPECT_THAT(night.sprites("ApartmentClass"), ElementsAre(Pair(0, Point(5, 597))));
    // Slots are 34 apart from x 50, and Sadrin takes the second one at 84. The empty slots are
    // drawn first, so the token comes last in the list.
    EXPECT_THAT(night.sprites("Tokens"),
                ElementsAre(Pair(0, Point(50, 597)), Pair(0, Point(118, 597)), Pair(0, Point(152, 597)),
                            Pair(0, Point(186, 597)), Pair(0, Point(220, 597)), Pair(0, Point(254, 597)),
                            Pair(3, Point(84, 597))));
    EXPECT_THAT(night.sprites("papers/PassportOuterKalvoria"), ElementsAre(Pair(0, Point(338, 592))));
    EXPECT_THAT(night.sprites("Upgrades"), ElementsAre(Pair(0, Point(288, 594)), Pair(3, Point(288, 614))));
}

// While the family has its own passports, the four of its members are counted and the foreign ones
// are not shown. Once they are taken, the two foreign ones appear.
TEST(FamilyPicture, CountsHomePassportsUntilTheyAreTakenAndThenForeignOnes) {
    const std::tuple<int, int, const char*, const char*> cases[] = {{1, 2, "papers/PassportOuterKalvoria", "x4"},
                                                                    {0, 2, "papers/PassportOuterHollmark", "x2"},
                                                                    {0, 0, "NightPassportFrame", nullptr}};
    for (const auto& [haveOwn, numForeign, picture, count] : cases) {
        Night night;
        night.story.facts.setValueInt("Night/HaveFamilyPassports", haveOwn);
        night.day.numEscapePassports = numForeign;
        night.open();
        EXPECT_THAT(night.sprites(picture), ElementsAre(Pair(0, Point(76, 158))));
        // A null count stands for the empty frame, which must not carry an "x0".
        EXPECT_TRUE(count ? night.text(count) != nullptr : night.text("x0") == nullptr);
    }
}

}  // namespace
}  // namespace kestrova
