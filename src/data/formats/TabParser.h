#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova {

/// One line of a tab-indented tree, with the lines indented below it.
struct Node {
    /// The line's tokens. Only the root has none.
    std::vector<std::string> params;
    std::vector<Node> nodes;

    /// The token at `index`, counted from 0; the empty text past the end. Ask `hasParam` where the two differ.
    const std::string& param(std::size_t index) const;
    bool hasParam(std::size_t index) const { return index < params.size(); }

    /// The tokens from `begin` up to `end`, joined by single blanks and never quoted.
    std::string joinParams(std::size_t begin = 0, std::size_t end = std::string::npos) const;

    /// The first direct child that starts with this token, or null.
    const Node* findNode(std::string_view firstParam) const;

    /// A copy of this macro definition with `$1` to `$9` filled in and the star taken off its name.
    Node getExpanded(std::span<const std::string> replacements) const;

    /// For diagnostics only: tokens are not quoted, so the result does not always read back.
    std::string toString(const std::string& indent = {}) const;
    void dumpToTrace(const std::string& indent = {}) const;

    static int getTabIndent(std::string_view text);
};

/// Reads the format of the game's scripts: a node to a line, nested by leading tabs, split into tokens at blanks.
/// `#` starts a line comment, even inside quotes, and `#*` to `*#` is a block comment.
class TabParser {
public:
    /// Throws on an unclosed block comment and on a line indented too deep.
    explicit TabParser(std::string_view text);

    /// Replaces each `$Name arguments` by the top-level definition `*Name`. The definitions stay in the tree.
    /// Throws when a macro is missing or leads back to itself.
    void expandParams();

    /// Stands for the whole file: its children are the lines without indentation.
    Node root;
};

}  // namespace kestrova
