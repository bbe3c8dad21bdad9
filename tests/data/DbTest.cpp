/*
 * Loads the built data and checks what the rest of the game counts on: lookups by name, the link
 * from leaderboards to endless days, and the bounds of names and faces. The last test leaves the
 * built data aside and feeds AtlasLib a small atlas made in memory.
 */
#include "data/Db.h"

#include <fmt/format.h>

#include "app/GregorianDate.h"
#include "app/StringUtil.h"
#include "app/vis/Atlas.h"
#include "app/vis/Font.h"
#include "data/people/Face.h"
#include "data/people/FaceCycler.h"
#include "support/app/FailsWith.h"
#include "support/data/TestDb.h"
#include "support/data/TestPlatform.h"

namespace kestrova {
namespace {

TEST(Db, LoadsOnEveryDevice) {
    for (const PlatformKind kind : kAllPlatformKinds) {
        const Db& db = testDb(kind);
        // Months count from zero here, so 10 is November.
        EXPECT_EQ(db.lang.formatVerboseDate(GregorianDate::fromYMD(1982, 10, 23).julianDay), "23 November 1982");
        EXPECT_GT(db.dayLib.getNumDays(), db.endlessDayLib.getNumDays());
        EXPECT_NE(db.paperDefLib.find("Passport", "Vesk"), nullptr);
        EXPECT_GT(db.fontLib.get("regular")->getTextWidth("Kestrova"), 0);
        EXPECT_THAT([&] { db.fontLib.get("gothic"); }, failsWith("Font not found: gothic"));
    }
}

TEST(Db, EveryEndlessChoiceHasADayAndALeaderboard) {
    const Db& db = testDb();
    for (const char* style : {"Timed", "Perfection", "Endurance"}) {
        for (int course = 1; course <= 4; ++course) {
            const auto id = db.endlessLib.getEndlessIdFromLeaderboardId(fmt::format("{} Course {}", style, course));
            // An assertion, because id is dereferenced on the next line.
            ASSERT_TRUE(id) << style << course;
            EXPECT_TRUE(db.endlessDayLib.hasDay(id->getCourse().dayId));
        }
    }
}

TEST(Db, EveryNameFitsAPassport) {
    for (const char* file : {"assets/data/NamesM.txt", "assets/data/NamesF.txt"}) {
        for (const std::string& line : StringUtil::splitAndTrim(testDb().res.getText(file), "\n")) {
            // The whole line has to match: a first name of 3 to 9 letters, one space and a surname
            // of 3 to 10, in plain ASCII.
            EXPECT_THAT(line, testing::MatchesRegex("[A-Z][a-z]{2,8} [A-Z][a-z]{2,9}"));
        }
    }
}

TEST(Db, EveryDrawnFaceComposesToAPlausibleHeight) {
    FaceCycler cycler(1);
    // The flag alternates, so each of its two values gets kPieceMax draws. Heights from 1.40 to
    // 2.10 metres pass.
    for (int i = 0; i < 2 * FaceSpec::kPieceMax; ++i) {
        const FaceSpec spec = cycler.getNextFaceSpec(i % 2 == 0);
        EXPECT_NEAR(testDb().faceLib.makeFace(spec, false)->heightInMeters(), 1.75, 0.35) << spec.toString();
    }
}

TEST(AtlasLib, ListsSourcesInFileOrder) {
    const Res res({{"a.png", Image(9, 9).toPng()},
                   {"a.xml", "<a><SubTexture name='z' x='1' y='2' width='3' height='4'/>"
                             "<SubTexture name='b' x='0' y='0' width='1' height='1'/></a>"}});
    const auto atlas = AtlasLib(res).make("a.png", "a.xml");
    // The entry z comes first in the file though b sorts before it, so z must get index 0 and b
    // index 1.
    EXPECT_EQ(atlas->getSourceRect(0), Rect(1, 2, 3, 4));
    EXPECT_THAT(atlas->getSequence("b"), testing::ElementsAre(1));
}

}  // namespace
}  // namespace kestrova
