#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/formats/TabParser.h"

namespace kestrova {

class Res;

/// One way through the game: a story to one of its endings, or an endless course. It holds the decisions that the
/// automated player cannot work out from the rules.
class AutoRoute {
public:
    static constexpr int kNumEndings = 20;

    /// Throws when the route's line names a node that does not exist, or when it has no node and there is no default.
    AutoRoute(std::shared_ptr<const TabParser> tabParser, int num, std::string id,
              std::optional<std::string> endlessStyleId = std::nullopt,
              std::optional<std::string> endlessCourseId = std::nullopt);

    bool isEndless() const { return endlessStyleId && endlessCourseId; }
    /// The ending that a story route must reach: route 21 expects the first again.
    int expectedEndNum() const { return (num - 1) % kNumEndings + 1; }
    std::string description() const;

    /// What the route has to say about a traveller, an attack or a night; null when nothing. Its own node is asked
    /// first, then those named on that node's line, then "default". In each of them "*" answers for any id.
    const Node* getTabNode(std::string_view subnodeId) const;

    int num;
    std::string id;
    std::optional<std::string> endlessStyleId;
    std::optional<std::string> endlessCourseId;

private:
    std::shared_ptr<const TabParser> tabParser_;
    std::vector<const Node*> searchRoots_;
};

/// The routes of assets/data/Auto.txt, in its order.
struct AutoRouteSet {
    /// Throws when the file has no list of routes.
    explicit AutoRouteSet(const Res& res);

    std::vector<AutoRoute> autoRoutes;
};

}  // namespace kestrova
