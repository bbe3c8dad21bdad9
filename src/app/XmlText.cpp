/*
 * Reads and writes Xml trees by way of pugixml. Parsing loads the text into a pugi document and
 * copies that recursively into Xml nodes, so nothing in the result refers to the pugi document.
 * Writing goes the other way, through a temporary pugi document that is saved into a string.
 */
#include <algorithm>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "app/Failure.h"
#include "app/StringUtil.h"
#include "app/Xml.h"

namespace kestrova {
namespace {

/// White space is content, in texts and in attributes alike.
constexpr unsigned kParseOptions = (pugi::parse_default | pugi::parse_ws_pcdata) & ~pugi::parse_wconv_attribute;

// Appends, because pugixml may deliver the output in several pieces.
struct StringWriter : pugi::xml_writer {
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }

    std::string text;
};

void importChildren(pugi::xml_node from, Xml& to, int depth, std::string_view source) {
    // The document is depth 0 and its root element 1, so the 201st nested element throws, even an
    // empty one. This bounds the recursion.
    if (depth > Xml::kMaxDepth) throw Failure(fmt::format("Invalid XML in {}: nested too deeply", source));
    for (pugi::xml_node child : from.children()) {
        if (child.type() == pugi::node_element) {
            Xml& element = to.addElement(child.name());
            for (pugi::xml_attribute attribute : child.attributes()) element.set(attribute.name(), attribute.value());
            importChildren(child, element, depth + 1, source);
        } else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            // CDATA becomes an ordinary text node, so writing it back gives escaped text instead
            // of a CDATA section.
            to.addChild(Xml::createText(child.value()));
        }
    }
}

void exportNode(const Xml& node, pugi::xml_node parent) {
    if (node.type() == Xml::Type::Text) {
        parent.append_child(pugi::node_pcdata).set_value(node.value().c_str());
        return;
    }
    // A document has no markup of its own, so its children go straight into the given parent.
    pugi::xml_node target = node.isElement() ? parent.append_child(node.name().c_str()) : parent;
    for (const auto& [name, value] : node.attributes()) target.append_attribute(name.c_str()).set_value(value.c_str());
    for (const Xml& child : node.children()) exportNode(child, target);
}

}  // namespace

Xml Xml::parse(std::string_view text, std::string_view source) {
    text = StringUtil::stripTrailingNuls(text);
    pugi::xml_document parsed;
    const auto result = parsed.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
    // Text without any element is accepted here and gives a document without elements; parseRoot
    // is what rejects it.
    if (!result && result.status != pugi::status_no_document_element) {
        const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
        throw Failure(fmt::format("Invalid XML in {} on line {}: {}", source, line, result.description()));
    }
    Xml document;
    importChildren(parsed, document, 0, source);
    return document;
}

Xml Xml::parseRoot(std::string_view text, std::string_view source) {
    Xml document = parse(text, source);
    // Moving the root out detaches it from the local document, which is destroyed on return.
    if (Xml* root = document.firstElement()) return std::move(*root);
    throw Failure(fmt::format("Invalid XML in {}: no root element", source));
}

std::string Xml::toString() const {
    pugi::xml_document document;
    exportNode(*this, document);
    StringWriter writer;
    document.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return std::move(writer.text);
}

}  // namespace kestrova
