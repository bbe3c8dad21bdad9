#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/facts/FactSet.h"

namespace kestrova {

class Res;

/// A place in the story for a developer to start from, with the facts that it needs.
struct TestScenario {
    std::string id;
    bool clearStoryFacts = true;
    FactSet initialStoryFacts;
    /// -1 when not given.
    int dayId = -1;
    int nightId = -1;
    std::optional<std::string> travelerId;
};

/// The scenarios of TestScenarios.xml, in file order.
class TestScenarioLib {
public:
    explicit TestScenarioLib(const Res& res);

    const std::vector<TestScenario>& getScenarios() const { return scenarios_; }

private:
    std::vector<TestScenario> scenarios_;
};

}  // namespace kestrova
