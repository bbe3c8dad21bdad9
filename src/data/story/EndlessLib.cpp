/*
 * Reads the styles and courses of the endless mode and turns pairs of them into ids and back. Both
 * lists are filled once, in the constructor, and are then only read. An EndlessId points straight
 * at elements of these lists and shares their ownership, so the lists must not grow or be
 * reordered after loading.
 */
#include "data/story/EndlessLib.h"

#include <algorithm>

#include "app/Failure.h"
#include "app/Num.h"
#include "app/StringUtil.h"
#include "app/Xml.h"
#include "data/formats/XmlRoot.h"

namespace kestrova {
namespace {

ScoreScale readScoreScale(const Xml& score) {
    // A default scale supplies whatever the element leaves out, so a "score" without attributes
    // multiplies by 1 at any time.
    const ScoreScale flat;
    return {score.attFloat("scale0", flat.scale0), score.attFloat("scale1", flat.scale1),
            score.attFloat("time0", flat.time0), score.attFloat("time1", flat.time1)};
}

template <class Item>
std::shared_ptr<std::vector<Item>> readAll(const Xml& root, const std::string& elementName) {
    auto items = std::make_shared<std::vector<Item>>();
    for (const Xml* element : root.elementsNamed(elementName)) items->emplace_back(*element);
    // The default is the second entry, so defaultStyle and defaultCourse could not index a shorter
    // list.
    if (items->size() < 2) throw Failure("Endlesses.xml needs at least two of: " + elementName);
    return items;
}

template <class Item>
const Item* findById(const std::vector<Item>& items, std::string_view id) {
    const auto found = std::ranges::find(items, id, &Item::id);
    // The pointer leads into the vector and is valid only while the vector lives and keeps its
    // elements in place.
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

// The element's name is the id of the event, and a missing number counts as 0.
EndlessAction::EndlessAction(const Xml& element)
    : id(element.name()),
      scoreDelta(parseSigned(element.att("score", ""))),
      scoreDeltaDelta(parseSigned(element.att("delta", ""))),
      timeDelta(parseSigned(element.att("time", ""))),
      endGame(element.attBool("end", false)) {}

int EndlessAction::parseSigned(std::string_view text) {
    // The sign is cut off before parsing: "-15" is read as 15 and negated, "+20" is read as 20.
    if (text.starts_with('-')) return Num::toInt(-1.0 * Num::parseInt(text.substr(1)));
    return Num::parseInt(text.starts_with('+') ? text.substr(1) : text);
}

int ScoreScale::getScale(double time) const {
    // With no span between the two times there is nothing to interpolate, so the scale jumps:
    // scale0 before that time, scale1 from it on.
    if (time0 == time1) return Num::toInt(time < time1 ? scale0 : scale1);
    // Going from 1 to 3 between times 0 and 100, the scale at 50 is 2.
    return Num::toInt(Num::lerpScale(time, time0, time1, scale0, scale1));
}

EndlessStyle::EndlessStyle(const Xml& element)
    : id(element.att("id")),
      name(element.att("name")),
      description(element.att("desc")),
      timeLimit(element.attFloat("time", 0)),
      reportScoreMax(element.attBool("reportscoremax", false)),
      iconAssetName(element.att("icon")),
      buttonAssetName(element.att("button")),
      leaderboardIdFragment(element.att("leaderboard")),
      bulletin(element.att("bulletin")) {
    if (const Xml* score = element.firstElementNamed("score")) scoreScale = readScoreScale(*score);
    for (const Xml* child : element.elements()) {
        // Every child but "score" is an action, whatever its name. When a name is repeated, the
        // last element wins.
        if (child->name() != "score") actions.insert_or_assign(child->name(), EndlessAction(*child));
    }
}

const EndlessAction* EndlessStyle::getAction(std::string_view actionId) const {
    const auto found = actions.find(actionId);
    return found == actions.end() ? nullptr : &found->second;
}

EndlessCourse::EndlessCourse(const Xml& element)
    : id(element.att("id")),
      name(element.att("name")),
      dayId(element.attInt("day")),
      buttonAssetName(element.att("button")),
      leaderboardIdFragment(element.att("leaderboard")) {}

EndlessId::EndlessId(const EndlessLib& endlessLib, std::string_view styleId, std::string_view courseId) {
    const EndlessStyle* style = endlessLib.getStyle(styleId);
    const EndlessCourse* course = endlessLib.getCourse(courseId);
    // The pointer shares ownership of the whole vector but points at one element, so holding an id
    // keeps every style alive.
    style_ = {endlessLib.styles_, style ? style : &endlessLib.defaultStyle()};
    course_ = {endlessLib.courses_, course ? course : &endlessLib.defaultCourse()};
}

std::string EndlessId::toString() const {
    return styleId() + ":" + courseId();
}

// getEndlessIdFromLeaderboardId compares against this exact text, so the single space between the
// fragments matters there too.
std::string EndlessId::toLeaderboardId() const {
    return style_->leaderboardIdFragment + " " + course_->leaderboardIdFragment;
}

EndlessLib::EndlessLib(const Res& res) {
    const Xml root = readXmlRoot(res, "assets/data/Endlesses.xml");
    styles_ = readAll<EndlessStyle>(root, "style");
    courses_ = readAll<EndlessCourse>(root, "course");
}

const EndlessStyle* EndlessLib::getStyle(std::string_view id) const {
    return findById(*styles_, id);
}

const EndlessCourse* EndlessLib::getCourse(std::string_view id) const {
    return findById(*courses_, id);
}

EndlessId EndlessLib::getEndlessIdFromString(std::string_view text) const {
    std::vector<std::string> parts = StringUtil::split(text, ":");
    // Guarantees two parts: a text without a colon gets an empty course, and anything after a
    // second colon is dropped.
    parts.resize(2);
    return {*this, parts[0], parts[1]};
}

std::optional<EndlessId> EndlessLib::getEndlessIdFromLeaderboardId(std::string_view leaderboardId) const {
    for (const EndlessStyle& style : *styles_) {
        for (const EndlessCourse& course : *courses_) {
            // The text is not taken apart, as a fragment may itself contain spaces. Each pairing
            // is built and compared instead, and the first match in file order wins.
            if (EndlessId id(*this, style.id, course.id); id.toLeaderboardId() == leaderboardId) return id;
        }
    }
    return std::nullopt;
}

}  // namespace kestrova
