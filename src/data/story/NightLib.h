#pragma once

#include <map>
#include <string>
#include <string_view>

#include "data/script/Op.h"

namespace kestrova {

class Res;

struct NightEvent {
    std::string id;
    OpList ops;
};

/// The scripted events of Nights.txt.
class NightLib {
public:
    explicit NightLib(const Res& res);

    /// Throws when there is no such event.
    const NightEvent& findEvent(std::string_view id) const;
    bool hasEvent(std::string_view id) const { return events_.contains(id); }
    const std::map<std::string, NightEvent, std::less<>>& events() const { return events_; }

private:
    std::map<std::string, NightEvent, std::less<>> events_;
};

}  // namespace kestrova
