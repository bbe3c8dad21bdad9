/*
 * Reads the definition of a paper with its pages, and makes the images that show it closed. Style
 * passes from a blank mark to the paper, then to its pages and their marks. The static helpers
 * translate the texts used for reveals and for repeated papers, and the searches at the end look
 * through the pages in order. A definition borrows its sound set by pointer and does not own it.
 */
#include "data/paper/PaperDef.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/Failure.h"
#include "app/Num.h"
#include "app/Pattern.h"
#include "app/Xml.h"
#include "app/aud/Speaker.h"
#include "app/vis/Image.h"
#include "app/vis/ImageTools.h"
#include "data/Res.h"
#include "data/paper/PaperXml.h"

namespace kestrova {
namespace {

constexpr Pixel kCounterShadowColor = 0xFF676C54;

// A dock point outranks the fact library: a docking paper stays for the day even when its facts
// say "game". Any text other than "day" and "game" counts as NONE.
Stay stayOf(std::string_view factStay, bool hasDockPoint) {
    if (factStay == "day" || hasDockPoint) return Stay::DAY;
    return factStay == "game" ? Stay::GAME : Stay::NONE;
}

// The envelope is recognised by its id, and its "canconfiscate" attribute is not consulted.
FilerType filerTypeOf(const Xml& paper) {
    if (paper.att("id") == "FilerEnvelope") return FilerType::ONLYFILER;
    return paper.attBool("canconfiscate", false) ? FilerType::CANFILER : FilerType::NONE;
}

// Returns a reference into the map, not a copy. An element without "sounds" uses the set called
// "paper", which must then exist.
const SoundsDef& soundsOf(const Xml& paper, const SoundsDefs& soundsDefs) {
    const std::string id = paper.att("sounds", "paper");
    const auto found = soundsDefs.find(id);
    if (found == soundsDefs.end())
        throw Failure(fmt::format("Sound set not found: {} (paper {})", id, paper.att("id")));
    return found->second;
}

// Gives 8 for both 7 and 8. Meant for sizes, which are not negative.
int roundedUpToEven(int value) {
    return (value + 1) / 2 * 2;
}

}  // namespace

SoundsDef::SoundsDef(const Xml& element)
    : id(element.att("id")),
      dragStart(element.get("dragstart")),
      dragStop(element.get("dragstop")),
      drop(element.get("drop")),
      toTop(element.get("totop")),
      turnPage(element.get("turnpage")) {}

void SoundsDef::play(Speaker& speaker, const std::optional<std::string>& soundId) {
    if (soundId) speaker.play(*soundId);
}

PaperDef::PaperDef(const Xml& element, std::string_view factStay, const SoundsDefs& soundsDefs)
    : id(element.att("id")),
      nation(element.att("nation", "")),
      outerImageName(element.att("outer")),
      mountImageName(element.get("mount")),
      tradeForPaperId(element.get("trade")),
      sounds(&soundsOf(element, soundsDefs)),
      filerType(filerTypeOf(element)),
      visaCenter(PaperXml::optionalPoint(element, "visacenter")),
      hasDockPoint(element.attBool("dock", false)),
      fromTraveler(element.attBool("fromtraveler", false)),
      stampable(element.attBool("stampable", false)),
      inspectable(element.attBool("inspectable", true)),
      rotateOuter(element.attBool("rotate", true)),
      oddShape(element.attBool("oddshape", false)),
      canPinch(element.attBool("canpinch", false)) {
    stay = stayOf(factStay, hasDockPoint);
    // An explicit reveal wins over the dock point. With neither, the member keeps the default of
    // its type.
    if (element.has("reveal")) {
        reveal = getReveal(element.att("reveal"));
    } else if (hasDockPoint) {
        reveal = {Reveal::Kind::DOCKED};
    }
    const Mark defaults = Mark::fromXml(element, Mark());
    for (const Xml* page : element.elementsNamed("page")) pages.emplace_back(*page, defaults);
}

// "ondesk:120,80" gives ONDESK at 120, 80, and "ondesk" without readable numbers gives ONDESK
// without a position. A text that fits no case means FROMSLOT, so a misspelt one is not reported.
Reveal PaperDef::getReveal(std::string_view text) {
    using enum Reveal::Kind;
    if (text == "printbottom") return {PRINTBOTTOM};
    if (text == "spitfromright") return {SPITFROMRIGHT};
    if (text == "infiler") return {INFILER};
    if (text == "printtop") return {PRINTTOP};
    if (!text.starts_with("ondesk")) return {FROMSLOT};

    static const Pattern kOnDesk(R"((?i)ondesk:(\d+),(\d+))");
    const auto pos = kOnDesk.find(text);
    return pos ? Reveal{ONDESK, Num::parseInt((*pos)[1]), Num::parseInt((*pos)[2])} : Reveal{ONDESK};
}

std::string PaperDef::makeIdWithIndex(std::string_view paperId, int index) {
    return index == 0 ? std::string(paperId) : fmt::format("{}_{}", paperId, index);
}

// Undoes makeIdWithIndex: "Passport_2" gives "Passport" and 2, and a plain "Passport" gives index
// 0. The split is at the first underscore, so the round trip works only for paper ids that contain
// none.
IdAndIndex PaperDef::getIdAndIndex(std::string_view idWithIndex) {
    const auto separator = idWithIndex.find('_');
    if (separator == idWithIndex.npos) return {std::string(idWithIndex), 0};
    return {std::string(idWithIndex.substr(0, separator)), Num::parseInt(idWithIndex.substr(separator + 1))};
}

std::shared_ptr<const Image> PaperDef::getOuterImage(const Res& res) const {
    return res.getImage(PaperXml::kImageFolder + outerImageName);
}

std::shared_ptr<const Image> PaperDef::getMountImage(const Res& res) const {
    if (!mountImageName) return nullptr;
    return res.getImage(PaperXml::kImageFolder + *mountImageName);
}

std::shared_ptr<const Image> PaperDef::generateRotatedOuterImage(const Res& res, double angle) const {
    ImagePtr outer = getOuterImage(res);
    // Papers that dock or hang ignore the angle and keep their full size; the result is then the
    // plain outer image.
    if (hasDockPoint || isMountable()) return outer;

    const auto turned = outer->transformed(angle, kOuterImageScale);
    // The extra row makes room for the shadow below, and both sides are rounded up to even: a
    // turned picture of 61 by 40 gets a canvas of 62 by 42.
    auto result = std::make_shared<Image>(roundedUpToEven(turned->width()), roundedUpToEven(turned->height() + 1));
    // The shadow must go first, so that the paper covers all of it but the edge that sticks out to
    // the left and below.
    result->paste(*ImageTools::createShadow(*turned, kCounterShadowColor), -1, 2, std::nullopt, PasteMode::OVERLAY);
    result->paste(*turned, 0, 0, std::nullopt, PasteMode::OVERLAY);
    return result;
}

// Page ids default to "none", so that name finds the first page without an id.
int PaperDef::findPageIndex(std::string_view pageId) const {
    const auto found = std::ranges::find(pages, pageId, &PageDef::id);
    return found == pages.end() ? -1 : static_cast<int>(found - pages.begin());
}

// Compares the raw text, so a mark that shows a fact is found by its "$" and fact id. The pointer
// refers into `pages` and ends with them.
const Mark* PaperDef::findMarkWithText(std::string_view text) const {
    for (const PageDef& page : pages) {
        for (const Mark& mark : page.marks) {
            if (mark.type == MarkType::TEXT && mark.text == text) return &mark;
        }
    }
    return nullptr;
}

}  // namespace kestrova
