/*
 * Loads the night events into a map by id, keeping the steps that OpHelper makes from each
 * top-level node. A node that yields anything but a block of steps stops the load with a Failure.
 */
#include "data/story/NightLib.h"

#include "app/Failure.h"
#include "data/Res.h"
#include "data/formats/TabParser.h"
#include "data/script/OpHelper.h"

namespace kestrova {

NightLib::NightLib(const Res& res) {
    const TabParser parser = res.getTabParser("assets/data/Nights.txt");
    for (const Node& node : parser.root.nodes) {
        const std::string& id = node.param(0);
        const OpPtr op = OpHelper::makeOp(node, nullptr);
        const auto* block = op->as<Op::RunSteps>();
        if (!block) throw Failure("Night event id is an operation: " + id);
        // A later node with the same id replaces the earlier event.
        events_[id] = {id, block->ops};
    }
}

const NightEvent& NightLib::findEvent(std::string_view id) const {
    const auto found = events_.find(id);
    if (found == events_.end()) throw Failure("Night event not found: " + std::string(id));
    return found->second;
}

}  // namespace kestrova
