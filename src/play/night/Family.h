#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/facts/FactAdaptors.h"
#include "data/people/Gender.h"
#include "data/script/Op.h"
#include "play/day/Summary.h"
#include "play/night/Budget.h"
#include "play/night/Calendar.h"
#include "play/night/FamilyMember.h"

namespace kestrova {

class AlltimeStats;
class DayLib;
class Db;
class Lang;
class NightLib;
class StoryState;
struct NightEvent;

/// The bits of the story fact "Night/Flags".
enum class FamilyFlag { HAD_UNPAID_TRAVELERS = 1 };

/// The inspector's household for the length of one night. Making it loads the members, draws up the budget and runs the
/// night's events; `applyBudget` settles the night. From one night to the next, everything is carried by the story's
/// "Night/" facts. It needs no entity, and must not outlive the story or the libraries that it is given.
class Family {
public:
    /// The parts of the game database that a night reads. A `Db` converts to it.
    struct Libs {
        Libs(const Db& db);
        Libs(const Lang& lang, const NightLib& nightLib, const DayLib& dayLib)
            : lang(lang), nightLib(nightLib), dayLib(dayLib) {}

        const Lang& lang;
        const NightLib& nightLib;
        const DayLib& dayLib;
    };

    /// What the load screen tells of a saved story.
    struct StorySummary {
        std::string apartment;
        int numFamily = 0;
        int savings = 0;
        int numTokens = 0;
    };

    using MemberList = std::vector<const FamilyMember*>;

    /// Throws when an event is missing or faulty.
    Family(Libs libs, AlltimeStats& alltimeStats, StoryState& storyState, Summary daySummary, bool easyMode);

    static StorySummary getSummary(const FactSet& storyFacts);
    static Gender getSpeechGender(const FamilyMember& member) { return member.male ? Gender::MALE : Gender::FEMALE; }

    /// The text whose id is the prefix and the number of members, filled with their names and genders. Empty when the
    /// language has no such text.
    static std::string buildMessage(const Lang& lang, std::string_view textIdPrefix, const MemberList& members);

    /// The dead too: wife, son, mother-in-law, uncle, and the niece once she is adopted.
    const std::vector<FamilyMember>& members() const { return members_; }

    /// Null when there is no such member.
    FamilyMember* getMember(std::string_view id);

    int getNumMembersAlive() const;
    bool getEveryoneIsDead() const { return getNumMembersAlive() == 0; }
    void adjustAllStats(FamilyMember::StatId statId, int delta);

    Budget& budget() { return budget_; }
    const Budget& budget() const { return budget_; }
    const Summary& daySummary() const { return daySummary_; }

    /// What the report tells, from the top down.
    const std::vector<std::string>& messages() const { return messages_; }

    /// The ending that the night has asked for. Final only after `applyBudget`.
    const std::optional<std::string>& wantEndId() const { return wantEndId_; }

    std::string apartmentClass() const { return apartmentClass_.get(); }
    bool haveFamilyPassports() const { return haveFamilyPassports_.get() == 1; }
    int numEscapePassports() const { return numEscapePassports_.get(); }

    /// Those of earlier days; today's join them at settlement.
    std::vector<std::string> tokenIds() const { return tokenIds_.get(); }

    /// Sleeps: pays the lines that are switched on, lets the members bear the rest, and writes everything back to the
    /// story. Call it once.
    void applyBudget();

    /// Throws when there is no such event, or when events include one another without end.
    void applyEventWithId(std::string_view eventId);
    void applyEvent(const NightEvent& event);
    void applyOp(const OpPtr& op);

    /// The left side of a night's condition names a story fact.
    std::optional<std::string> expandExpressionLhs(std::string_view lhs) const;

    std::string toString() const;
    int debugGetSavings() const { return savings_.get(); }
    void debugMakeEveryoneSick();

private:
    // Family.cpp
    void loadMembers();
    void storeMembers();
    void addStandardLines();
    std::string medicineLineName(const FamilyMember& member) const;
    bool hasFlag(FamilyFlag flag) const;
    void keepTodaysTokens();
    void provideForMembers();
    void runYesNoSteps();

    // FamilyEvents.cpp
    void runNightEvents(bool easyMode);
    void applyAttackEvent();
    void applyOps(const OpList& ops);
    void schedule(std::string_view appointment);
    void setFact(const Op::SetFact& step);
    bool conditionHolds(std::string_view condition) const;
    void addCustomLine(const Op::RunSteps& step, const OpPtr& op);
    void applyAction(std::string_view action);
    void applyActionWithArgument(std::string_view action);
    void setSonMood(Emotion mood);
    void givePaper(const std::string& paperId);
    void takePaper(const std::string& paperId);
    void askForEnd(std::string_view endId);

    // FamilyMessages.cpp
    void tellOfDeaths();
    void tellOfSickness();
    void escape(int numPeople);

    Libs libs_;
    AlltimeStats& alltimeStats_;
    StoryState& storyState_;
    FactSet& facts_;
    Summary daySummary_;

    FactAdaptorInt savings_;
    FactAdaptorInt rent_;
    FactAdaptorInt heat_;
    FactAdaptorInt flags_;
    FactAdaptorInt numEscapePassports_;
    FactAdaptorInt haveFamilyPassports_;
    FactAdaptorInt haveNiece_;
    FactAdaptorStringArray tokenIds_;
    FactAdaptorString apartmentClass_;
    FactAdaptorString calendarAdaptor_;

    Calendar calendar_;
    Budget budget_;
    std::vector<FamilyMember> members_;
    std::vector<std::string> messages_;
    std::optional<std::string> wantEndId_;
    int eventDepth_ = 0;
};

}  // namespace kestrova
