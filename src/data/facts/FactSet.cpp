/*
 * Stores fact values by path, converts their text to and from numbers and lists, merges sets, and
 * writes them as XML. The setters all go through `set`, and the typed getters parse the text
 * afresh at each call. Only paths and texts reach the XML, and the hash is taken from that XML, so
 * a change of localized text, name or date alone does not alter it.
 */
#include "data/facts/FactSet.h"

#include <utility>

#include "app/Digest.h"
#include "app/Failure.h"
#include "app/Num.h"
#include "app/StringUtil.h"
#include "app/Trace.h"
#include "app/Xml.h"

namespace kestrova {

const FactValue* FactSet::getValue(std::string_view path) const {
    const auto found = facts_.find(path);
    return found == facts_.end() ? nullptr : &found->second;
}

std::string FactSet::getValueText(std::string_view path, std::string_view def) const {
    const FactValue* value = getValue(path);
    return value ? value->text : std::string(def);
}

std::string_view FactSet::viewValueText(std::string_view path) const {
    // The view is into the stored value, so it must not be used after that fact is changed.
    const FactValue* value = getValue(path);
    return value ? std::string_view(value->text) : std::string_view();
}

std::string FactSet::getValueLocalizedText(std::string_view path, std::string_view def) const {
    const FactValue* value = getValue(path);
    return value ? value->localizedText : std::string(def);
}

int FactSet::getValueInt(std::string_view path, int def) const {
    const FactValue* value = getValue(path);
    // `def` stands in only for a missing fact. One that is present but empty or unreadable, such
    // as "abc", gives 0.
    return value ? readFactInt(value->text).value_or(0) : def;
}

double FactSet::getValueFloat(std::string_view path, double def) const {
    const FactValue* value = getValue(path);
    return value ? Num::parseFloat(value->text) : def;
}

std::vector<std::string> FactSet::getValueStringArray(std::string_view path, std::string_view separator) const {
    const std::string_view text = viewValueText(path);
    // A missing fact and one with an empty text both give a list without items.
    if (text.empty()) return {};
    return StringUtil::split(text, separator);
}

void FactSet::set(std::string_view path, FactValue value) {
    if (auto found = facts_.find(path); found != facts_.end()) {
        // The whole value is replaced, so the former name, date and localized text go together
        // with the text.
        found.value() = std::move(value);
    } else {
        facts_.emplace(std::string(path), std::move(value));
    }
}

void FactSet::setValueText(std::string_view path, std::string_view value) {
    set(path, FactValue(std::string(value)));
}

void FactSet::setValueInt(std::string_view path, int value) {
    set(path, FactValue::makeInt(value));
}

void FactSet::setValueFloat(std::string_view path, double value) {
    set(path, FactValue::makeFloat(value));
}

void FactSet::setValueStringArray(std::string_view path, std::span<const std::string> items,
                                  std::string_view separator) {
    set(path, FactValue::makeStringArray(items, separator));
}

void FactSet::incInt(std::string_view path, int delta) {
    // A missing or unreadable fact counts as 0. The sum is stored in decimal, so "0x10" plus 1
    // becomes "17".
    setValueInt(path, Num::wrappingAdd(getValueInt(path), delta));
}

FactSet FactSet::combine(FactSet a, const FactSet& b) {
    for (const auto& [path, value] : b) {
        // A path that is already held keeps its value, so {x=1} with {x=2, y=3} gives {x=1, y=3}.
        // Values with equal text are not reported, even if their localized texts differ.
        const auto [held, added] = a.facts_.try_emplace(path, value);
        if (!added && held->second.text != value.text) {
            Trace::verbose("FactSet", R"(Duplicate fact when combining (keeping original): {} (orig:"{}" other:"{}")",
                           path, held->second.text, value.text);
        }
    }
    return a;
}

Xml FactSet::toXmlDoc() const {
    Xml doc;
    Xml& root = doc.addElement("facts");
    for (const auto& [path, value] : facts_) root.addElement("f").set("p", path).set("v", value.text);
    return doc;
}

FactSet FactSet::fromXmlDoc(const Xml& xml) {
    if (xml.type() == Xml::Type::Text) throw Failure("Invalid nodeType Text");
    FactSet facts;
    // The argument is the document, with "facts" as its child, as toXmlDoc builds it. If a path
    // occurs twice the last text wins, and each localized text becomes equal to the text read.
    for (const Xml* node : xml.child("facts").elementsNamed("f")) {
        const std::string& path = node->att("p");
        facts.setValueText(path, node->att("v"));
    }
    return facts;
}

std::string FactSet::getHash() const {
    return Digest::md5Hex(toXmlDoc().toString());
}

}  // namespace kestrova
