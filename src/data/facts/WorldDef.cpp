/*
 * Loads the tables of Facts.xml once, in the constructor, and afterwards only reads them. The
 * drawing methods filter a table by nation, purpose or rules where needed and then take a random
 * item through the caller's `Rand`, so the same generator state leads to the same draws only while
 * the number and order of draws stay as they are. Draws through `pick` throw when there is nothing
 * to choose from, while the optional ones can come back without a value. The lookups at the end
 * fall back to a substitute value instead of throwing.
 */
#include "data/facts/WorldDef.h"

#include <algorithm>

#include "app/ArrayUtil.h"
#include "app/Failure.h"
#include "app/Probability.h"
#include "app/Rand.h"
#include "app/StringUtil.h"
#include "app/Xml.h"

namespace kestrova {
namespace {

// A `std::string` and not a view, because the conditional expressions that return it need one
// common type with their other arm.
const std::string kUnknown = "UNKNOWN";

/// The entries of a container that is named for their plural.
std::vector<const Xml*> entries(const Xml& root, const std::string& name) {
    // For "nation" this lists the `nation` elements inside `nations`. The pointers lead into
    // `root`, which must stay alive while they are used.
    return root.child(name + "s").elementsNamed(name);
}

std::vector<std::string> readIds(const Xml& root, const std::string& name) {
    std::vector<std::string> ids;
    for (const Xml* node : entries(root, name)) ids.push_back(node->att("val"));
    return ids;
}

// Returns a reference into `items`, so callers copy the result or use it while the list lives. An
// empty list ends in a failure that names `what` and `owner`, since no value could stand in for
// the missing one.
template <class Item>
const Item& pick(const std::vector<Item>& items, Rand& rand, std::string_view what, std::string_view owner = {}) {
    const Item* item = ArrayUtil::pickRandomItem(items, rand);
    if (!item) throw Failure("Facts.xml has no " + std::string(what) + std::string(owner));
    return *item;
}

}  // namespace

WorldDef::WorldDef(const Xml& root) {
    for (const Xml* node : entries(root, "nation")) {
        Nation& nation = nations_.emplace_back(Nation{node->att("name"), {}});
        // A nation without this attribute keeps an empty list. It is then known, yet drawing an
        // issuing city for it throws.
        if (const std::string* cities = node->find("cities")) nation.cities = StringUtil::split(*cities, ";");
    }
    for (const Xml* node : entries(root, "duration")) {
        durations_.push_back({node->att("val"), node->att("text"), node->att("purposes", "")});
    }
    jobs_ = readIds(root, "job");
    districts_ = readIds(root, "district");
    vaccines_ = readIds(root, "vaccine");
    for (const Xml* node : entries(root, "purpose")) {
        purposeDefs_.push_back({node->att("val"), node->att("rule", ""), node->attFloat("chance", 1),
                                StringUtil::splitAndTrim(node->att("nations"), " "),
                                node->attBool("chooseforinvalid", true)});
    }
    for (const Xml* node : entries(root, "autopaper")) {
        AutoPaperDef& def = autoPaperDefs_.emplace_back(AutoPaperDef{node->att("id"), node->att("rule", ""), {}});
        // A missing attribute must stay distinct from a list: without a list the paper matches
        // whatever the purpose is, with one it matches only the purposes listed.
        if (const std::string* ids = node->find("purposes")) def.purposeIds = StringUtil::splitAndTrim(*ids, " ");
    }
    for (const Xml* node : entries(root, "confiscation")) {
        const ConfiscationDef def{node->att("id"), node->att("when"), node->att("desc"), node->att("error")};
        // A later entry with the same id replaces the earlier one.
        confiscationDefs_[def.id] = def;
    }
    // `entries` does not fit here, because the container is not named for the plural of its items.
    for (const Xml* node : root.child("rulebook").elementsNamed("page")) {
        rulebookPages_.push_back({node->att("id"), node->att("rule", ""), node->get("confiscation")});
    }
    for (const auto& [name, value] : root.child("misc").attributes()) misc_[name] = value;
    for (const Xml* node : entries(root, "loc")) locs_[node->att("id")] = node->att("val");
}

bool WorldDef::PurposeDef::getMatches(std::string_view nation, std::string_view rules) const {
    // The nation must equal a whole item of the list, whereas the rule is searched for as a part
    // of the rules text.
    return ArrayUtil::contains(nations, nation) && StringUtil::contains(rules, rule);
}

bool WorldDef::AutoPaperDef::getMatches(std::string_view purpose, std::string_view rules) const {
    return (!purposeIds || ArrayUtil::contains(*purposeIds, purpose)) && StringUtil::contains(rules, rule);
}

std::vector<std::string> WorldDef::debugGetNations() const {
    std::vector<std::string> names;
    for (const Nation& nation : nations_) names.push_back(nation.name);
    return names;
}

// Lists the nations in shuffled order, leaving out the home nation if it is not wanted, and then
// erases random others until the wanted number is left. With seven nations, the home nation
// included and a `count` of 3, four foreign ones are erased. When there are fewer names than
// `count`, they are all returned.
std::vector<std::string> WorldDef::getRandomAccessNations(Rand& rand, bool includeKalvoria, int count) const {
    std::vector<std::string> names;
    for (int index : ArrayUtil::makeShuffled(rand, static_cast<int>(nations_.size()))) {
        if (includeKalvoria || nations_[index].name != kHomeNation) names.push_back(nations_[index].name);
    }
    // The home nation is never erased, so the target may not drop below its occurrences. With it
    // included and a `count` of 0, the target becomes 1; with 0 the loop below would go on drawing
    // it forever.
    const auto wanted = std::max<std::ptrdiff_t>(count, std::ranges::count(names, kHomeNation));
    while (std::ssize(names) > wanted) {
        const auto drawn = names.begin() + rand.below(static_cast<int>(names.size()));
        // Drawing the home nation changes nothing and the loop simply draws again, so the number
        // of random draws varies.
        if (*drawn != kHomeNation) names.erase(drawn);
    }
    return names;
}

// Without a purpose the draw is made from the whole nation table; with one, only from the list in
// that purpose's own entry.
std::string WorldDef::getRandomNationality(Rand& rand, const std::optional<std::string>& purpose) const {
    if (!purpose) return pick(nations_, rand, "nation").name;
    const auto def = std::ranges::find(purposeDefs_, *purpose, &PurposeDef::id);
    if (def == purposeDefs_.end()) throw Failure("Unknown purpose: " + *purpose);
    return pick(def->nations, rand, "nation for the purpose ", *purpose);
}

std::vector<std::string> WorldDef::getPotentiallyValidPurposes(std::string_view nation, std::string_view rules) const {
    std::vector<std::string> ids;
    for (const PurposeDef& def : purposeDefs_) {
        if (def.getMatches(nation, rules)) ids.push_back(def.id);
    }
    return ids;
}

// Gathers the purposes that fit the nation and the rules, each with its own chance, and leaves the
// draw to `Probability`. The `forInvalid` filter comes on top of the match, so a wrong value is
// still one that could be valid for this nation under these rules.
std::optional<std::string> WorldDef::getRandomPurpose(Rand& rand, std::string_view nation, std::string_view rules,
                                                      bool forInvalid) const {
    Probability probability(rand);
    for (const PurposeDef& def : purposeDefs_) {
        if (forInvalid && !def.chooseForInvalid) continue;
        if (def.getMatches(nation, rules)) probability.addChoice(def.id, def.chance);
    }
    return probability.select();
}

std::vector<std::string> WorldDef::getAutoPaperIds(std::string_view purpose, std::string_view rules) const {
    std::vector<std::string> ids;
    for (const AutoPaperDef& def : autoPaperDefs_) {
        if (def.getMatches(purpose, rules)) ids.push_back(def.id);
    }
    return ids;
}

std::optional<std::string> WorldDef::getRandomDuration(Rand& rand, const std::optional<std::string>& purpose) const {
    std::vector<std::string> ids;
    for (const Duration& duration : durations_) {
        // The purposes of a duration are kept as one unsplit text in which the id is searched for,
        // unlike the split lists of the automatic papers. Without a purpose every duration takes
        // part.
        if (!purpose || StringUtil::contains(duration.purposes, *purpose)) ids.push_back(duration.id);
    }
    return ArrayUtil::getRandomItem(ids, rand);
}

std::string WorldDef::getRandomDistrict(Rand& rand) const {
    return pick(districts_, rand, "district");
}

std::string WorldDef::getRandomJob(Rand& rand) const {
    return pick(jobs_, rand, "job");
}

std::string WorldDef::getRandomVaccine(Rand& rand) const {
    return pick(vaccines_, rand, "vaccine");
}

std::string WorldDef::getRandomIssuingCity(Rand& rand, std::string_view nationality) const {
    const auto nation = std::ranges::find(nations_, nationality, &Nation::name);
    // Only an unknown nation gives the substitute; a known one with an empty city list fails
    // inside `pick`.
    return nation == nations_.end() ? kUnknown : pick(nation->cities, rand, "city for the nation ", nationality);
}

std::string WorldDef::getDurationText(std::string_view duration) const {
    const auto found = std::ranges::find(durations_, duration, &Duration::id);
    // The stored text is itself an id, so it goes through the translations and shows as it is when
    // it has no entry there.
    return found == durations_.end() ? kUnknown : getLocalized(found->text);
}

std::string WorldDef::getRulebookPageMask(std::string_view rules,
                                          const std::optional<std::string>& confiscationId) const {
    std::string mask;
    for (const RulebookPage& page : rulebookPages_) {
        // A page tied to a confiscation shows only while exactly that one is in force; without an
        // id such pages are all left out. Pages "a" and "b" that pass both tests give "a-b-", in
        // the order of the file.
        if (page.confiscation && page.confiscation != confiscationId) continue;
        if (StringUtil::contains(rules, page.rule)) mask += page.id + "-";
    }
    return mask;
}

const ConfiscationDef* WorldDef::findConfiscation(std::string_view id) const {
    const auto found = confiscationDefs_.find(id);
    return found == confiscationDefs_.end() ? nullptr : &found->second;
}

std::string WorldDef::getMiscAttribute(std::string_view id) const {
    const auto found = misc_.find(id);
    return found == misc_.end() ? std::string() : found->second;
}

std::string WorldDef::getLocalized(std::string_view id) const {
    const auto found = locs_.find(id);
    return found == locs_.end() ? std::string(id) : found->second;
}

std::vector<std::string> WorldDef::getLocalizedAll(std::span<const std::string> ids) const {
    std::vector<std::string> texts;
    for (const std::string& id : ids) texts.push_back(getLocalized(id));
    return texts;
}

}  // namespace kestrova
