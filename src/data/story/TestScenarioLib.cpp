/*
 * Reads the developer scenarios from XML into a list, along with the facts that each one sets. The
 * whole list is built in the constructor and is read-only afterwards.
 */
#include "data/story/TestScenarioLib.h"

#include "app/Xml.h"
#include "data/Res.h"

namespace kestrova {

TestScenarioLib::TestScenarioLib(const Res& res) {
    constexpr std::string_view kFilename = "assets/data/TestScenarios.xml";
    const Xml root = Xml::parseRoot(res.getText(kFilename), kFilename);
    for (const Xml* element : root.elementsNamed("scenario")) {
        TestScenario& scenario = scenarios_.emplace_back();
        scenario.id = element->att("id");
        // The field's own default is passed in, so a missing attribute leaves it as the struct
        // sets it; day and night work likewise.
        scenario.clearStoryFacts = element->attBool("cleargamefacts", scenario.clearStoryFacts);
        scenario.dayId = element->attInt("day", scenario.dayId);
        scenario.nightId = element->attInt("night", scenario.nightId);
        scenario.travelerId = element->get("traveler");
        for (const Xml* fact : element->elementsNamed("fact")) {
            scenario.initialStoryFacts.setValueText(fact->att("path"), fact->att("val"));
        }
    }
}

}  // namespace kestrova
