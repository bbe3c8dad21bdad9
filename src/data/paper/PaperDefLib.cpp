/*
 * Loads the papers, sound sets, inks and carousel settings once, in the constructor, and
 * afterwards only answers lookups. Sound sets come before papers, because each paper looks up its
 * set while it is built and keeps a pointer to it. Where definitions compete for an id, the later
 * one in the XML wins, either by replacing the earlier or because the search runs backwards.
 */
#include "data/paper/PaperDefLib.h"

#include "app/ArrayUtil.h"
#include "app/StringUtil.h"
#include "app/Trace.h"
#include "app/Xml.h"
#include "data/facts/FactLib.h"
#include "data/formats/XmlRoot.h"
#include "data/paper/PaperXml.h"

namespace kestrova {
namespace {

/// These have facts as papers do, but nothing to show, so callers ask for them in vain all day.
bool isPaperless(std::string_view id) {
    return id == "Booth" || id == "Traveler" || id == "Speech";
}

InkDef readInk(const Xml& ink) {
    return {ink.att("id"), Point::parse(ink.att("datepos")), ink.att("datefont"), PaperXml::color(ink, "datecolor")};
}

}  // namespace

PaperDefLib::PaperDefLib(const Res& res, const FactLib& factLib) {
    const Xml root = readXmlRoot(res, "assets/data/Papers.xml");
    for (const Xml* sounds : root.elementsNamed("sounds")) {
        soundsDefs_.insert_or_assign(sounds->att("id"), SoundsDef(*sounds));
    }
    // The growing vector may move its papers, but their sound pointers stay good, since map
    // entries do not move. No sound set may be removed after this.
    for (const Xml* paper : root.elementsNamed("paper")) {
        defs_.emplace_back(*paper, factLib.getPaperStay(paper->att("id")), soundsDefs_);
    }
    for (const Xml* ink : root.elementsNamed("ink")) inkDefs_[ink->att("id")] = readInk(*ink);
    readCarousel(root.child("carousel"));
}

void PaperDefLib::readCarousel(const Xml& carousel) {
    for (const Xml* group : carousel.elementsNamed("group")) {
        // The paper list is separated by commas, and spaces around the names do not matter: "A, B"
        // gives "A" and "B".
        carouselGroups_.push_back(
            {group->att("id"), group->attBool("tight", false), StringUtil::splitAndTrim(group->att("papers"), ",")});
    }
    for (const Xml* order : carousel.elementsNamed("forceorder")) {
        carouselForceOrders_[order->att("id")] = order->attInt("val");
    }
}

const PaperDef* PaperDefLib::find(std::string_view id, std::string_view nation) const {
    // Going backwards lets a later variant override a general definition. A general one placed
    // after a variant would hide it, because an empty nation matches too.
    for (auto def = defs_.rbegin(); def != defs_.rend(); ++def) {
        if (def->id == id && (nation.empty() || def->nation.empty() || def->nation == nation)) return &*def;
    }
    // Only unexpected misses are logged; the paperless ids would flood the trace.
    if (!isPaperless(id))
        Trace::info("PaperDefLib", "Failed to find paper: {} ({})", id, nation.empty() ? "null" : nation);
    return nullptr;
}

const InkDef* PaperDefLib::getInkDef(std::string_view id) const {
    const auto found = inkDefs_.find(id);
    return found == inkDefs_.end() ? nullptr : &found->second;
}

const SoundsDef* PaperDefLib::getSoundsDef(std::string_view id) const {
    const auto found = soundsDefs_.find(id);
    return found == soundsDefs_.end() ? nullptr : &found->second;
}

// A paper listed in several groups belongs to the last of them.
const CarouselGroupDef* PaperDefLib::getCarouselGroupDef(std::string_view paperId) const {
    for (auto group = carouselGroups_.rbegin(); group != carouselGroups_.rend(); ++group) {
        if (ArrayUtil::contains(group->paperIds, paperId)) return &*group;
    }
    return nullptr;
}

int PaperDefLib::getCarouselForceSortOrder(std::string_view paperId) const {
    auto found = carouselForceOrders_.find(paperId);
    // "DEFAULT" is an ordinary entry among the force orders, so the file can change the fallback
    // for unlisted papers.
    if (found == carouselForceOrders_.end()) found = carouselForceOrders_.find("DEFAULT");
    return found == carouselForceOrders_.end() ? 0 : found->second;
}

}  // namespace kestrova
