/*
 * Holds the progress of one story as a set of facts, and offers the day, the upgrades and the
 * statistics as typed access to paths within it. The constructor fills the facts according to the
 * purpose; load() and restoreFromStash() later replace them whole. After each such replacement the
 * device fact is written again, since the incoming facts may come from another kind of device.
 * Statistics go both into the facts and to the all-time statistics, which a load or restore here
 * does not turn back.
 */
#include "play/StoryState.h"

#include <algorithm>
#include <climits>

#include "app/StringUtil.h"
#include "app/plat/PlatformKind.h"
#include "play/AlltimeStats.h"
#include "play/save/SaveManager.h"

namespace kestrova {

namespace {

using enum Upgrade;
constexpr std::array kValidUpgradesPhone{RULEBOOK_TABS};
constexpr std::array kValidUpgradesTablet{BOOTH_MULTITOUCH, RULEBOOK_TABS};
// The order counts: applySkipToDay() hands the upgrades out from first to last, three days apart.
constexpr std::array kValidUpgradesDesktop{INSPECT_HOTKEY, STAMPBAR_HOTKEY, RULEBOOK_TABS, INSPECT_DOUBLECLICK};

/// Something that the inspector holds over a span of story days.
struct Possession {
    const char* id;
    int firstDay;
    // Both ends are inclusive. Without a last day the thing is kept for good.
    int lastDay = INT_MAX;
};

constexpr int kLastDayWithPapers = 99;
// An id may stand in several rows, and each row that holds on a day gives one copy. The four
// BizCard rows give four cards on day 13, three on day 14, two on day 15 and one on day 16.
constexpr Possession kStayingPapers[] = {
    {"NyctarNote", 9, 9}, {"NyctarGrid", 10, 15},  {"NyctarHoles", 11, 15}, {"PlaqueOne", 11},      {"BizCard", 13, 16},
    {"BizCard", 13, 15},  {"BizCard", 13, 14},     {"BizCard", 13, 13},     {"Kalhammers", 14, 22}, {"KeyTranq", 17},
    {"SonDrawing", 20},   {"PlaqueTwo", 21},       {"Watch", 22, 23},       {"KeyKill", 24},        {"Locket", 26, 27},
    {"FamilyPhoto", 30},  {"VictimPhoto", 30, 30},
};
constexpr Possession kTokens[] = {{"Vesk", 5},    {"Dunmarsk", 6}, {"Hollmark", 7},      {"Kalvoria", 17},
                                  {"Sadrin", 24}, {"Trevany", 26}, {"UnitedPalvane", 31}};
constexpr int kNieceDay = 22;
constexpr int kEscapePassportsDay = 29;

std::vector<std::string> heldOn(int day, std::span<const Possession> possessions) {
    std::vector<std::string> ids;
    for (const Possession& possession : possessions)
        if (day >= possession.firstDay && day <= possession.lastDay) ids.emplace_back(possession.id);
    return ids;
}

UpgradeSet upgradeSetFor(PlatformKind kind) {
    switch (kind) {
        case PlatformKind::DESKTOP: return UpgradeSet::FOR_DESKTOP;
        case PlatformKind::TABLET: return UpgradeSet::FOR_TABLET;
        case PlatformKind::PHONE: return UpgradeSet::FOR_PHONE;
    }
    // Reached by a kind that matches no case. Its set has no valid upgrades, and the device fact
    // then reads "unknown".
    return UpgradeSet::FOR_UNKNOWN;
}

std::string statPath(std::string_view statId) {
    return std::string("Game/Stat/").append(statId);
}

}  // namespace

// The upgrade set is initialised before the body runs, because the endless and skip branches
// choose upgrades by it. A Normal story matches no branch and starts with empty facts.
StoryState::StoryState(const Purpose& purpose, AlltimeStats& alltimeStats, PlatformKind platformKind)
    : alltimeStats_(alltimeStats), upgradeSet_(upgradeSetFor(platformKind)) {
    if (const auto* existing = std::get_if<FromExisting>(&purpose)) {
        facts = existing->storyStateFacts;
    } else if (const auto* skip = std::get_if<SkipToDay>(&purpose)) {
        applySkipToDay(skip->skipToDayId);
    } else if (std::holds_alternative<ForEndless>(purpose)) {
        for (Upgrade upgrade : getValidUpgrades(upgradeSet_)) giveUpgrade(upgrade);
    }
    setDeviceFact();
}

std::span<const Upgrade> StoryState::getValidUpgrades(UpgradeSet upgradeSet) {
    switch (upgradeSet) {
        case UpgradeSet::FOR_DESKTOP: return kValidUpgradesDesktop;
        case UpgradeSet::FOR_TABLET: return kValidUpgradesTablet;
        case UpgradeSet::FOR_PHONE: return kValidUpgradesPhone;
        case UpgradeSet::FOR_UNKNOWN: break;
    }
    return {};
}

bool StoryState::hasUpgrade(Upgrade upgrade) const {
    // The name is sought in the text of the whole list, so no upgrade's name may be contained in
    // another's.
    return StringUtil::contains(facts.viewValueText("Game/Upgrades"), enumName(upgrade));
}

void StoryState::giveUpgrade(Upgrade upgrade) {
    // Keeps a name from being listed twice when the same upgrade is given again.
    if (hasUpgrade(upgrade)) return;
    auto names = facts.getValueStringArray("Game/Upgrades");
    names.emplace_back(enumName(upgrade));
    facts.setValueStringArray("Game/Upgrades", names);
}

int StoryState::dayId() const {
    return facts.getValueInt("Game/Day", 1);
}

void StoryState::setDayId(int dayId) {
    facts.setValueInt("Game/Day", dayId);
}

void StoryState::incStat(std::string_view statId, int delta) {
    facts.incInt(statPath(statId), delta);
    alltimeStats_.inc(statId, delta);
}

void StoryState::maxStat(std::string_view statId, int val) {
    const std::string path = statPath(statId);
    if (facts.getValueInt(path) < val) facts.setValueInt(path, val);
    // The all-time statistics are told even when the story's own value stands, as their maximum is
    // kept apart: with 5 in the story, a 3 changes nothing there but is still passed on.
    alltimeStats_.max(statId, val);
}

void StoryState::incPlaytime(double dt) {
    // The path is spelt out because this runs in idle frames, which must not allocate.
    for (playtimeAccumulator_ += dt; playtimeAccumulator_ >= 1; playtimeAccumulator_ -= 1) {
        facts.incInt("Game/Stat/PlayTime");
        alltimeStats_.inc("PlayTime");
    }
}

void StoryState::load(SaveManager& saveManager, const std::optional<std::string>& saveId) {
    if (saveId) saveId_ = *saveId;
    // Without an id this reads the day that saveId_ already names, which is the one last loaded or
    // saved.
    facts = saveManager.load(saveId_);
    setDeviceFact();
}

bool StoryState::save(SaveManager& saveManager) {
    const auto id = saveManager.save(facts);
    // A failed write keeps the old id, so saveId_ goes on naming the earlier saved day.
    if (id) saveId_ = *id;
    return id.has_value();
}

void StoryState::restoreFromStash(const FactSet& storyStateFacts) {
    playtimeAccumulator_ = 0;
    facts = storyStateFacts;
    setDeviceFact();
}

void StoryState::setDeviceFact() {
    // Indexed by the value of UpgradeSet, so the words must keep the order of that enum:
    // FOR_TABLET is 2 and gives "tablet".
    constexpr std::string_view kDevices[] = {"unknown", "desktop", "tablet", "phone"};
    facts.setValueText("Game/Device", kDevices[static_cast<size_t>(upgradeSet_)]);
}

void StoryState::applySkipToDay(int day) {
    setDayId(day);
    // Past this day the fact is not written at all, although the rows without a last day would
    // still match. The tokens have no such limit.
    if (day <= kLastDayWithPapers) facts.setValueStringArray("Game/StayingPapers", heldOn(day, kStayingPapers));
    facts.setValueStringArray("Night/TokenIds", heldOn(day, kTokens));

    // An upgrade is owned from the day after its offer: the first after day 5, the next after days
    // 8, 11 and 14. A skip to day 10 on the desktop gives the first two, INSPECT_HOTKEY and
    // STAMPBAR_HOTKEY.
    int offeredAfterDay = 5;
    for (Upgrade upgrade : getValidUpgrades(upgradeSet_)) {
        if (day > offeredAfterDay) giveUpgrade(upgrade);
        offeredAfterDay += 3;
    }

    for (const char* member : {"Night/son", "Night/wife", "Night/mil", "Night/uncle"})
        facts.setValueText(member, "alive=true");
    if (day >= kNieceDay) {
        facts.setValueInt("Night/HaveNiece", 1);
        facts.setValueText("Night/niece", "alive=true");
    }
    if (day >= kEscapePassportsDay) {
        // Two passports on day 29, four on day 30, and five from day 31, where the formula would
        // give six. The long long arithmetic keeps a huge day number from overflowing before the
        // cap applies.
        facts.setValueInt("Night/NumEscapePassports", static_cast<int>(std::min(2LL * day - 56, 5LL)));
        facts.setValueInt("Night/HaveFamilyPassports", 0);
    }
}

}  // namespace kestrova
