#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Maps.h"
#include "app/Rand.h"
#include "data/facts/Citation.h"
#include "data/facts/FactSet.h"
#include "play/day/AttackResult.h"
#include "play/day/ConfiscatedPaper.h"
#include "play/day/Criminal.h"
#include "play/day/DayNews.h"
#include "play/day/DayRun.h"
#include "play/day/Feature.h"
#include "play/day/Summary.h"

namespace kestrova {

class Col;
class DayLib;
class Endless;
struct ErrorContext;
struct StashedDay;
struct TravelerSpec;

/// The guard who is on good terms with the inspector: absent, at his post, come for a talk, or killed.
enum class FriendlyGuard { NONE, GUARDING, CHAT, DEAD };

/// One working day, shared by the newspaper, the booth, the border and the night. It is built from its column of the
/// day table and the story so far, and gathers everything that the night has to settle.
class Day {
public:
    static constexpr int kLastStoryDay = 31;

    /// With an endless run the day comes from the endless table. Throws on a faulty column.
    Day(const DayRun& run, int id, std::shared_ptr<Endless> endless = nullptr);
    Day(const Day&) = delete;
    Day& operator=(const Day&) = delete;

    /// As a day number of `GregorianDate`.
    static double dayIdToDate(int dayId, bool endless = false);

    StoryState& storyState() const { return *run.storyState; }
    void incStat(std::string_view statId, int delta = 1);

    bool hasFeature(Feature feature) const { return (featureFlags >> static_cast<int>(feature) & 1) != 0; }
    bool hasGuard(int index) const { return (guardFlags >> index & 1) != 0; }
    bool hasRule(std::string_view ruleId) const;
    bool hasFriendlyGuard() const;
    bool wantBoothTutorial() const;

    /// Once the queue is used up its last id repeats. Empty when the day has no travellers at all.
    const std::string& getNextTravelerId() const;
    bool getNextTravelerIsChattyPrisonGuard() const;
    bool getFirstTravelerIsSecretPolice() const;
    /// Runs the next traveller's script, and moves the queue on.
    TravelerSpec makeTravelerSpec();
    ErrorContext makeErrorContext(const TravelerSpec& spec) const;
    /// For developers: the queue becomes exactly these scripts.
    void makeTravelerTest(std::vector<std::string> ids);

    /// Two warnings, then penalties that grow from the fifth citation on.
    Citation addCitation(std::string message);
    int numCitations() const { return static_cast<int>(citations.size()); }
    int numPenalties() const;
    int penaltyCost() const;

    void addConfiscatedPaper(ConfiscatedPaper paper);
    /// The id of the paper that lies in that envelope; empty when the paper is no such envelope.
    std::string_view findConfiscatedIdForPaperIdWithIndex(std::string_view envelopeIdWithIndex) const;

    void addDetain();
    /// The story remembers it; `friendlyGuard` keeps its value for today.
    void killFriendlyGuard();
    /// A result only ever gives way to one of a later kind.
    void setAttackResultWithPriority(AttackResult result);
    void addTomorrowVisitor(std::string_view travelerId);
    /// For tomorrow's paper.
    void addTravelerNews(const std::string& newsId);
    void addNightEvent(const std::string& nightEventId);

    Summary getSummary() const;

    /// Whether the day has come far enough to be resumed from a snapshot. An endless day never has.
    bool canStash() const;
    StashedDay makeStash() const;
    /// False, changing nothing, for the snapshot of another day.
    bool restoreFromStash(const StashedDay& stash);
    /// Whether it was restored from a snapshot, whose takings already count the papers on the desk.
    bool resumed() const { return resumed_; }

    const DayRun& run;
    const int id;
    /// Null on a story day.
    const std::shared_ptr<Endless> endless;
    const double date;
    const int seed;
    Rand newsRand;
    Rand borderRand;
    Rand nightRand;
    Rand travelerRand;
    DayNews news;

    // The day's settings, from the table.
    std::vector<std::string> travelerIds;
    /// So many travellers come before the clock may end the day.
    int minTravelers = 0;
    double durationInMinutes = 0;
    int waitingLineLength = 0;
    /// A bit for each `Feature`.
    int featureFlags = 0;
    bool isFirstSnipingDay = false;
    std::optional<std::string> confiscationId;
    Attack attack = Attack::NONE;
    /// Bit i is set when guard i, from 0 to 4, stands at the border.
    int guardFlags = 0;
    bool hasLeftJailors = false;
    bool hasBoss = false;
    FriendlyGuard friendlyGuard = FriendlyGuard::NONE;
    /// The texts of the bulletin's notice pages.
    std::vector<std::string> bulletin;
    std::vector<std::string> extraBulletinPageIds;
    /// From "Rule0", "Rule1"... to the day's rule ids.
    StringMap rules;
    std::optional<std::string> openRulebookPage;
    /// Always three.
    std::vector<Criminal> criminals;
    /// Papers that lie on the desk in the morning.
    std::vector<std::string> extraPaperIds;
    bool testingTraveler = false;

    // What has happened so far.
    /// The facts whose paths begin "Day/".
    FactSet facts;
    int numMadeTravelers = 0;
    int numProcessedTravelersPaid = 0;
    int numProcessedTravelersUnpaid = 0;
    int numDetains = 0;
    std::vector<Citation> citations;
    std::vector<ConfiscatedPaper> confiscatedPapers;
    AttackResult attackResult;
    bool hadBomber = false;
    bool hadPoisoning = false;
    int bribeMoney = 0;
    std::vector<std::string> tokenIds;
    std::vector<std::string> nightEventIds;

    std::function<void(const std::string& newsId)> whenAddNews;
    std::function<void(const std::string& nightEventId)> whenAddNightEvent;

private:
    bool firstTravelerIs(std::string_view idPrefix) const;

    void readQueue(const Col& col);
    void readFeatures(const DayLib& table);
    void readConfiscation(const Col& col);
    void readBorder(const Col& col);
    void readRules(const DayLib& table);
    void readDuration(const DayLib& table, const Col& col);
    void readBulletin(const Col& col);
    void readBulletinPages(const Col& col);
    void makeCriminals(const Col& col);
    void readExtraPapers(const Col& col);

    bool resumed_ = false;
};

}  // namespace kestrova
