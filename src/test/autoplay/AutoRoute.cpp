/*
 * Turns the route list into AutoRoute objects and answers what a route decides for a given id.
 * AutoRouteSet parses the text once and shares the parsed tree among its routes. Each route
 * settles in its constructor which nodes it will search, and getTabNode walks them in that order.
 * The plain node pointers stay valid because each route also holds the tree.
 */
#include "test/autoplay/AutoRoute.h"

#include <fmt/format.h>

#include "app/Failure.h"
#include "app/Num.h"
#include "app/StringUtil.h"
#include "data/Res.h"

namespace kestrova {

AutoRoute::AutoRoute(std::shared_ptr<const TabParser> tabParser, int num, std::string id,
                     std::optional<std::string> endlessStyleId, std::optional<std::string> endlessCourseId)
    : num(num),
      id(std::move(id)),
      endlessStyleId(std::move(endlessStyleId)),
      endlessCourseId(std::move(endlessCourseId)),
      tabParser_(std::move(tabParser)) {
    const Node& root = tabParser_->root;
    const Node* defaultRoot = root.findNode("default");
    // The member is meant: the parameter of the same name has been moved from.
    const Node* customRoot = root.findNode(this->id);
    if (!customRoot) customRoot = defaultRoot;
    if (!customRoot) throw Failure("Route " + this->id + " has no node, and there is no default");

    for (const std::string& name : customRoot->params) {
        const Node* node = root.findNode(name);
        if (!node) throw Failure("Route " + this->id + " names a missing node: " + name);
        searchRoots_.push_back(node);
    }
    if (defaultRoot) searchRoots_.push_back(defaultRoot);
}

std::string AutoRoute::description() const {
    constexpr int kIdWidth = 30;
    if (isEndless()) return id + " (endless)";
    return fmt::format("{} (ending #{})", StringUtil::ellipsizeCenter(id, kIdWidth), expectedEndNum());
}

const Node* AutoRoute::getTabNode(std::string_view subnodeId) const {
    for (const Node* root : searchRoots_) {
        // A "*" in an earlier node hides an exact match in a later one, so "default" is reached
        // only when the nodes before it have neither.
        if (const Node* node = root->findNode(subnodeId)) return node;
        if (const Node* node = root->findNode("*")) return node;
    }
    return nullptr;
}

AutoRouteSet::AutoRouteSet(const Res& res) {
    const auto tabParser = std::make_shared<const TabParser>(res.getText("assets/data/Auto.txt"));
    const Node* list = tabParser->root.findNode("@");
    if (!list) throw Failure("Auto.txt has no list of routes (\"@\")");

    for (const Node& line : list->nodes) {
        const int num = Num::parseInt(line.param(1));
        if (line.param(0) == "story") {
            autoRoutes.emplace_back(tabParser, num, line.param(2));
        } else if (line.param(0) == "endless") {
            // Style "a" and course "b" give the id "a-b", which is also the node name that the
            // constructor looks up.
            autoRoutes.emplace_back(tabParser, num, line.param(2) + "-" + line.param(3), line.param(2), line.param(3));
        }
    }
}

}  // namespace kestrova
