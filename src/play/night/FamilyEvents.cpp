// Which events a night runs, and what each step of the script language means at night.

#include <algorithm>

#include "app/ArrayUtil.h"
#include "app/EnumNames.h"
#include "app/ExpressionTester.h"
#include "app/Failure.h"
#include "app/Num.h"
#include "app/StringUtil.h"
#include "app/Trace.h"
#include "data/loc/Lang.h"
#include "data/script/OpHelper.h"
#include "data/story/DayLib.h"
#include "data/story/NightLib.h"
#include "play/AlltimeStats.h"
#include "play/StoryState.h"
#include "play/night/Family.h"

namespace kestrova {
namespace {

/// What follows the prefix, trimmed; none when the text does not start with it.
std::optional<std::string> after(std::string_view prefix, std::string_view text) {
    if (!text.starts_with(prefix)) return std::nullopt;
    return StringUtil::trim(text.substr(prefix.size()));
}

std::optional<Upgrade> upgradeNamedBy(std::string_view action) {
    constexpr std::string_view kPrefix = "Upgrade-";
    return action.starts_with(kPrefix) ? enumFromName<Upgrade>(action.substr(kPrefix.size())) : std::nullopt;
}

// Any other word gives none, which leaves the choice to Budget: an expense becomes optional and
// switched on, an income forced.
std::optional<MustPay> mustPayNamedBy(std::string_view word) {
    if (word == "MUSTPAY") return MustPay::YES;
    if (word == "YES") return MustPay::OPTIONAL_DEFAULTYES;
    if (word == "NO") return MustPay::OPTIONAL_DEFAULTNO;
    return std::nullopt;
}

}  // namespace

// Messages are appended as the calls are made, so their order is that of the report. The day's,
// the calendar's and the easy mode events come after the passport and profit facts, which their
// conditions may test.
void Family::runNightEvents(bool easyMode) {
    applyAttackEvent();
    if (daySummary_.hadPoisoning) applyEventWithId("POISONING");
    for (const std::string& message : libs_.dayLib.getNightMessages(daySummary_.id)) messages_.push_back(message);
    if (daySummary_.numProcessedTravelersUnpaid > 0 && !hasFlag(FamilyFlag::HAD_UNPAID_TRAVELERS)) {
        applyEventWithId("AFTER_6PM");
    }
    tellOfDeaths();
    tellOfSickness();

    // The members leave out the inspector, hence the 1. With 4 alive the cap is 5, so 4 passports
    // held and 3 brought home are stored as 5.
    const int numTravelling = getNumMembersAlive() + 1;
    numEscapePassports_.set(
        std::min(numTravelling, Num::wrappingAdd(numEscapePassports_.get(), daySummary_.numEscapePassports)));
    facts_.setValueInt("Night/Profit", budget_.profit());

    for (const std::string& eventId : daySummary_.nightEventIds) applyEventWithId(eventId);
    // getEvents returns a list of its own, so these events may schedule others without disturbing
    // the loop. An appointment for today still runs if an earlier step made it, but not if one of
    // these events does.
    for (const NightEvent* event : calendar_.getEvents(daySummary_.id)) applyEvent(*event);
    if (easyMode) applyEventWithId("EASY_MODE");
}

void Family::applyAttackEvent() {
    using enum AttackResult::Kind;
    const AttackResult::Kind result = daySummary_.attackResult.kind;
    // A bomber counts as an attack even when the day names none. An attack without a result is
    // treated like a failure to act, and a hit runs no event here.
    const bool wasAttacked = daySummary_.attack != Attack::NONE || daySummary_.hadBomber;
    if (result == SOLVED) {
        applyEventWithId("ATTACK_SOLVED");
    } else if (result == FAILED_FIREDGUN) {
        applyEventWithId("ATTACK_FIREDGUN");
    } else if (result == FAILED_DIDNOTHING || (result == NONE && wasAttacked)) {
        applyEventWithId("ATTACK_DIDNOTHING");
    }
}

void Family::applyEventWithId(std::string_view eventId) {
    applyEvent(libs_.nightLib.findEvent(eventId));
}

void Family::applyEvent(const NightEvent& event) {
    constexpr int kMaxEventDepth = 64;
    // Tested before counting, so 64 nested events are allowed and the 65th throws. This ends a
    // circle of events that include one another.
    if (eventDepth_ == kMaxEventDepth) throw Failure("Night event includes itself: " + event.id);
    ++eventDepth_;
    applyOps(event.ops);
    --eventDepth_;
}

void Family::applyOps(const OpList& ops) {
    for (const OpPtr& op : ops) applyOp(op);
}

// The step types have meanings of their own at night: a paper id is an appointment, and a button
// id is an action. Steps of types not tested here are ignored.
void Family::applyOp(const OpPtr& op) {
    if (Trace::showVerbose) Trace::verbose("Family", "{}", OpHelper::toString(op));

    if (const auto* say = op->as<Op::Say>()) {
        messages_.push_back(say->speechId);
    } else if (const auto* appointment = op->as<Op::AddPaper>()) {
        schedule(appointment->paperId);
    } else if (const auto* assignment = op->as<Op::SetFact>()) {
        setFact(*assignment);
    } else if (const auto* action = op->as<Op::EnableButton>()) {
        applyAction(action->buttonId);
    } else if (const auto* block = op->as<Op::RunSteps>()) {
        // An unconditional block becomes a budget line, whose branches wait for settlement. A
        // conditional one is tested at once, with the first character of its id cut off to leave
        // the condition.
        if (!block->isConditional()) {
            addCustomLine(*block, op);
        } else if (conditionHolds(block->id.substr(1))) {
            applyOps(block->ops);
        }
    }
}

void Family::schedule(std::string_view appointment) {
    const std::vector<std::string> parts = StringUtil::split(appointment, " ");
    // The text is a number of days from tonight and an event id: on day 4, "2 RENT_RISE" is
    // entered for day 6.
    calendar_.addEvent(Num::wrappingAdd(daySummary_.id, Num::parseInt(parts[0])), parts.size() > 1 ? parts[1] : "");
}

void Family::setFact(const Op::SetFact& step) {
    const bool adds = step.value.starts_with("++");
    if (adds || step.value.starts_with("--")) {
        // With the fact at 10, "++5" gives 15 and "--3" gives 7; a value with a single sign is
        // stored as text. The sum is made in double, as two ints could overflow.
        const double amount = Num::parseInt(step.value.substr(2));
        facts_.setValueInt(step.factPath, Num::toInt(facts_.getValueInt(step.factPath) + (adds ? amount : -amount)));
    } else {
        facts_.setValueText(step.factPath, step.value);
    }
}

bool Family::conditionHolds(std::string_view condition) const {
    return ExpressionTester::testWithGlue(StringUtil::splitQuoted(condition), 0,
                                          [this](const std::string& lhs) { return expandExpressionLhs(lhs); });
}

std::optional<std::string> Family::expandExpressionLhs(std::string_view lhs) const {
    if (!facts_.has(lhs)) return std::nullopt;
    return facts_.getValueText(lhs);
}

void Family::addCustomLine(const Op::RunSteps& step, const OpPtr& op) {
    // An id such as "Gift | -10 | NO" makes an optional expense of 10 named Gift. The block is
    // handed to the line only when it has steps inside, for the line to find its branches in.
    const std::vector<std::string> parts = StringUtil::splitAndTrim(step.id, "|");
    if (parts.size() < 2) throw Failure("Invalid Night budget item: " + step.id);
    budget_.addLine({LineKind::CUSTOM, parts[0]}, parts[0], Num::parseInt(parts[1]),
                    parts.size() > 2 ? mustPayNamedBy(parts[2]) : std::nullopt, step.ops.empty() ? nullptr : op);
}

void Family::applyAction(std::string_view action) {
    if (action == "MakeSonSad") {
        setSonMood(Emotion::SAD);
    } else if (action == "MakeSonHappy") {
        setSonMood(Emotion::HAPPY);
    } else if (action == "AdoptNiece") {
        haveNiece_.set(1);
    } else if (action == "TakeFamilyPassports") {
        haveFamilyPassports_.set(0);
    } else if (action == "RemoveSavings") {
        // Both are cleared, because settlement overwrites the savings fact with the budget's
        // total, and the old amount would come back through the line.
        savings_.set(0);
        budget_.updateLineCost(libs_.lang.text("budget_savings"), 0);
    } else if (const auto upgrade = upgradeNamedBy(action)) {
        storyState_.giveUpgrade(*upgrade);
    } else {
        applyActionWithArgument(action);
    }
}

void Family::applyActionWithArgument(std::string_view action) {
    // Matching is by prefix alone, so a new action whose name begins with one of these words must
    // be tested before it. An unknown action does nothing.
    if (const auto given = after("GivePaper", action)) {
        givePaper(*given);
    } else if (const auto taken = after("TakePaper", action)) {
        takePaper(*taken);
    } else if (const auto endId = after("End", action)) {
        askForEnd(*endId);
    } else if (const auto eventId = after("Include", action)) {
        applyEventWithId(*eventId);
    } else if (const auto achievementId = after("Achievement", action)) {
        alltimeStats_.awardAchievement(*achievementId);
    } else if (const auto numPeople = after("Escape", action)) {
        escape(Num::parseInt(*numPeople));
    }
}

void Family::setSonMood(Emotion mood) {
    FamilyMember& son = *getMember("son");
    if (son.isAlive()) son.moodEmotion = mood;
}

void Family::givePaper(const std::string& paperId) {
    FactAdaptorStringArray tonightsPapers(facts_, "Night/Papers" + std::to_string(daySummary_.id));
    std::vector<std::string> ids = tonightsPapers.get();
    if (!ArrayUtil::contains(ids, paperId)) ids.push_back(paperId);
    tonightsPapers.set(ids);
}

void Family::takePaper(const std::string& paperId) {
    FactAdaptorStringArray stayingPapers(facts_, "Game/StayingPapers");
    std::vector<std::string> ids = stayingPapers.get();
    std::erase(ids, paperId);
    stayingPapers.set(ids);
}

void Family::askForEnd(std::string_view endId) {
    // Later requests are ignored, so the order in which endings are asked for decides.
    if (!wantEndId_) wantEndId_ = endId;
}

}  // namespace kestrova
