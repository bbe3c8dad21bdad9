/*
 * Builds a night from the story's facts and the day's summary, and later writes the outcome back.
 * The constructor loads the members, draws up the standard budget lines and then runs the events,
 * which may add lines, messages or an ending. applyBudget then reads which lines are switched on,
 * changes the members' counters, runs the chosen branches and stores the result. Payments are
 * matched to their effects by the shown line names.
 */
#include "play/night/Family.h"

#include <algorithm>
#include <utility>

#include "app/ArrayUtil.h"
#include "app/Flags.h"
#include "data/Db.h"
#include "play/StoryState.h"

namespace kestrova {
namespace {

using StatId = FamilyMember::StatId;

constexpr int kFirstSavings = 30;
constexpr int kFirstRent = -20;
constexpr int kFirstHeat = -10;
constexpr int kFirstNumMembers = 4;
constexpr const char* kFirstApartment = "C8";

constexpr int kPayPerTraveler = 5;
constexpr int kFoodPerMember = -5;
constexpr int kMedicineCost = -5;

std::string attackResultName(AttackResult result) {
    // Only the three hits carry the weapon: a guard hit with tranq set gives "HIT_GUARD_TRANQ",
    // while a solved attack is plain "SOLVED".
    const std::string weapon = result.tranq ? "_TRANQ" : "_RIFLE";
    switch (result.kind) {
        case AttackResult::Kind::NONE: break;
        case AttackResult::Kind::FAILED_DIDNOTHING: return "FAILED_DIDNOTHING";
        case AttackResult::Kind::FAILED_FIREDGUN: return "FAILED_FIREDGUN";
        case AttackResult::Kind::SOLVED: return "SOLVED";
        case AttackResult::Kind::HIT_INNOCENT: return "HIT_INNOCENT" + weapon;
        case AttackResult::Kind::HIT_GUARD: return "HIT_GUARD" + weapon;
        case AttackResult::Kind::HIT_TARGET: return "HIT_TARGET" + weapon;
    }
    return "NONE";
}

}  // namespace

Family::Libs::Libs(const Db& db) : Libs(db.lang, db.nightLib, db.dayLib) {}

Family::Family(Libs libs, AlltimeStats& alltimeStats, StoryState& storyState, Summary daySummary, bool easyMode)
    : libs_(libs),
      alltimeStats_(alltimeStats),
      storyState_(storyState),
      facts_(storyState.facts),
      daySummary_(std::move(daySummary)),
      savings_(facts_, "Night/Savings", kFirstSavings),
      rent_(facts_, "Night/Rent", kFirstRent),
      heat_(facts_, "Night/Heat", kFirstHeat),
      flags_(facts_, "Night/Flags", 0),
      numEscapePassports_(facts_, "Night/NumEscapePassports", 0),
      haveFamilyPassports_(facts_, "Night/HaveFamilyPassports", 1),
      haveNiece_(facts_, "Night/HaveNiece", 0),
      tokenIds_(facts_, "Night/TokenIds"),
      apartmentClass_(facts_, "Night/Apartment", kFirstApartment),
      calendarAdaptor_(facts_, "Night/Calendar", ""),
      calendar_(Calendar::fromString(libs.nightLib, calendarAdaptor_.get())),
      budget_(libs.lang) {
    // The members come first, because the food line counts the living and the medicine lines need
    // to know the sick.
    loadMembers();
    // Stored before the events run, so that their conditions can test it.
    facts_.setValueText("Night/AttackResult", attackResultName(daySummary_.attackResult));
    addStandardLines();
    runNightEvents(easyMode);
}

Family::StorySummary Family::getSummary(const FactSet& storyFacts) {
    // Uses the same defaults as the constructor's adaptors, so a story without these facts shows
    // apartment C8, 4 members and savings of 30.
    return {.apartment = storyFacts.getValueText("Night/Apartment", kFirstApartment),
            .numFamily = storyFacts.getValueInt("Night/FamilyAlive", kFirstNumMembers),
            .savings = storyFacts.getValueInt("Night/Savings", kFirstSavings),
            .numTokens = static_cast<int>(storyFacts.getValueStringArray("Night/TokenIds").size())};
}

FamilyMember* Family::getMember(std::string_view id) {
    const auto found = std::ranges::find(members_, id, &FamilyMember::id);
    return found == members_.end() ? nullptr : &*found;
}

int Family::getNumMembersAlive() const {
    return static_cast<int>(std::ranges::count_if(members_, &FamilyMember::isAlive));
}

void Family::adjustAllStats(StatId statId, int delta) {
    for (FamilyMember& member : members_) member.adjustStat(statId, delta);
}

void Family::loadMembers() {
    const auto add = [this](const std::string& id, Gender gender, FamilyMember::Constitution constitution) {
        members_.emplace_back(libs_.lang, id, gender == Gender::MALE, constitution)
            .fromString(facts_.viewValueText("Night/" + id));
    };
    add("wife", Gender::FEMALE, {.sickMax = 5, .hungryMax = 2, .coldMax = 3});
    // With a hunger limit of 1, a single night without food takes the son from 0 to 1, and the
    // same settlement then adds a point of sickness.
    add("son", Gender::MALE, {.sickMax = 4, .hungryMax = 1, .coldMax = 3});
    add("mil", Gender::FEMALE, {.sickMax = 4, .hungryMax = 2, .coldMax = 4});
    add("uncle", Gender::MALE, {.sickMax = 3, .hungryMax = 3, .coldMax = 3});
    // An event that adopts her runs after this, so she joins the members when the next night is
    // loaded.
    if (haveNiece_.get() != 0) add("niece", Gender::FEMALE, {.sickMax = 4, .hungryMax = 2, .coldMax = 3});
}

void Family::storeMembers() {
    for (const FamilyMember& member : members_) facts_.setValueText("Night/" + member.id, member.toString());
}

void Family::addStandardLines() {
    const Lang& lang = libs_.lang;
    const Summary& day = daySummary_;

    budget_.addLine(LineKind::SAVINGS, lang.text("budget_savings"), savings_.get());
    budget_.addLine(LineKind::SALARY, lang.repl("budget_salary").get(day.numProcessedTravelersPaid),
                    kPayPerTraveler * day.numProcessedTravelersPaid);
    if (day.numPenalties != 0) {
        budget_.addLine(LineKind::PENALTIES, lang.repl("budget_penalties").get(day.numPenalties), -day.penaltyCost,
                        MustPay::YES);
    }
    if (day.bribeMoney != 0) budget_.addLine(LineKind::BRIBES, lang.text("budget_bribes"), day.bribeMoney);
    budget_.addLine(LineKind::RENT, lang.text("budget_rent"), rent_.get(), MustPay::YES);
    // Passed without a MustPay, so the player may switch it off. With 4 members alive it costs 4 *
    // -5 = -20.
    budget_.addLine(LineKind::FOOD, lang.text("budget_food"), kFoodPerMember * getNumMembersAlive());
    budget_.addLine(LineKind::HEAT, lang.text("budget_heat"), heat_.get());
    for (const FamilyMember& member : members_) {
        if (member.isAlive() && member.isSick()) {
            budget_.addLine({LineKind::MEDICINE, member.id}, medicineLineName(member), kMedicineCost);
        }
    }
}

// Used both to make the line and to look it up at settlement, so that the two names cannot differ.
std::string Family::medicineLineName(const FamilyMember& member) const {
    return libs_.lang.repl("budget_medicine").get(member.budgetName);
}

bool Family::hasFlag(FamilyFlag flag) const {
    return Flags<FamilyFlag>(flags_.get()).has(flag);
}

void Family::applyBudget() {
    keepTodaysTokens();
    if (daySummary_.numProcessedTravelersUnpaid > 0) {
        // The constructor's events have already tested this flag, so it holds back AFTER_6PM only
        // from the next night on.
        flags_.set(Flags<FamilyFlag>(flags_.get()).set(FamilyFlag::HAD_UNPAID_TRAVELERS).value());
    }
    // Set before the branches run, so that a branch which empties the savings has the last word.
    savings_.set(budget_.total());
    provideForMembers();
    runYesNoSteps();
    // Must follow the payments, as it sickens by the new counters. An unfed son at sickness 3 of 4
    // goes to 2 by medicine and back to 3 by hunger; without medicine he reaches 4 and dies.
    for (FamilyMember& member : members_) member.updateSickness();

    // Stored after the branches, so that the appointments they made are kept.
    calendarAdaptor_.set(calendar_.toString());
    facts_.setValueInt("Night/FamilyAlive", getNumMembersAlive());
    storeMembers();

    // The first ending asked for is kept, so one from the night's events or from FINAL goes before
    // debt, and debt goes before a dead family.
    if (daySummary_.id == libs_.dayLib.getNumDays()) applyEventWithId("FINAL");
    if (budget_.total() < 0) askForEnd("in-debt");
    if (getEveryoneIsDead()) askForEnd("family-dead");
}

void Family::keepTodaysTokens() {
    std::vector<std::string> ids = tokenIds_.get();
    for (const std::string& id : daySummary_.tokenIds) {
        // Ids already held are skipped, so a token brought home twice counts once in the story's
        // summary.
        if (!ArrayUtil::contains(ids, id)) ids.push_back(id);
    }
    tokenIds_.set(ids);
}

void Family::provideForMembers() {
    adjustAllStats(StatId::cold, budget_.willPay(libs_.lang.text("budget_heat")) ? -1 : 1);
    adjustAllStats(StatId::hungry, budget_.willPay(libs_.lang.text("budget_food")) ? -1 : 1);
    for (FamilyMember& member : members_) {
        if (budget_.willPay(medicineLineName(member))) member.adjustStat(StatId::sick, -1);
    }
}

void Family::runYesNoSteps() {
    // A copy, because a step may add a line, which reorders the rest.
    const auto lines = budget_.lines();
    for (const auto& line : lines) applyOps(line->branch(line->enabled));
}

std::string Family::toString() const {
    std::string text;
    for (const FamilyMember& member : members_) text += member.getDescription() + "\n";
    return text;
}

void Family::debugMakeEveryoneSick() {
    for (FamilyMember& member : members_) {
        member.sick.inc();
        if (member.id == "son" || member.id == "wife") member.cold.inc();
        if (member.id != "mil") member.hungry.inc();
    }
    storeMembers();
}

}  // namespace kestrova
