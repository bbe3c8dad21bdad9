/*
 * Loads the papers, facts and fact groups from Facts.xml and answers queries about them by paper
 * id or fact path. The constructor fills the tables in a fixed order: the papers, then the index
 * of their facts, then the groups, whose patterns need the full list of fact paths. After that the
 * queries only read, either by a lookup through findDoc, findFact or findConfiscation or by a walk
 * over a table.
 */
#include "data/facts/FactLib.h"

#include "app/Failure.h"
#include "app/Xml.h"
#include "data/Res.h"

namespace kestrova {
namespace {

const Xml& rootOf(const Xml& doc) {
    const Xml* root = doc.firstElement();
    if (!root) throw Failure("Facts.xml has no root element");
    return *root;
}

/// The field of a definition, or the fallback when there is no definition.
template <class Def, class Field>
Field fieldOr(const Def* def, Field Def::*field, Field fallback = {}) {
    // The fallback is a default-constructed field unless the caller gives one: false, 0, an empty
    // string or no value.
    return def ? def->*field : fallback;
}

std::optional<std::string> confiscationText(const ConfiscationDef* def, std::string ConfiscationDef::*field) {
    // A confiscation with an empty text still gives a present, empty string; only an unknown id
    // gives nothing.
    return def ? std::optional(def->*field) : std::nullopt;
}

}  // namespace

FactLib::FactLib(const Res& res) : FactLib(rootOf(res.getXml("assets/data/Facts.xml"))) {}

FactLib::FactLib(const Xml& root) : WorldDef(root) {
    // A later paper with the same id replaces the earlier one whole. All papers must be in place
    // before the index below is built, since it points into them.
    for (const Xml* node : root.elementsNamed("paper"))
        docDefs_.insert_or_assign(node->att("id"), DocDef(*this, *node));
    for (const auto& [id, doc] : docDefs_) {
        for (const FactDef& fact : doc.factDefs) {
            // When two facts share a path, the index moves on to the later one, and the path is
            // listed once. Papers come in the order of their ids here, not of the file, so between
            // two papers the greater id wins.
            if (factDefs_.insert_or_assign(fact.path, &fact).second) factPaths_.push_back(fact.path);
        }
    }
    for (const Xml* node : root.child("groups").elementsNamed("group")) {
        groupDefs_.push_back(GroupDef::makeFromNode(*node, factPaths_));
    }
}

const DocDef* FactLib::findDoc(std::string_view paperId) const {
    const auto found = docDefs_.find(paperId);
    return found == docDefs_.end() ? nullptr : &found->second;
}

const FactDef* FactLib::findFact(std::string_view path) const {
    const auto found = factDefs_.find(path);
    return found == factDefs_.end() ? nullptr : found->second;
}

FactSet FactLib::getFacts(std::string_view paperId) const {
    FactSet facts;
    if (const DocDef* doc = findDoc(paperId)) {
        // The localized text is taken from `valLoc`, not copied from `val`.
        for (const FactDef& fact : doc->factDefs) facts.set(fact.path, FactValue::makeText(fact.val, fact.valLoc));
    }
    return facts;
}

bool FactLib::isMultiPaper(std::string_view paperId) const {
    return fieldOr(findDoc(paperId), &DocDef::multi);
}

int FactLib::getPaperMoney(std::string_view paperId) const {
    return fieldOr(findDoc(paperId), &DocDef::money);
}

std::optional<std::string> FactLib::getPaperAchievementId(std::string_view paperId) const {
    return fieldOr(findDoc(paperId), &DocDef::achievementId);
}

std::optional<std::string> FactLib::getPaperSayTrade(std::string_view paperId) const {
    return fieldOr(findDoc(paperId), &DocDef::sayTrade);
}

std::span<const std::string> FactLib::getClearConfusionFactPaths(std::string_view paperId) const {
    // The span views the paper's own list, so it is valid only as long as this object.
    if (const DocDef* doc = findDoc(paperId)) return doc->clearConfusionPaths;
    return {};
}

double FactLib::generatePaperExpirationDate(Rand& rand, std::string_view paperId, double nowDate,
                                            double durationInMonths) const {
    const DocDef* doc = findDoc(paperId);
    // For an unknown paper the date is `nowDate` itself, and nothing is drawn from `rand`.
    return doc ? doc->generateExpirationDate(rand, nowDate, durationInMonths) : nowDate;
}

std::string_view FactLib::getPaperStay(std::string_view paperId) const {
    if (const DocDef* doc = findDoc(paperId)) return doc->stay;
    return {};
}

bool FactLib::getPaperPersists(std::string_view paperId) const {
    const std::string_view stay = getPaperStay(paperId);
    return stay == "game" || stay == "day";
}

std::vector<std::string> FactLib::getPersistPaperIds() const {
    std::vector<std::string> ids = debugGetAllPaperIds();
    // The ids stay in ascending order, because they were read from a sorted map.
    std::erase_if(ids, [this](const std::string& id) { return !getPaperPersists(id); });
    return ids;
}

bool FactLib::hasFact(std::string_view path) const {
    // The mark is dropped only for this query, so "~a/b" is looked up as "a/b" here, while
    // findFact takes a path as it stands.
    if (path.starts_with('~')) path.remove_prefix(1);
    return findFact(path) != nullptr;
}

bool FactLib::getFactIsEditable(std::string_view path) const {
    return fieldOr(findFact(path), &FactDef::editable);
}

std::optional<std::string> FactLib::getFactFormat(std::string_view path, std::string_view def) const {
    const FactDef* fact = findFact(path);
    // With the default `def` an undefined fact gives a present but empty string, which a caller
    // can still tell from the missing value of a fact without a format.
    return fact ? fact->format : std::string(def);
}

std::string FactLib::getFactPrefix(std::string_view path) const {
    return fieldOr(findFact(path), &FactDef::prefix);
}

bool FactLib::getFactInvalidatesPath(std::string_view path, std::string_view value, std::string_view nation,
                                     std::string_view otherPath) const {
    const FactDef* fact = findFact(path);
    return fact && fact->getInvalidatesPath(value, nation, otherPath);
}

bool FactLib::getShouldNoticeError(std::string_view path) const {
    // An undefined fact gives false, although the field of a FactDef starts as true.
    return fieldOr(findFact(path), &FactDef::noticeErrors);
}

std::string FactLib::getCiteText(std::string_view path, std::string_view value) const {
    const FactDef* fact = findFact(path);
    return fact ? fact->getCite(*this, value) : "UNKNOWN";
}

std::vector<FactGroup> FactLib::getFactGroups(std::string_view nationality) const {
    std::vector<FactGroup> groups;
    groups.reserve(groupDefs_.size());
    for (const GroupDef& def : groupDefs_) groups.push_back(def.getNationalizedFactGroup(nationality));
    return groups;
}

FactGroup FactLib::getExpandedFactGroup(const FactGroup& group, std::string_view nationality) const {
    // The patterns are expanded against the known fact paths first and the marker is replaced
    // afterwards, the same order as for the groups of the file.
    return GroupDef::makeFromFactGroup(group, factPaths_).getNationalizedFactGroup(nationality);
}

std::optional<std::string> FactLib::getConfiscationWhen(std::string_view confiscationId) const {
    return confiscationText(findConfiscation(confiscationId), &ConfiscationDef::when);
}

std::optional<std::string> FactLib::getConfiscationRuleDesc(std::string_view confiscationId) const {
    return confiscationText(findConfiscation(confiscationId), &ConfiscationDef::ruleDesc);
}

std::optional<std::string> FactLib::getConfiscationErrorDesc(std::string_view confiscationId) const {
    return confiscationText(findConfiscation(confiscationId), &ConfiscationDef::errorDesc);
}

std::vector<FactDef::InvalidatedPathDescription> FactLib::debugGetInvalidatedPathDescriptions(
    std::string_view path) const {
    if (const FactDef* fact = findFact(path)) return fact->debugGetInvalidatedPathDescriptions();
    return {};
}

std::vector<std::string> FactLib::debugGetAllPaperIds() const {
    std::vector<std::string> ids;
    for (const auto& [id, doc] : docDefs_) ids.push_back(id);
    return ids;
}

FactSet FactLib::debugGetAllFacts() const {
    FactSet facts;
    // The lookup cannot give null: a path enters the list only together with its entry in the
    // index.
    for (const std::string& path : factPaths_) facts.setValueText(path, findFact(path)->val);
    return facts;
}

}  // namespace kestrova
