/*
 * Builds, copies, edits and searches a tree of XML nodes. A node owns its children in a list and
 * they point back at it, so the copy and move constructors, the assignment and addChild must renew
 * those back pointers. Searches among child elements share two templates, one collecting all
 * matches and one stopping at the first. The required attribute getters rest on att, which throws
 * a Failure on absence, and the ones with a fallback ask has first.
 */
#include "app/Xml.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "app/Failure.h"
#include "app/Num.h"

namespace kestrova {
namespace {

// Serves const and mutable lists alike, because the pointer type follows from front(). That call
// sits inside decltype and is not evaluated, so an empty list is fine. Without a name, every child
// element matches.
template <class Children>
auto collectElements(Children& children, std::optional<std::string_view> name) {
    std::vector<decltype(&children.front())> found;
    for (auto& child : children) {
        if (child.isElement() && (!name || child.name() == *name)) found.push_back(&child);
    }
    return found;
}

template <class Children>
auto* findElement(Children& children, std::optional<std::string_view> name) {
    const auto found = std::ranges::find_if(
        children, [&](const Xml& child) { return child.isElement() && (!name || child.name() == *name); });
    return found == children.end() ? nullptr : &*found;
}

}  // namespace

// Copying the list runs this constructor for each child, which links the deeper levels. The direct
// copies still have a null parent_ until adoptChildren points them at this node.
Xml::Xml(const Xml& other)
    : type_(other.type_),
      name_(other.name_),
      value_(other.value_),
      attributes_(other.attributes_),
      children_(other.children_) {
    adoptChildren();
}

// Moving the list hands over its nodes without moving the children in memory. Pointers to them
// stay good, and only their parent_ must change to the new address.
Xml::Xml(Xml&& other) noexcept
    : type_(other.type_),
      name_(std::move(other.name_)),
      value_(std::move(other.value_)),
      attributes_(std::move(other.attributes_)),
      children_(std::move(other.children_)) {
    adoptChildren();
}

// The by-value argument is complete before anything here changes, so a node can be assigned one of
// its own descendants. The children held until now are destroyed, and pointers to them dangle.
Xml& Xml::operator=(Xml other) noexcept {
    type_ = other.type_;
    name_ = std::move(other.name_);
    value_ = std::move(other.value_);
    attributes_ = std::move(other.attributes_);
    children_ = std::move(other.children_);
    adoptChildren();
    return *this;
}

void Xml::adoptChildren() {
    for (Xml& child : children_) child.parent_ = this;
}

Xml Xml::createElement(std::string name) {
    Xml node;
    node.type_ = Type::Element;
    node.name_ = std::move(name);
    return node;
}

Xml Xml::createText(std::string text) {
    Xml node;
    node.type_ = Type::Text;
    node.value_ = std::move(text);
    return node;
}

// Goes depth first, in document order: an element holding "x", a child element around "y", and
// then "z" gives "xyz".
std::string Xml::innerText() const {
    std::string text = value_;
    for (const Xml& child : children_) text += child.innerText();
    return text;
}

// The pointer leads into the attribute vector, so adding or removing an attribute can leave it
// dangling.
const std::string* Xml::find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes_, attribute, &Attribute::first);
    return found == attributes_.end() ? nullptr : &found->second;
}

std::optional<std::string> Xml::get(std::string_view attribute) const {
    if (const std::string* text = find(attribute)) return *text;
    return std::nullopt;
}

const std::string& Xml::att(std::string_view attribute) const {
    if (const std::string* text = find(attribute)) return *text;
    throw Failure(fmt::format("{} is missing attribute {}", name_, attribute));
}

int Xml::attInt(std::string_view attribute) const {
    return Num::parseInt(att(attribute));
}

double Xml::attFloat(std::string_view attribute) const {
    return Num::parseFloat(att(attribute));
}

bool Xml::attBool(std::string_view attribute) const {
    return att(attribute) == "true";
}

std::string Xml::att(std::string_view attribute, std::string_view fallback) const {
    return has(attribute) ? att(attribute) : std::string(fallback);
}

int Xml::attInt(std::string_view attribute, int fallback) const {
    return has(attribute) ? attInt(attribute) : fallback;
}

double Xml::attFloat(std::string_view attribute, double fallback) const {
    return has(attribute) ? attFloat(attribute) : fallback;
}

// A present value other than "true" beats the fallback: "1" with a fallback of true gives false.
bool Xml::attBool(std::string_view attribute, bool fallback) const {
    return has(attribute) ? attBool(attribute) : fallback;
}

// A known attribute keeps its position and a new one goes last, so names stay unique and in order
// of first setting.
Xml& Xml::set(std::string_view attribute, std::string value) {
    const auto found = std::ranges::find(attributes_, attribute, &Attribute::first);
    if (found == attributes_.end()) {
        attributes_.emplace_back(attribute, std::move(value));
    } else {
        found->second = std::move(value);
    }
    return *this;
}

void Xml::remove(std::string_view attribute) {
    const auto found = std::ranges::find(attributes_, attribute, &Attribute::first);
    if (found != attributes_.end()) attributes_.erase(found);
}

std::vector<const Xml*> Xml::elements() const {
    return collectElements(children_, std::nullopt);
}

std::vector<Xml*> Xml::elements() {
    return collectElements(children_, std::nullopt);
}

std::vector<const Xml*> Xml::elementsNamed(std::string_view name) const {
    return collectElements(children_, name);
}

std::vector<Xml*> Xml::elementsNamed(std::string_view name) {
    return collectElements(children_, name);
}

const Xml* Xml::firstElement() const {
    return findElement(children_, std::nullopt);
}

Xml* Xml::firstElement() {
    return findElement(children_, std::nullopt);
}

const Xml* Xml::firstElementNamed(std::string_view name) const {
    return findElement(children_, name);
}

Xml* Xml::firstElementNamed(std::string_view name) {
    return findElement(children_, name);
}

const Xml& Xml::child(std::string_view name) const {
    if (const Xml* found = firstElementNamed(name)) return *found;
    // A document's name is empty, so the message needs a word of its own for it.
    throw Failure(fmt::format("{} is missing element {}", type_ == Type::Document ? "Document" : name_, name));
}

Xml& Xml::addChild(Xml child) {
    Xml& added = children_.emplace_back(std::move(child));
    // Must follow the move into the list, because the move constructor leaves parent_ null.
    added.parent_ = this;
    return added;
}

// Compares addresses, not content, so an equal copy is not removed. After a true result the
// caller's reference is dead.
bool Xml::removeChild(const Xml& child) {
    return children_.remove_if([&](const Xml& candidate) { return &candidate == &child; }) > 0;
}

namespace XmlUtil {

const Xml* getFirstChild(const Xml& node, std::string_view childName) {
    return node.firstElementNamed(childName);
}

const Xml* getFirstChild(const Xml& node, std::string_view childName, std::string_view attName,
                         std::string_view attValue) {
    for (const Xml* child : node.elementsNamed(childName)) {
        // has comes first because att throws when the attribute is absent.
        if (child->has(attName) && child->att(attName) == attValue) return child;
    }
    return nullptr;
}

std::string getFirstChildAtt(const Xml& node, std::string_view childName, std::string_view attName,
                             std::string_view fallback) {
    for (const Xml* child : node.elementsNamed(childName)) {
        if (child->has(attName)) return child->att(attName);
    }
    return std::string(fallback);
}

const Xml* getNextSibling(const Xml& node) {
    if (!node.parent()) return nullptr;
    const std::vector<const Xml*> paths = node.parent()->elementsNamed("path");
    const auto found = std::ranges::find(paths, &node);
    // The distance to the end is 0 when the node is not in the list and 1 when it is the last. For
    // the second of three it is 2, and found[1] is the third.
    return paths.end() - found > 1 ? found[1] : nullptr;
}

}  // namespace XmlUtil

}  // namespace kestrova
