#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Geometry.h"
#include "app/Version.h"
#include "app/plat/PlatformKind.h"
#include "data/facts/Citation.h"
#include "data/facts/FactSet.h"
#include "data/paper/DeskItemData.h"
#include "play/day/AttackResult.h"
#include "play/day/ConfiscatedPaper.h"

// The snapshot of an interrupted day. A handheld's system may end the game at any moment; from these records it
// resumes between two travellers, at night, or at an ending. Each is filled and read by the class that it is named for.

namespace kestrova {

struct StashedDay {
    int id = 0;
    FactSet facts;
    int numDetains = 0;
    int numProcessedTravelersPaid = 0;
    int numProcessedTravelersUnpaid = 0;
    AttackResult attackResult;
    int numMadeTravelers = 0;
    bool hadBomber = false;
    bool hadPoisoning = false;
    int bribeMoney = 0;
    std::vector<std::string> tokenIds;
    std::vector<std::string> nightEventIds;
    std::vector<Citation> citations;
    std::vector<ConfiscatedPaper> confiscatedPapers;
};

struct StashedBoothEnv {
    /// The facts of the papers that stay, without the transcript's.
    FactSet facts;
    /// The papers that are in the booth and outlast a traveller, each id with its copy index, the latest first.
    std::vector<std::string> dayPaperIds;
};

struct StashedBoothEngine {
    int numTravelers = 0;
    StashedBoothEnv env;
};

struct StashedBoothPaperState {
    /// The id of the paper's definition.
    std::string id;
    Point pos;
    int page = 0;
    double outerImageAngle = 0;
    DeskItemState state = DeskItemState::NONE;
    std::optional<DeskItemPlacement> placement;
};

struct StashedBooth {
    /// A resumed day gets this many seconds back.
    static constexpr double kGraceTime = 2;

    StashedBoothEngine engine;
    /// Newest paper first.
    std::vector<StashedBoothPaperState> paperStates;
    bool shutterOpen = false;
    bool criminalPosterPinned = false;
    double time = 0;
};

struct StashedBorder {
    double borderPan = 0;
};

struct StashedDayScreen {
    StashedBooth booth;
    StashedBorder border;
};

enum class StashedGameScreen { DAY, NIGHT, END };

struct StashedGame {
    static constexpr int kStashVersion = 7;

    StashedGame() = default;
    StashedGame(PlatformKind platformKind, StashedGameScreen screen)
        : stashVersion(kStashVersion), gameVersion(Version::str), screen(screen), platformKind(platformKind) {}

    /// Whether it is of this version and holds what its screen needs.
    bool isValid() const;
    /// A short name for trace lines, such as "day-12-3".
    std::string getSoakId() const;

    std::optional<std::string> toText() const;
    /// Throws when the text is not a snapshot.
    static StashedGame fromText(std::string_view text);

    int stashVersion = 0;
    std::string gameVersion;
    StashedGameScreen screen = StashedGameScreen::DAY;
    PlatformKind platformKind = PlatformKind::DESKTOP;
    std::optional<StashedDay> day;
    std::optional<FactSet> storyStateFacts;
    std::optional<StashedDayScreen> dayScreen;
    std::optional<std::string> endId;
};

}  // namespace kestrova
