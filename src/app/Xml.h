#pragma once

#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestrova {

/// A node of an XML tree. It owns its children, and a copy is a deep copy without a parent. A child stays at its
/// address until it is removed, whatever else happens to the tree. Comments and declarations are dropped on reading.
class Xml {
public:
    enum class Type { Document, Element, Text };
    using Attribute = std::pair<std::string, std::string>;

    /// Deeper documents fail to parse.
    static constexpr int kMaxDepth = 200;

    /// An empty document.
    Xml() = default;
    Xml(const Xml& other);
    Xml(Xml&& other) noexcept;
    /// Takes the other node's content and keeps this one's place in its tree.
    Xml& operator=(Xml other) noexcept;
    ~Xml() = default;

    static Xml createElement(std::string name);
    static Xml createText(std::string text);
    /// Reads a document, ignoring trailing NULs. Malformed text throws a Failure that names `source`.
    static Xml parse(std::string_view text, std::string_view source = "text");
    /// Reads a document and gives its first element; throws when it has none.
    static Xml parseRoot(std::string_view text, std::string_view source = "text");

    /// The node as XML, without added indentation or line breaks.
    std::string toString() const;

    Type type() const { return type_; }
    bool isElement() const { return type_ == Type::Element; }
    /// An element's name; empty for other nodes.
    const std::string& name() const { return name_; }
    /// A text node's text, entities decoded; empty for other nodes.
    const std::string& value() const { return value_; }
    void setValue(std::string value) { value_ = std::move(value); }
    /// All the text below this node, without markup.
    std::string innerText() const;
    /// Null for a root.
    const Xml* parent() const { return parent_; }

    const std::vector<Attribute>& attributes() const { return attributes_; }
    bool has(std::string_view attribute) const { return find(attribute) != nullptr; }
    /// Null when absent.
    const std::string* find(std::string_view attribute) const;
    std::optional<std::string> get(std::string_view attribute) const;

    /// A required attribute: these throw "<element> is missing attribute <attribute>".
    const std::string& att(std::string_view attribute) const;
    int attInt(std::string_view attribute) const;
    double attFloat(std::string_view attribute) const;
    /// Only the exact text "true" is true.
    bool attBool(std::string_view attribute) const;

    /// An optional attribute: the fallback serves only when it is absent.
    std::string att(std::string_view attribute, std::string_view fallback) const;
    int attInt(std::string_view attribute, int fallback) const;
    double attFloat(std::string_view attribute, double fallback) const;
    bool attBool(std::string_view attribute, bool fallback) const;

    Xml& set(std::string_view attribute, std::string value);
    void remove(std::string_view attribute);

    /// Every child in document order, text nodes included. Text that is only white space is kept too.
    const std::list<Xml>& children() const { return children_; }
    /// The child elements as they are now, so the tree may be changed while they are walked.
    std::vector<const Xml*> elements() const;
    std::vector<Xml*> elements();
    std::vector<const Xml*> elementsNamed(std::string_view name) const;
    std::vector<Xml*> elementsNamed(std::string_view name);
    /// Null when there is none.
    const Xml* firstElement() const;
    Xml* firstElement();
    const Xml* firstElementNamed(std::string_view name) const;
    Xml* firstElementNamed(std::string_view name);
    /// The first child element of that name; throws "<element> is missing element <name>".
    const Xml& child(std::string_view name) const;

    /// These give the child in its new place.
    Xml& addChild(Xml child);
    Xml& addElement(std::string name) { return addChild(createElement(std::move(name))); }
    /// Destroys the child. False when it is not one.
    bool removeChild(const Xml& child);
    void clearChildren() { children_.clear(); }

private:
    void adoptChildren();

    Type type_ = Type::Document;
    std::string name_;
    std::string value_;
    std::vector<Attribute> attributes_;
    std::list<Xml> children_;
    Xml* parent_ = nullptr;
};

/// Lookups among the child elements of a node.
namespace XmlUtil {

const Xml* getFirstChild(const Xml& node, std::string_view childName);
const Xml* getFirstChild(const Xml& node, std::string_view childName, std::string_view attName,
                         std::string_view attValue);
/// The attribute of the first child of that name which has it.
std::string getFirstChildAtt(const Xml& node, std::string_view childName, std::string_view attName,
                             std::string_view fallback = {});
/// The "path" element after this one; null when the node is the last of them or not a "path".
const Xml* getNextSibling(const Xml& node);

}  // namespace XmlUtil

}  // namespace kestrova
