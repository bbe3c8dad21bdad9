/*
 * Keeps the path and animation elements as XML and builds a Path from them on request. The
 * constructor links the chained paths before it files them by id. createPath parses the element
 * anew on each call, so walkers on one route can get different scattered points.
 */
#include "data/story/PathLib.h"

#include "app/Failure.h"
#include "data/formats/XmlRoot.h"

namespace kestrova {
namespace {

/// Lets a chain of paths be written as nameless ones that each lead to "NEXT".
void linkUp(const std::vector<Xml*>& paths) {
    int nameless = 0;
    Xml* previous = nullptr;
    for (Xml* path : paths) {
        if (!path->has("id")) path->set("id", "auto-" + std::to_string(nameless++));
        // The path before gets the id just settled above: if the first two are nameless, the first
        // one's "NEXT" becomes "auto-1".
        if (previous && previous->get("next") == "NEXT") previous->set("next", path->att("id"));
        previous = path;
    }
}

}  // namespace

PathLib::PathLib(const Res& res) {
    Xml root = readXmlRoot(res, "assets/data/Paths.xml");
    const std::vector<Xml*> paths = root.elementsNamed("path");
    // Must come before the copies below, which would otherwise miss the new ids and links.
    linkUp(paths);
    for (const Xml* path : paths) paths_[path->att("id")] = *path;
    for (const Xml* anim : root.elementsNamed("anim")) anims_[anim->att("id")] = *anim;
}

Path PathLib::createPath(Rand& rand, std::string_view id) const {
    const auto path = paths_.find(id);
    if (path == paths_.end()) throw Failure("Path not found: " + std::string(id));
    const std::string animId = path->second.att("anim", "walk");
    const auto anim = anims_.find(animId);
    if (anim == anims_.end()) throw Failure("Anim not found for path: " + animId);
    return {rand, path->second, Anim(anim->second)};
}

std::vector<std::string> PathLib::getPathIds() const {
    std::vector<std::string> ids;
    for (const auto& [id, element] : paths_) ids.push_back(id);
    return ids;
}

}  // namespace kestrova
