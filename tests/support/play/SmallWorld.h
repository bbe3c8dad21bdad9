#pragma once

#include <map>
#include <string>

#include "data/Db.h"
#include "data/Res.h"
#include "support/play/DayFixture.h"

namespace kestrova {

/// A database whose rules are a handful of lines that do not change with the story: four nations, a passport, a permit
/// and the papers that the engine asks for by name. Faces, fonts, seals and texts are the game's own.
class SmallWorld {
public:
    struct Setup {
        /// Travelers.txt.
        std::string travelers = "A\n\t+ Passport\n";
        /// Cells that both day tables have in every one of their three columns, besides a FILL of "A", one rule and
        /// durations of 5 and 8 minutes. A key of "ROW:2" sets that column alone.
        std::map<std::string, std::string> cells;
        /// More errors, speeches and paper definitions. A later paper replaces an earlier one.
        std::string errors;
        std::string speeches;
        std::string facts;
        std::string papers;
        /// Whole files under assets/data/.
        std::map<std::string, std::string> files;
        PlatformKind kind = PlatformKind::DESKTOP;
    };

    explicit SmallWorld(const Setup& setup);

    const Res res;
    const Db db;
    TestStory story;
};

/// The booth on the first day of a small world.
struct SmallBooth : SmallWorld {
    explicit SmallBooth(const Setup& setup) : SmallWorld(setup) {}

    Day day{story.dayRun, 1};
    TestBooth booth{story, day};
    BoothEngine& engine = booth.engine;
    BoothEnv& env = booth.env;
};

}  // namespace kestrova
