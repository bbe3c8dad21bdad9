// Choosing what to pay at night.

#include <algorithm>

#include "app/ent/Trunk.h"
#include "data/loc/Pack.h"
#include "play/Bootstrap.h"
#include "play/day/Day.h"
#include "play/night/ent/BudgetEnt.h"
#include "play/night/ent/BudgetLineEnt.h"
#include "test/autoplay/AutoEnv.h"
#include "test/autoplay/EntSearch.h"

namespace kestrova {
namespace {

// Decides which optional budget lines should be ticked tonight and finds the next checkbox to
// click. The wishes come from the route's night tab, or from a plain alternation of food and heat
// when there is none, and are then compared with the live budget. Only one click is returned at a
// time, so the caller asks again until no position comes back. Medicine is wanted per sick family
// member, each with a line of its own.
void addMedicineForTheSick(std::vector<LineKind>& kinds, const Family& family) {
    for (const FamilyMember& member : family.members()) {
        if (member.isSick()) kinds.emplace_back(LineKind::MEDICINE, member.id);
    }
}

}  // namespace

BudgetEnt* AutoEnv::budgetEnt() const {
    return findFirstEntTyped<BudgetEnt>(trunk());
}

// Zero means that the night screen is not showing.
int AutoEnv::getNightScreenDayId() const {
    return getCurGameScreenClass() == ScreenClass::NightScreen ? getDay()->id : 0;
}

bool AutoEnv::getBudgetIsAnimating() const {
    const BudgetEnt* report = budgetEnt();
    return report && report->autoIsAnimating();
}

std::vector<LineKind> AutoEnv::getWantCheckedBudgetLineKinds() const {
    const bool isEvenDay = getDayId() % 2 == 0;
    // A tab for the exact day wins over the general one: day 7 looks for NIGHT_7, then NIGHT.
    const Node* night = getRouteTabNode(fmt::format("NIGHT_{}", getDayId()));
    if (!night) night = getRouteTabNode("NIGHT");
    if (!night) return {LineKind(isEvenDay ? LineKind::FOOD : LineKind::HEAT)};

    std::vector<LineKind> kinds;
    for (const Node& line : night->nodes) {
        const std::string& what = line.param(0);
        const std::string& when = line.param(1);
        // On day 7 lines marked YES or ODD are kept; EVEN and any other word drop the line.
        if (when != "YES" && when != (isEvenDay ? "EVEN" : "ODD")) continue;
        if (what == "FOOD") {
            kinds.emplace_back(LineKind::FOOD);
        } else if (what == "HEAT") {
            kinds.emplace_back(LineKind::HEAT);
        } else if (what == "MEDICINE") {
            if (const BudgetEnt* report = budgetEnt()) addMedicineForTheSick(kinds, report->family());
        } else {
            // Custom lines are matched by their text, so the name is localized when a pack is
            // loaded.
            const Pack* pack = bootstrap_.res.locPack();
            kinds.emplace_back(LineKind::CUSTOM, pack ? pack->localizeFromAnyContext(what) : what);
        }
    }
    return kinds;
}

std::optional<Point> AutoEnv::getNextBudgetLineClick(std::span<const LineKind> wantCheckedLineKinds) const {
    const BudgetEnt* report = budgetEnt();
    if (!report) return std::nullopt;
    const int total = report->family().budget().total();
    for (const auto& lineEnt : report->budgetLineEnts()) {
        const Budget::Line& line = lineEnt->budgetLine();
        const bool wanted = std::ranges::count(wantCheckedLineKinds, line.kind) > 0;
        // The comparison is strict: with a cost of -20, a total of 20 is refused and 21 passes.
        if (line.isOptional() && line.enabled != wanted && total > -line.cost) return lineEnt->autoGetCheckWorldPos();
    }
    return std::nullopt;
}

}  // namespace kestrova
