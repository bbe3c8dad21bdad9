#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/Maps.h"

namespace kestrova {

class Rand;
class Xml;

/// The nation whose border the inspector guards.
inline constexpr std::string_view kHomeNation = "Kalvoria";

/// When a passport must be confiscated, and what the rule book and a citation say about it.
struct ConfiscationDef {
    std::string id;
    std::string when;
    std::string ruleDesc;
    std::string errorDesc;
};

/// The tables of the game's world, from the root of Facts.xml: what travellers and their facts are drawn from, and
/// the texts that ids are shown as.
///
/// Wherever `rules` is taken it is the text of "Day/Rules", and a rule applies when its id occurs anywhere in it.
class WorldDef {
public:
    struct Nation {
        std::string name;
        std::vector<std::string> cities;
    };

    explicit WorldDef(const Xml& root);

    const std::vector<Nation>& nations() const { return nations_; }
    const std::vector<std::string>& districts() const { return districts_; }
    const std::vector<std::string>& vaccines() const { return vaccines_; }
    std::vector<std::string> debugGetNations() const;

    /// At most `count` nations in random order, with the home nation certainly among them or certainly not.
    std::vector<std::string> getRandomAccessNations(Rand& rand, bool includeKalvoria, int count) const;
    /// With a purpose, one of the nations that travel for it; throws when there is no such purpose.
    std::string getRandomNationality(Rand& rand, const std::optional<std::string>& purpose = std::nullopt) const;
    std::vector<std::string> getPotentiallyValidPurposes(std::string_view nation, std::string_view rules) const;
    /// `forInvalid` leaves out the purposes that may not serve as a wrong value.
    std::optional<std::string> getRandomPurpose(Rand& rand, std::string_view nation, std::string_view rules,
                                                bool forInvalid = false) const;
    /// The papers that a traveller must bring for the purpose.
    std::vector<std::string> getAutoPaperIds(std::string_view purpose, std::string_view rules) const;
    std::optional<std::string> getRandomDuration(Rand& rand,
                                                 const std::optional<std::string>& purpose = std::nullopt) const;
    std::string getRandomDistrict(Rand& rand) const;
    std::string getRandomJob(Rand& rand) const;
    std::string getRandomVaccine(Rand& rand) const;
    /// "UNKNOWN" for a nation that does not exist.
    std::string getRandomIssuingCity(Rand& rand, std::string_view nationality) const;

    /// "UNKNOWN" for a duration that does not exist.
    std::string getDurationText(std::string_view duration) const;
    /// The ids of the rule book's pages for the day, each followed by "-".
    std::string getRulebookPageMask(std::string_view rules, const std::optional<std::string>& confiscationId) const;
    const ConfiscationDef* findConfiscation(std::string_view id) const;
    /// Empty when absent.
    std::string getMiscAttribute(std::string_view id) const;
    /// An id without an entry is shown as itself.
    std::string getLocalized(std::string_view id) const;
    std::vector<std::string> getLocalizedAll(std::span<const std::string> ids) const;

private:
    struct Duration {
        std::string id;
        std::string text;
        std::string purposes;
    };
    struct PurposeDef {
        std::string id;
        std::string rule;
        double chance = 1;
        std::vector<std::string> nations;
        bool chooseForInvalid = true;

        bool getMatches(std::string_view nation, std::string_view rules) const;
    };
    struct AutoPaperDef {
        std::string id;
        std::string rule;
        /// Absent for a paper that every purpose demands.
        std::optional<std::vector<std::string>> purposeIds;

        bool getMatches(std::string_view purpose, std::string_view rules) const;
    };
    struct RulebookPage {
        std::string id;
        std::string rule;
        std::optional<std::string> confiscation;
    };

    std::vector<Nation> nations_;
    std::vector<Duration> durations_;
    std::vector<std::string> jobs_;
    std::vector<std::string> districts_;
    std::vector<std::string> vaccines_;
    std::vector<PurposeDef> purposeDefs_;
    std::vector<AutoPaperDef> autoPaperDefs_;
    std::vector<RulebookPage> rulebookPages_;
    NameMap<ConfiscationDef> confiscationDefs_;
    StringMap misc_;
    NameMap<std::string> locs_;
};

}  // namespace kestrova
