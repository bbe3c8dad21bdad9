/*
 * Expands group templates into groups of concrete fact paths, and answers which paths of a group
 * belong together. A template is built once, with each pattern replaced by the known paths that
 * match it. The "[NATION]" marker stays in until getNationalizedFactGroup fills it in on a copy,
 * so one template serves any number of nationalities.
 */
#include "data/facts/FactGroup.h"

#include <algorithm>

#include "app/Pattern.h"
#include "app/StringUtil.h"
#include "app/Xml.h"

namespace kestrova {
namespace {

void nationalize(std::string& text, std::string_view nationality) {
    constexpr std::string_view kMarker = "[NATION]";
    if (StringUtil::contains(text, kMarker)) text = StringUtil::replace(text, kMarker, nationality);
}

}  // namespace

bool FactGroup::hasPath(std::string_view path) const {
    return std::ranges::any_of(paths, [&](const FactGroupPath& member) { return member.answersTo(path); });
}

// Looks only at member paths, so a path that is known just as a proxy comes back unchanged. The
// result views either the argument or this group, and must not outlive them.
std::string_view FactGroup::getProxiedPath(std::string_view path) const {
    const auto member = std::ranges::find(paths, path, &FactGroupPath::path);
    return member == paths.end() ? path : member->proxiedPath();
}

std::vector<CorrelationPair> FactGroup::autoGetCorrelationPairs(std::string_view path) const {
    std::vector<CorrelationPair> pairs;
    for (const FactGroupPath& member : paths) {
        if (!member.answersTo(path)) continue;
        for (const FactGroupPath& other : paths) {
            // Addresses are compared, not paths, so a member is left out only against itself. With
            // members A (proxy P), B and C, the path P gives the pairs A-B and A-C.
            if (&other != &member) pairs.push_back({member.path, other.path});
        }
    }
    return pairs;
}

GroupDef GroupDef::makeFromNode(const Xml& node, std::span<const std::string> factPaths) {
    FactGroup group{node.att("id"), {}};
    for (const Xml* member : node.elementsNamed("path"))
        group.paths.push_back({member->att("val"), member->get("proxy")});
    return makeFromFactGroup(group, factPaths);
}

GroupDef GroupDef::makeFromFactGroup(const FactGroup& group, std::span<const std::string> factPaths) {
    GroupDef def;
    def.group_.id = group.id;
    for (const FactGroupPath& member : group.paths) def.addExpandedPaths(member, factPaths);
    return def;
}

void GroupDef::addExpandedPaths(const FactGroupPath& member, std::span<const std::string> factPaths) {
    if (!StringUtil::contains(member.path, "*")) {
        group_.paths.push_back(member);
        return;
    }
    const Pattern pattern = Pattern::ignoringCase(member.path);
    for (const std::string& path : factPaths) {
        // Each expanded path keeps the pattern's proxy. A path that two patterns match is added
        // twice.
        if (pattern.matches(path)) group_.paths.push_back({path, member.proxy});
    }
}

FactGroup GroupDef::getNationalizedFactGroup(std::string_view nationality) const {
    FactGroup group = group_;
    nationalize(group.id, nationality);
    for (FactGroupPath& member : group.paths) {
        nationalize(member.path, nationality);
        if (member.proxy) nationalize(*member.proxy, nationality);
    }
    return group;
}

}  // namespace kestrova
