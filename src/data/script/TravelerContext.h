#pragma once

#include <string>
#include <string_view>

#include "data/script/TravelerSpec.h"

namespace kestrova {

class FactSet;
class Rand;
class TravelerLib;
class WorldDef;
struct Node;

/// Runs traveller scripts against the facts of a day and a story, and fills in from the world what they leave open.
class TravelerContext {
public:
    TravelerContext(const TravelerLib& travelerLib, const WorldDef& world, const FactSet& storyFacts,
                    const FactSet& dayFacts)
        : travelerLib_(travelerLib), world_(world), storyFacts_(storyFacts), dayFacts_(dayFacts) {}

    /// Throws on a script that is missing or malformed, or whose includes or fallbacks go round in a circle.
    TravelerSpec makeTravelerSpec(Rand& rand, std::string_view travelerId) const;

    /// Only facts of the day and the story can be read; any other path throws.
    std::string expandExpressionLhs(std::string_view lhs) const;
    std::string_view getDayRules() const;
    bool hasDayRule(std::string_view rule) const { return getDayRules().find(rule) != std::string_view::npos; }

private:
    TravelerSpec runScript(Rand& rand, std::string travelerId) const;
    /// Both return false once a BREAK has been met.
    bool applyToSpec(Rand& rand, TravelerSpec& spec, const Node& block, int depth) const;
    bool applyStatement(Rand& rand, TravelerSpec& spec, const Node& line, int depth) const;
    bool testConditional(Rand& rand, const Node& line, const TravelerSpec& spec) const;
    void fillOpenVars(Rand& rand, TravelerSpec& spec) const;
    void addAutoPapers(TravelerSpec& spec) const;

    const TravelerLib& travelerLib_;
    const WorldDef& world_;
    const FactSet& storyFacts_;
    const FactSet& dayFacts_;
};

}  // namespace kestrova
