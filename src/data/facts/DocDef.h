#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova {

class Rand;
class WorldDef;
class Xml;

/// When its fact is wrong, the fact at `path` is wrong too. Each condition that is present must hold.
struct InvalidateDef {
    std::string path;
    std::optional<std::string> when;
    std::optional<std::string> whenNot;
    std::optional<std::string> nation;
};

/// What a citation says about a wrong fact.
struct CiteDef {
    std::string val;
    /// The wrong value that it is for; absent for any.
    std::optional<std::string> when;
};

/// One fact of a paper, as Facts.xml defines it.
struct FactDef {
    struct InvalidatedPathDescription {
        std::string desc;
        std::string path;
    };

    std::string path;
    std::string id;
    /// Empty for a value that is generated for each traveller.
    std::string val;
    std::string valLoc;
    /// Goes before a value that a script copies into this fact.
    std::string prefix;
    /// Takes its true value again when it is made valid.
    bool editable = false;
    std::optional<std::string> format;
    /// For "ExpirationDate": the least and the most days of validity.
    double rangeMin = 10;
    double rangeMax = 30;
    /// Whether the inspector is expected to notice a wrong value.
    bool noticeErrors = true;
    std::vector<InvalidateDef> invalidateDefs;
    std::vector<CiteDef> citeDefs;

    std::string getCite(const WorldDef& worldDef, std::string_view curVal) const;
    bool getInvalidatesPath(std::string_view curValue, std::string_view nation, std::string_view otherPath) const;
    std::vector<InvalidatedPathDescription> debugGetInvalidatedPathDescriptions() const;
};

/// The facts of one paper, and what having the paper means. Its looks are a `PaperDef`.
struct DocDef {
    DocDef(const WorldDef& worldDef, const Xml& node);

    /// Draws only when the paper has an "ExpirationDate". Long-lived papers last at least as long as the stay.
    double generateExpirationDate(Rand& rand, double nowDate, double durationInMonths) const;

    std::string id;
    /// "game", "day", or anything else for a paper that goes with its traveller.
    std::string stay;
    /// Several copies may be held at once.
    bool multi = false;
    int money = 0;
    /// The speech with which a traveller hands this paper over in exchange for another.
    std::optional<std::string> sayTrade;
    std::optional<std::string> achievementId;
    bool noticeErrors = true;
    std::vector<FactDef> factDefs;
    /// The confusing facts that this paper explains.
    std::vector<std::string> clearConfusionPaths;

private:
    void addFactDefs(const WorldDef& worldDef, const Xml& node);
};

}  // namespace kestrova
