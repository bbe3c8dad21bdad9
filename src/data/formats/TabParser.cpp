/*
 * Turns tab-indented script text into a tree of nodes and, on request, expands macros in it. The
 * constructor strips block comments from the whole text first, then cuts line comments and hangs
 * each remaining line below the last line that is one level shallower. `expandParams` is a
 * separate second step, since a macro may be defined below the place that uses it. It looks
 * definitions up among the top-level nodes and copies their contents into the referring line.
 */
#include "data/formats/TabParser.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/Failure.h"
#include "app/StringUtil.h"
#include "app/Trace.h"

namespace kestrova {
namespace {

/// Macros inside macros deeper than this can only be going round in a circle.
constexpr int kMaxMacroDepth = 64;
constexpr int kExcerptLength = 30;

std::string withoutBlockComments(std::string_view text) {
    std::string result;
    // The first "*#" closes the comment, so comments do not nest. The text before and after is
    // joined directly, and line breaks inside the comment vanish with it.
    for (auto open = text.find("#*"); open != text.npos; open = text.find("#*")) {
        const auto close = text.find("*#", open);
        if (close == text.npos) {
            throw Failure("Unclosed block comment: " + StringUtil::substr(text.substr(open), 0, kExcerptLength) +
                          "...");
        }
        result += text.substr(0, open);
        text.remove_prefix(close + 2);
    }
    return result += text;
}

/// "$1" to "$9" are too short to be macros: they are arguments.
bool isMacroReference(const std::string& token) {
    return token.starts_with('$') && StringUtil::length(token) >= 3;
}

/// Expands the first macro on the line of `node`, which lies in the top-level node `base`. False when there is none.
bool expandLine(Node& node, const Node& base, const Node& root, int depth) {
    const auto reference = std::ranges::find_if(node.params, isMacroReference);
    if (reference == node.params.end()) return false;

    const std::string name = "*" + reference->substr(1);
    const Node* definition = root.findNode(name);
    if (!definition) throw Failure("Node not found: " + name);
    // A definition that is copied into itself would double in size at every step, long before the depth told.
    if (definition == &base || depth >= kMaxMacroDepth) throw Failure("Macro refers to itself: " + name);

    // The copy must be complete before the erase below, because the arguments are a span into
    // `node.params`. For "say $Greet Bob" the argument list is just "Bob", and "say" stays in
    // front of the body's tokens.
    const Node body = definition->getExpanded({reference + 1, node.params.end()});
    node.params.erase(reference, node.params.end());
    node.params.insert(node.params.end(), body.params.begin(), body.params.end());
    // The macro's children go before those that the line already had.
    node.nodes.insert(node.nodes.begin(), body.nodes.begin(), body.nodes.end());
    return true;
}

// Expands the line before visiting its children, so the children it has just gained are expanded
// as well. `depth` counts the expansions on the way down from `base`; it stops circles that do not
// pass through `base` itself.
void expandTree(Node& node, const Node& base, const Node& root, int depth) {
    if (expandLine(node, base, root, depth)) ++depth;
    for (Node& child : node.nodes) expandTree(child, base, root, depth);
}

}  // namespace

const std::string& Node::param(std::size_t index) const {
    // Static, so that the returned reference stays good when there is no such token.
    static const std::string kNone;
    return hasParam(index) ? params[index] : kNone;
}

std::string Node::joinParams(std::size_t begin, std::size_t end) const {
    end = std::min(end, params.size());
    if (begin >= end) return {};
    return StringUtil::join(std::span(params).subspan(begin, end - begin), " ");
}

const Node* Node::findNode(std::string_view firstParam) const {
    const auto found = std::ranges::find_if(nodes, [&](const Node& node) { return node.param(0) == firstParam; });
    return found == nodes.end() ? nullptr : &*found;
}

Node Node::getExpanded(std::span<const std::string> replacements) const {
    Node copy;
    for (std::string token : params) {
        for (std::size_t i = 0; i < replacements.size(); ++i) {
            // Replaced by plain text search, also within a token: with "Bob" as the first
            // argument, "Hi-$1" becomes "Hi-Bob". This is why arguments end at 9, as "$10" would
            // be read as "$1" and a 0.
            token = StringUtil::replace(token, "$" + std::to_string(i + 1), replacements[i]);
        }
        // Keeps what lies between the first star and the next colon, so "*Greet:x" becomes
        // "Greet". This applies to each token, also in the children, and after the arguments are
        // filled in.
        if (const auto star = token.find('*'); star != token.npos) {
            token.erase(0, star + 1);
            token = token.substr(0, token.find(':'));
        }
        copy.params.push_back(std::move(token));
    }
    for (const Node& child : nodes) copy.nodes.push_back(child.getExpanded(replacements));
    return copy;
}

std::string Node::toString(const std::string& indent) const {
    std::string text = indent + joinParams() + "\n";
    for (const Node& child : nodes) text += child.toString(indent + "\t");
    return text;
}

void Node::dumpToTrace(const std::string& indent) const {
    Trace::info("Node", "{}{}", indent, joinParams());
    for (const Node& child : nodes) child.dumpToTrace(indent + "\t");
}

int Node::getTabIndent(std::string_view text) {
    // For text of nothing but tabs the search finds no end, and the length is the indentation.
    return static_cast<int>(std::min(text.find_first_not_of('\t'), text.size()));
}

TabParser::TabParser(std::string_view text) {
    // The node that a line of each indentation would hang below.
    std::vector<Node*> parents{&root};
    int lineNumber = 0;
    for (const std::string& fullLine : StringUtil::split(withoutBlockComments(text), "\n")) {
        ++lineNumber;
        const std::string_view line = std::string_view(fullLine).substr(0, fullLine.find('#'));
        // Must come before the indentation check, so that blank and comment lines may be indented
        // at will.
        if (StringUtil::trimView(line).empty()) continue;

        const int indent = Node::getTabIndent(line);
        // After a line at indentation 0 there are two parents, so the next line may have
        // indentation 0 or 1, while 2 throws.
        if (indent >= std::ssize(parents))
            throw Failure(fmt::format("Invalid indent on line {} ({})", lineNumber, indent));
        // Shrinking comes first, as it drops the pointers to the previous sibling and what lies
        // below it. Appending may move those siblings in memory; the ancestors that remain in the
        // list do not move.
        parents.resize(indent + 1);
        parents.push_back(&parents.back()->nodes.emplace_back(Node{StringUtil::splitQuoted(line), {}}));
    }
}

void TabParser::expandParams() {
    for (Node& base : root.nodes) expandTree(base, base, root, 0);
}

}  // namespace kestrova
