#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "data/facts/FactSet.h"
#include "play/Upgrade.h"

namespace kestrova {

class AlltimeStats;
class SaveManager;
enum class PlatformKind;

/// The story being played: its facts ("Game/", "Night/" and "Save/"), its upgrades and its statistics.
/// A saved day is exactly this set of facts.
class StoryState {
public:
    struct Normal {};
    struct FromExisting {
        FactSet storyStateFacts;
    };
    /// An endless run has every upgrade.
    struct ForEndless {};
    /// A developer's jump into the middle of a story, with what the inspector would own by then.
    struct SkipToDay {
        int skipToDayId;
    };
    using Purpose = std::variant<Normal, FromExisting, ForEndless, SkipToDay>;

    StoryState(const Purpose& purpose, AlltimeStats& alltimeStats, PlatformKind platformKind);

    static std::span<const Upgrade> getValidUpgrades(UpgradeSet upgradeSet);
    UpgradeSet upgradeSet() const { return upgradeSet_; }
    bool hasUpgrade(Upgrade upgrade) const;
    void giveUpgrade(Upgrade upgrade);

    int dayId() const;
    void setDayId(int dayId);

    /// Both also count towards the all-time statistics.
    void incStat(std::string_view statId, int delta = 1);
    void maxStat(std::string_view statId, int val);
    void incPlaytime(double dt);

    /// "NEW" until the story is loaded from or written to a saved day.
    const std::string& saveId() const { return saveId_; }
    /// The play time not yet counted as a whole second goes on into the loaded story; a restore starts it afresh.
    void load(SaveManager& saveManager, const std::optional<std::string>& saveId = std::nullopt);
    /// Writes a new saved day. False when the disk refused it.
    bool save(SaveManager& saveManager);
    void restoreFromStash(const FactSet& storyStateFacts);

    /// Loading and restoring replace the contents; the object itself stays.
    FactSet facts;

private:
    void setDeviceFact();
    void applySkipToDay(int day);

    AlltimeStats& alltimeStats_;
    UpgradeSet upgradeSet_;
    std::string saveId_ = "NEW";
    double playtimeAccumulator_ = 0;
};

}  // namespace kestrova
