/*
 * Keeps the papers in the booth, the facts written on them and the list of facts that are false.
 * The constructor lays out the day's opening papers, and later arrivals take the same path through
 * placePaper, which records a paper and fills in its facts. Facts are read and set by path, and
 * the start of the path decides whether they belong to the day, the story or the booth. A false
 * fact gets a wrong value and an entry in invalidFacts_, which the lookups for discrepancies and
 * missing papers use. Restoring a stash corrects a freshly built environment, so the constructor
 * must have run first.
 */
#include "play/day/BoothEnv.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <fmt/format.h>

#include "app/ArrayUtil.h"
#include "app/Num.h"
#include "app/StringUtil.h"
#include "app/Trace.h"
#include "data/Db.h"
#include "play/AlltimeStats.h"
#include "play/StoryState.h"
#include "play/day/Day.h"
#include "play/day/FactValueMaker.h"
#include "play/day/Traveler.h"
#include "play/stash/Stash.h"

namespace kestrova {
namespace {

// The cast gives a negative number, and the sum with the day's seed is taken with wrapping because
// a plain int addition could overflow. The same seed leads to the same random sequence.
constexpr int kSeedOffset = static_cast<int>(0x80001000u);
// Lies among the story's facts, so that saveStayingPaperIds can leave the list there for the
// constructor of a later environment.
constexpr std::string_view kStayingPapersPath = "Game/StayingPapers";

/// A slip in the rule book that explains an upgrade.
struct UpgradeSlip {
    UpgradeSet set;
    Upgrade upgrade;
    std::string_view path;
    std::string_view image;
};

// The paths repeat between the sets, as with Rules/Upgrade0, but within one set they differ. Since
// addRulebook takes the rows of a single set, no row overwrites another, and a new row must keep
// to this.
constexpr UpgradeSlip kUpgradeSlips[] = {
    {UpgradeSet::FOR_TABLET, Upgrade::BOOTH_MULTITOUCH, "Rules/Upgrade0", "RulesUpgrade4.png"},
    {UpgradeSet::FOR_TABLET, Upgrade::RULEBOOK_TABS, "Rules/Upgrade1", "RulesUpgrade2.png"},
    {UpgradeSet::FOR_DESKTOP, Upgrade::INSPECT_HOTKEY, "Rules/Upgrade0", "RulesUpgrade0.png"},
    {UpgradeSet::FOR_DESKTOP, Upgrade::STAMPBAR_HOTKEY, "Rules/Upgrade1", "RulesUpgrade1.png"},
    {UpgradeSet::FOR_DESKTOP, Upgrade::RULEBOOK_TABS, "Rules/Upgrade2", "RulesUpgrade2.png"},
    {UpgradeSet::FOR_DESKTOP, Upgrade::INSPECT_DOUBLECLICK, "Rules/Upgrade3", "RulesUpgrade3.png"},
    {UpgradeSet::FOR_PHONE, Upgrade::RULEBOOK_TABS, "Rules/Upgrade0", "RulesUpgrade2.png"},
};

}  // namespace

BoothEnv::BoothEnv(const BoothEnvRun& run, Day& day)
    : run(run), day(day), rand(Num::wrappingAdd(day.seed, kSeedOffset)), errorMaker_(rand, run.db.errorLib) {
    addRulebook();
    addOpeningPaper("Transcript");
    addBulletinForDay();
    for (const std::string& id : day.extraPaperIds) addOpeningPaper(id);
    for (const std::string& id : run.storyState->facts.getValueStringArray(kStayingPapersPath)) addOpeningPaper(id);
}

double BoothEnv::nowDate() const {
    return day.date;
}

const FactLib& BoothEnv::factLib() const {
    return run.db.factLib;
}

void BoothEnv::addRulebook() {
    // The paper comes first, because laying it out merges its own facts into the set and could
    // cover the values written below.
    addOpeningPaper("Rules");
    if (day.confiscationId) {
        facts.setValueText("Rules/Confiscation", factLib().getConfiscationRuleDesc(*day.confiscationId).value_or(""));
    }
    facts.setValueText("Rules/PageMask",
                       factLib().getRulebookPageMask(day.facts.viewValueText("Day/Rules"), day.confiscationId));
    if (day.openRulebookPage) facts.setValueText("Rules/OpenToPage", *day.openRulebookPage);

    const StoryState& story = *run.storyState;
    for (const UpgradeSlip& slip : kUpgradeSlips) {
        if (slip.set == story.upgradeSet() && story.hasUpgrade(slip.upgrade)) facts.setValueText(slip.path, slip.image);
    }
}

void BoothEnv::addBulletinForDay() {
    constexpr std::string_view kPagesNoteMark = "[PAGESNOTE]";

    addOpeningPaper("Bulletin");
    std::vector<std::string> pageIds;
    for (size_t i = 0; i < day.bulletin.size(); ++i) {
        const std::string& notice = day.bulletin[i];
        // The mark is a signal and not text for the reader: it turns on the picture of the note
        // and is cut from the notice.
        if (StringUtil::contains(notice, kPagesNoteMark))
            facts.setValueText("Bulletin/PagesNote", "BulletinPagesNote.png");
        facts.setValueText(fmt::format("Bulletin/Notice{}", i), StringUtil::replace(notice, kPagesNoteMark, ""));
        pageIds.push_back(fmt::format("notice{}", i));
    }
    // The emblem goes with the last notice, so three notices put it at index 2.
    facts.setValueText(fmt::format("Bulletin/Emblem{}", std::ssize(day.bulletin) - 1), "BulletinEmblem");
    pageIds.insert(pageIds.end(), day.extraBulletinPageIds.begin(), day.extraBulletinPageIds.end());

    if (!day.endless && !day.news.articles.empty()) {
        pageIds.push_back("news");
        for (const NewsArticle& article : day.news.articles) {
            // An article that has a text for the bulletin must also have a fact id, because the id
            // is dereferenced without a test.
            if (const auto& text = article.textForBulletin()) facts.setValueText("Bulletin/" + *article.factId, *text);
        }
    }

    // The numbers wait until the list is complete, since each label carries the total. Two notices
    // and the news give 1/3, 2/3 and 3/3.
    for (size_t i = 0; i < pageIds.size(); ++i) {
        facts.setValueText("Bulletin/PageNumber" + StringUtil::toPronounCase(pageIds[i]),
                           fmt::format("{}/{}", i + 1, pageIds.size()));
    }
    facts.setValueStringArray("Bulletin/PageMask", pageIds, "-");
}

StashedBoothEnv BoothEnv::makeStash() const {
    StashedBoothEnv stash;
    stash.facts = getPersistingFacts();
    // The papers kept for the story are listed too, as the day's own papers may lay one out again after it went.
    for (const auto& [idWithIndex, info] : paperInfos_) {
        // Each id goes in at the front, so the list runs in the opposite order to paperInfos_.
        if (factLib().getPaperPersists(info.id)) stash.dayPaperIds.insert(stash.dayPaperIds.begin(), idWithIndex);
    }
    return stash;
}

bool BoothEnv::restoreFromStash(const StashedBoothEnv& stash) {
    // The fresh environment lays out again what was handed out or left behind before the snapshot.
    for (auto paper = paperInfos_.begin(); paper != paperInfos_.end();) {
        // Erasing returns the following element, so the loop must not step on by itself after a
        // removal.
        paper = ArrayUtil::contains(stash.dayPaperIds, paper->first) ? std::next(paper) : paperInfos_.erase(paper);
    }
    // The day's snapshot holds the money and tokens already. A copy keeps its index, because its facts go by it and
    // a lower one may have gone.
    for (const std::string& idWithIndex : stash.dayPaperIds) {
        if (paperInfos_.contains(idWithIndex)) continue;
        const IdAndIndex paper = PaperDef::getIdAndIndex(idWithIndex);
        placePaper(paper.id, paper.index);
    }
    // The facts are replaced last, as laying out papers above generates new ones that must give
    // way to those of the snapshot.
    facts = stash.facts;
    return true;
}

FactSet BoothEnv::getPersistingFacts() const {
    FactSet kept;
    for (const auto& [path, value] : facts) {
        // The index is stripped first, so the facts of every copy follow the rule for the plain
        // paper id. The transcript is left out even if its paper persists.
        const std::string paperId = PaperDef::getIdAndIndex(Fact::getPaperId(path)).id;
        if (paperId != "Transcript" && factLib().getPaperPersists(paperId)) kept.set(path, value);
    }
    return kept;
}

// For papers that arrive during the day, which bring their money, achievement and token with them
// each time.
void BoothEnv::addPaper(const std::string& paperId) {
    creditPaper(paperId);
    placePaper(paperId, getNextMultiPaperIndex(paperId));
}

void BoothEnv::addOpeningPaper(const std::string& paperId) {
    // On a resumed day these papers have been credited before, and doing it again would pay their
    // money and tokens twice.
    if (!day.resumed()) creditPaper(paperId);
    placePaper(paperId, getNextMultiPaperIndex(paperId));
}

void BoothEnv::creditPaper(const std::string& paperId) {
    constexpr std::string_view kTokenPrefix = "Token";

    day.bribeMoney += factLib().getPaperMoney(paperId);
    if (const auto achievement = factLib().getPaperAchievementId(paperId))
        run.alltimeStats.awardAchievement(*achievement);
    // A paper called TokenFoo adds the token "Foo".
    if (paperId.starts_with(kTokenPrefix)) day.tokenIds.push_back(paperId.substr(kTokenPrefix.size()));
}

void BoothEnv::placePaper(const std::string& paperId, int multiPaperIndex) {
    // The plain id is noted once and stays when the paper is removed, which lets hadPaper answer
    // for papers that are gone.
    if (!ArrayUtil::contains(hadPaperIds_, paperId)) hadPaperIds_.push_back(paperId);

    // Copies of a multi paper each get a record but no facts from here. A single paper that is
    // already present is left alone, so its facts and expiration date are not made anew.
    if (factLib().isMultiPaper(paperId)) {
        addPaperInfo(paperId, multiPaperIndex);
    } else if (!paperInfos_.contains(paperId)) {
        // The record must come before the facts, because makeFactValue reads the expiration date
        // from it.
        addPaperInfo(paperId, 0);
        addPaperFacts(paperId);
    }

    // Some papers settle a doubt by turning up. Just the paths noted as confusing are put right,
    // and other false facts stay false.
    for (const std::string& path : factLib().getClearConfusionFactPaths(paperId)) {
        if (!ArrayUtil::contains(confusingFactPaths_, path)) continue;
        Trace::verbose("BoothEnv", "Clearing confusion: {}", path);
        setFactValid(path);
    }
}

void BoothEnv::addPaperInfo(const std::string& paperId, int multiPaperIndex) {
    PaperInfo info{paperId, multiPaperIndex};
    if (!factLib().isMultiPaper(paperId)) {
        // With no traveller present the length of stay counts as 0 months.
        const double months = traveler ? traveler->durationInMonths() : 0;
        info.expirationDate = factLib().generatePaperExpirationDate(rand, paperId, day.date, months);
    }
    paperInfos_.insert_or_assign(PaperDef::makeIdWithIndex(paperId, multiPaperIndex), std::move(info));
}

void BoothEnv::addPaperFacts(const std::string& paperId) {
    FactSet fresh;
    for (const auto& [path, value] : factLib().getFacts(paperId)) {
        // A fact with a fixed value is taken over as it is. Otherwise a value is made up, a wrong
        // one if the path is already false, so a paper laid out later agrees with the errors
        // chosen earlier.
        fresh.set(path, value.isSet() ? value : makeFactValue(path, isValid(path)));
    }
    facts = FactSet::combine(std::move(facts), fresh);
}

// Takes back the money the paper brought, but not its token or achievement, and leaves its facts
// in place. An id that is not there gives an empty result and changes nothing.
ActionResult BoothEnv::removePaper(const std::string& idWithIndex) {
    const auto found = paperInfos_.find(idWithIndex);
    if (found == paperInfos_.end()) return {};
    day.bribeMoney -= factLib().getPaperMoney(found->second.id);
    paperInfos_.erase(found);
    // Saved after the erasing, so that the removed paper does not return with the next
    // environment.
    saveStayingPaperIds();
    return {ActionResult::Kind::REMOVEDPAPER, idWithIndex};
}

// Goes one beyond the highest index in use and does not fill gaps: copies 0 and 2 lead to 3, and
// no copies to 0.
int BoothEnv::getNextMultiPaperIndex(std::string_view paperId) const {
    int next = 0;
    for (const auto& [idWithIndex, info] : paperInfos_) {
        if (info.id == paperId) next = std::max(next, info.multiPaperIndex + 1);
    }
    return next;
}

std::vector<std::string> BoothEnv::getPaperIdWithIndexes() const {
    std::vector<std::string> ids;
    for (const auto& [idWithIndex, info] : paperInfos_) {
        if (paperExists(idWithIndex) && getPaperIsVisible(idWithIndex)) ids.push_back(idWithIndex);
    }
    // Sorting makes the result independent of the order in which paperInfos_ is walked.
    std::ranges::sort(ids);
    return ids;
}

bool BoothEnv::paperExists(std::string_view idWithIndex) const {
    // The record of a missing paper outlasts its traveller, and must not turn up in the empty booth.
    const std::string path = Fact::join(idWithIndex, "Exists");
    // The list is searched directly as well, because findInvalidFactInfo finds nothing once the
    // traveller is gone.
    return isValid(path) && std::ranges::count(invalidFacts_, path, &InvalidFactInfo::path) == 0;
}

bool BoothEnv::hasPaper(std::string_view idWithIndex) const {
    return paperInfos_.contains(idWithIndex) && paperExists(idWithIndex);
}

// Differs from hasPaper in that the paper may have left the booth since, but it must have been
// visible.
bool BoothEnv::hadPaper(std::string_view paperId) const {
    return ArrayUtil::contains(hadPaperIds_, paperId) && paperExists(paperId) && getPaperIsVisible(paperId);
}

bool BoothEnv::getPaperIsVisible(std::string_view idWithIndex) const {
    // A paper without this fact is visible, so hiding one takes an explicit NO.
    return facts.viewValueText(Fact::join(idWithIndex, "Visible")) != "NO";
}

std::vector<std::string> BoothEnv::getStayingPaperIds() const {
    std::vector<std::string> ids;
    for (const auto& [idWithIndex, info] : paperInfos_) {
        // The index is dropped here. Two copies are listed as the same id twice, and the
        // constructor gives them new indexes from 0.
        if (factLib().getPaperPersistsForGame(info.id)) ids.push_back(info.id);
    }
    return ids;
}

void BoothEnv::saveStayingPaperIds() {
    run.storyState->facts.setValueStringArray(kStayingPapersPath, getStayingPaperIds());
}

const PaperDef* BoothEnv::findPaperDef(std::string_view paperId) const {
    // The traveller's nationality takes part in the search, and in an empty booth it is an empty
    // text.
    return run.db.paperDefLib.find(paperId, traveler ? traveler->nationality : std::string_view());
}

// Paths starting with Day/ go to the day, those with Game/ or Night/ to the story, and the rest
// stay in the booth. The booth's own set is the one that a stash replaces.
const FactSet& BoothEnv::scopeOf(std::string_view path) const {
    if (path.starts_with("Day/")) return day.facts;
    if (path.starts_with("Game/") || path.starts_with("Night/")) return run.storyState->facts;
    return facts;
}

FactSet& BoothEnv::scopeOf(std::string_view path) {
    // Uses the const version so that the rule exists once. Casting const away is allowed because
    // this object is not const here.
    return const_cast<FactSet&>(std::as_const(*this).scopeOf(path));
}

void BoothEnv::setFactValue(std::string_view path, FactValue value) {
    scopeOf(path).set(path, std::move(value));
}

const FactValue* BoothEnv::getFactValue(std::string_view path) const {
    return scopeOf(path).getValue(path);
}

std::string BoothEnv::getFactValueText(std::string_view path, std::string_view def) const {
    return scopeOf(path).getValueText(path, def);
}

const BoothEnv::InvalidFactInfo* BoothEnv::findInvalidFactInfo(std::string_view path) const {
    if (!traveler) return nullptr;
    for (const InvalidFactInfo& info : invalidFacts_) {
        // A path is false if it is listed itself or if a listed fact makes it so, which depends on
        // that fact's present value and the nationality. The entry made first wins.
        if (info.path == path ||
            factLib().getFactInvalidatesPath(info.path, facts.viewValueText(info.path), traveler->nationality, path)) {
            return &info;
        }
    }
    return nullptr;
}

const std::string* BoothEnv::findInvalidFactPath(std::string_view path) const {
    const InvalidFactInfo* info = findInvalidFactInfo(path);
    return info ? &info->path : nullptr;
}

void BoothEnv::setFactInvalid(const std::string& path, OpPtr op) {
    // A path that is already false, even through another fact, gets no second entry and keeps its
    // value.
    if (!isValid(path)) return;
    facts.set(path, makeFactValue(path, false));
    invalidFacts_.push_back({path, std::move(op)});
}

// Does nothing for a path that is valid already or has no fact in the booth. A fact that cannot be
// edited keeps its old text but no longer counts as false.
void BoothEnv::setFactValid(const std::string& path) {
    if (isValid(path) || !facts.has(path)) return;
    if (factLib().getFactIsEditable(path)) {
        Trace::verbose("BoothEnv", "Updating fact value: {} = {}", path, facts.viewValueText(path));
        // Validity is passed as true outright, since the path is still on the list of false facts
        // at this point.
        facts.set(path, makeFactValue(path, true));
    }
    clearedConfusionPaths_.push_back(path);
    // The argument may be the very path that is about to be erased.
    std::erase_if(invalidFacts_,
                  [&](const InvalidFactInfo& info) { return info.path == clearedConfusionPaths_.back(); });
}

FactValue BoothEnv::makeFactValue(std::string_view path, bool valid, bool confusing) {
    const auto paper = paperInfos_.find(Fact::getPaperId(path));
    // If the paper has no record, the day's own date stands in for its expiration date.
    const double expirationDate = paper == paperInfos_.end() ? day.date : paper->second.expirationDate;
    return FactValueMaker(*this, path, valid, confusing, expirationDate).make();
}

}  // namespace kestrova
