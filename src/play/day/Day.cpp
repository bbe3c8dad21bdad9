/*
 * Keeps the books of a working day while it is played. Travellers come from the queue at the
 * position given by `numMadeTravelers`, while citations, detentions, confiscations and night
 * events pile up in the day's own fields. What must outlast the day, such as running totals, news
 * and tomorrow's visitors, is written to the story's facts at once. At the end `getSummary`
 * condenses the fields for the night. A snapshot carries the same fields out of the day and back
 * in.
 */
#include "play/day/Day.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include <fmt/format.h>

#include "app/ArrayUtil.h"
#include "app/Failure.h"
#include "data/Db.h"
#include "data/script/TravelerContext.h"
#include "play/StoryState.h"
#include "play/stash/Stash.h"

namespace kestrova {
namespace {

/// The part of a day that changes while it is played. A day and its snapshot name these fields alike.
template <class From, class To>
void copyProgress(const From& from, To& to) {
    // Serves both saving and restoring, so the two can't drift apart. A new field that changes
    // during play must be added here, or a resumed day keeps the value it was built with.
    to.facts = from.facts;
    to.numDetains = from.numDetains;
    to.numProcessedTravelersPaid = from.numProcessedTravelersPaid;
    to.numProcessedTravelersUnpaid = from.numProcessedTravelersUnpaid;
    to.attackResult = from.attackResult;
    to.numMadeTravelers = from.numMadeTravelers;
    to.hadBomber = from.hadBomber;
    to.hadPoisoning = from.hadPoisoning;
    to.bribeMoney = from.bribeMoney;
    to.tokenIds = from.tokenIds;
    to.nightEventIds = from.nightEventIds;
    to.citations = from.citations;
    to.confiscatedPapers = from.confiscatedPapers;
}

bool isStoryDayId(int id) {
    return id >= 1 && id <= Day::kLastStoryDay;
}

}  // namespace

void Day::incStat(std::string_view statId, int delta) {
    storyState().incStat(statId, delta);
}

bool Day::hasRule(std::string_view ruleId) const {
    return std::ranges::any_of(rules, [&](const auto& rule) { return rule.second == ruleId; });
}

bool Day::hasFriendlyGuard() const {
    return friendlyGuard == FriendlyGuard::GUARDING || friendlyGuard == FriendlyGuard::CHAT;
}

bool Day::wantBoothTutorial() const {
    return !endless && id == 1 && run.platformKind == PlatformKind::PHONE;
}

bool Day::firstTravelerIs(std::string_view idPrefix) const {
    return !travelerIds.empty() && travelerIds.front().starts_with(idPrefix);
}

const std::string& Day::getNextTravelerId() const {
    static const std::string kNobody;
    if (travelerIds.empty()) return kNobody;
    // With three ids and five travellers made, the index is held at 2. The empty queue has to be
    // dealt with first, since `clamp` needs an upper bound that is not below the lower one.
    return travelerIds[std::clamp(numMadeTravelers, 0, static_cast<int>(travelerIds.size()) - 1)];
}

bool Day::getNextTravelerIsChattyPrisonGuard() const {
    return getNextTravelerId().starts_with("PRISON_GUARD");
}

bool Day::getFirstTravelerIsSecretPolice() const {
    return firstTravelerIs("SECRET_POLICE");
}

TravelerSpec Day::makeTravelerSpec() {
    if (travelerIds.empty()) throw Failure(fmt::format("No travelers for day: {}", id));
    const TravelerContext context(run.db.travelerLib, run.db.factLib, storyState().facts, facts);
    // The counter moves only after the script has run, because `getNextTravelerId` reads it. If
    // the script throws, the same traveller is still next.
    TravelerSpec spec = context.makeTravelerSpec(travelerRand, getNextTravelerId());
    ++numMadeTravelers;
    return spec;
}

// The filter starts empty; `BoothEnv::makeAdditionalError` adds to it when it looks for a second
// error.
ErrorContext Day::makeErrorContext(const TravelerSpec& spec) const {
    return {spec.initialPaperIds,
            {{"FEATURES", facts.getValueText("Day/Features")},
             {"RULES", facts.getValueText("Day/Rules")},
             {"NATION", spec.varOrEmpty("nation")},
             {"PURPOSE", spec.varOrEmpty("purpose")},
             {"DISTRICT", spec.varOrEmpty("district")},
             {"CONFISCATION", confiscationId.value_or("")},
             {"FILTER", ""}}};
}

void Day::makeTravelerTest(std::vector<std::string> ids) {
    testingTraveler = true;
    travelerIds = std::move(ids);
}

Citation Day::addCitation(std::string message) {
    constexpr int kPenaltyStep = 5;

    // Must be read before the new citation joins the list, as both type and cost depend on how
    // many came before.
    const int earlier = numCitations();
    const CitationType type = earlier == 0   ? CitationType::WARNING
                              : earlier == 1 ? CitationType::LASTWARNING
                                             : CitationType::PENALTY;
    // The third and fourth citations cost 5 each, because `max` lifts 0 to 1 for the third; the
    // fifth costs 10 and the sixth 15.
    const int cost = type == CitationType::PENALTY ? kPenaltyStep * std::max(1, earlier - 2) : 0;
    storyState().facts.incInt("Game/NumCitations");
    return citations.emplace_back(run.db.lang, type, std::move(message), cost);
}

int Day::numPenalties() const {
    return static_cast<int>(std::ranges::count(citations, CitationType::PENALTY, &Citation::type));
}

// Warnings can be summed along with the rest, since they are made with a cost of 0.
int Day::penaltyCost() const {
    int cost = 0;
    for (const Citation& citation : citations) cost += citation.penaltyCost;
    return cost;
}

// The fact and the list grow together. The id has to be copied into the fact before the paper is
// moved away.
void Day::addConfiscatedPaper(ConfiscatedPaper paper) {
    std::vector<std::string> ids = facts.getValueStringArray("Day/Confiscated");
    ids.push_back(paper.id);
    facts.setValueStringArray("Day/Confiscated", ids);
    confiscatedPapers.push_back(std::move(paper));
}

// The view points into `confiscatedPapers`, so it must not be kept while papers are added or the
// list is replaced.
std::string_view Day::findConfiscatedIdForPaperIdWithIndex(std::string_view envelopeIdWithIndex) const {
    // An envelope that was handed back leaves its index to the next one, so the latest record is the true one.
    for (const ConfiscatedPaper& paper : std::views::reverse(confiscatedPapers)) {
        if (paper.envelopePaperIdWithIndex == envelopeIdWithIndex) return paper.id;
    }
    return {};
}

void Day::addDetain() {
    ++numDetains;
    storyState().facts.incInt("Game/NumDetains");
}

void Day::killFriendlyGuard() {
    storyState().facts.setValueText("Game/FriendlyGuardDead", "YES");
}

// Relies on the order of the kinds in the enum. Between two results of the same kind, the first
// one stays.
void Day::setAttackResultWithPriority(AttackResult result) {
    if (result.kind > attackResult.kind) attackResult = result;
}

// On day 4 this writes "Game/Visitor5". A second visitor for the same day replaces the first.
void Day::addTomorrowVisitor(std::string_view travelerId) {
    storyState().facts.setValueText(fmt::format("Game/Visitor{}", id + 1), travelerId);
}

void Day::addTravelerNews(const std::string& newsId) {
    const std::string path = DayNews::getStorageFactPath(id);
    std::vector<std::string> ids = storyState().facts.getValueStringArray(path);
    if (!ArrayUtil::contains(ids, newsId)) ids.push_back(newsId);
    storyState().facts.setValueStringArray(path, ids);
    // Called even when the news was already listed, unlike the listener in `addNightEvent`, which
    // hears of each event once.
    if (whenAddNews) whenAddNews(newsId);
}

void Day::addNightEvent(const std::string& nightEventId) {
    if (ArrayUtil::contains(nightEventIds, nightEventId)) return;
    nightEventIds.push_back(nightEventId);
    if (whenAddNightEvent) whenAddNightEvent(nightEventId);
}

Summary Day::getSummary() const {
    const bool keepEscapePassports = hasFeature(Feature::KEEP_ESCAPE_PASSPORTS);
    // Counted in any case, but reported as 0 unless the day has the feature.
    const auto numEscapePassports = std::ranges::count_if(confiscatedPapers, &ConfiscatedPaper::isEscapePassport);
    return {.id = id,
            .numProcessedTravelersPaid = numProcessedTravelersPaid,
            .numProcessedTravelersUnpaid = numProcessedTravelersUnpaid,
            .numMadeTravelers = numMadeTravelers,
            .numPenalties = numPenalties(),
            .penaltyCost = penaltyCost(),
            .attackResult = attackResult,
            .attack = attack,
            .hadBomber = hadBomber,
            .hadPoisoning = hadPoisoning,
            .bribeMoney = bribeMoney,
            .tokenIds = tokenIds,
            .nightEventIds = nightEventIds,
            .keepEscapePassports = keepEscapePassports,
            .numEscapePassports = keepEscapePassports ? static_cast<int>(numEscapePassports) : 0};
}

bool Day::canStash() const {
    if (endless || !isStoryDayId(id)) return false;
    // When the day opens with such a visit, one traveller made is not enough, and a second must
    // have been called.
    const bool opensWithVisit = getFirstTravelerIsSecretPolice() || friendlyGuard == FriendlyGuard::CHAT || hasBoss;
    return numMadeTravelers >= (opensWithVisit ? 2 : 1);
}

StashedDay Day::makeStash() const {
    StashedDay stash;
    stash.id = id;
    copyProgress(*this, stash);
    return stash;
}

bool Day::restoreFromStash(const StashedDay& stash) {
    // Checked before anything is copied, so a refused snapshot leaves the day untouched and not
    // marked as resumed.
    if (stash.id != id || !isStoryDayId(stash.id)) return false;
    copyProgress(stash, *this);
    resumed_ = true;
    return true;
}

}  // namespace kestrova
