/*
 * Holds the saves as a tree in which parents own their children through shared pointers and
 * children point back with a raw one. fromTabNode builds the tree recursively from indented lines
 * and toString writes the same shape again. The searches go depth first, a node before its
 * children, and insert and remove both start from find.
 */
#include "play/save/SaveNode.h"

#include <algorithm>

#include "app/Trace.h"
#include "data/formats/TabParser.h"

namespace kestrova {

SaveNode::SaveNode(SaveHeader header, SaveNode* parent) : parent(parent), header(std::move(header)) {}

// Somebody else may still hold a child, whose raw back pointer would then dangle.
SaveNode::~SaveNode() {
    for (const auto& child : children) child->parent = nullptr;
}

std::shared_ptr<SaveNode> SaveNode::fromTabNode(const Node& tabNode, SaveNode* parent) {
    auto node =
        std::make_shared<SaveNode>(SaveHeader::fromString(tabNode.param(0)).value_or(SaveHeader::makeNew()), parent);
    // A header that failed to parse was replaced by a new one, so below the root the "NEW" id
    // means a bad line. Returning here leaves its branch unread, and the caller drops the node.
    if (parent && node->header.isNew()) return node;

    for (const Node& line : tabNode.nodes)
        if (auto child = fromTabNode(line, node.get()); !child->header.isNew())
            node->children.push_back(std::move(child));
    // Stable, so children with equal dates keep the order of the text.
    std::ranges::stable_sort(node->children, {}, [](const auto& child) { return child->header.date; });

    // Only the outermost call has no parent, so the mark is set once, when the whole tree is
    // built. A root that is itself the newest gets no mark.
    if (!parent) {
        SaveNode* newest = node->find(node->getLatestHeader().id);
        if (newest != node.get()) newest->latest = true;
    }
    return node;
}

const SaveNode& SaveNode::getLatestNode() const {
    const SaveNode* best = this;
    for (const auto& child : children) {
        const SaveNode& candidate = child->getLatestNode();
        // Strictly greater, so the node met first wins a tie.
        if (candidate.header.date > best->header.date) best = &candidate;
    }
    return *best;
}

int SaveNode::getDeepestDay() const {
    int deepest = header.day;
    for (const auto& child : children) deepest = std::max(deepest, child->getDeepestDay());
    return deepest;
}

int SaveNode::getNumDescendents() const {
    int count = 0;
    for (const auto& child : children) count += 1 + child->getNumDescendents();
    return count;
}

SaveNode* SaveNode::find(std::string_view id) {
    if (header.id == id) return this;
    for (const auto& child : children)
        if (SaveNode* found = child->find(id)) return found;
    return nullptr;
}

bool SaveNode::insert(const SaveHeader& newHeader) {
    SaveNode* above = find(newHeader.parentId);
    if (!above) {
        Trace::error("SaveNode", "Failed to insert save {} (Couldn't find parent {})", newHeader.id,
                     newHeader.parentId);
        return false;
    }
    // A header whose id is already among the children is not added again, yet the result is still
    // true.
    if (std::ranges::none_of(above->children, [&](const auto& child) { return child->header.id == newHeader.id; }))
        above->children.push_back(std::make_shared<SaveNode>(newHeader, above));
    return true;
}

std::shared_ptr<SaveNode> SaveNode::remove(std::string_view id) {
    SaveNode* node = find(id);
    if (!node || node == this) {
        Trace::error("SaveNode", "Failed to remove save {}", id);
        return nullptr;
    }
    // Clears the node's back pointer and yields the old parent in one step, so the cut branch no
    // longer refers to the tree.
    auto& siblings = std::exchange(node->parent, nullptr)->children;
    const auto place = std::ranges::find(siblings, node, &std::shared_ptr<SaveNode>::get);
    // Takes over the ownership before the erase, which would otherwise destroy the node if the
    // tree held the last pointer to it.
    auto branch = std::move(*place);
    siblings.erase(place);
    return branch;
}

std::string SaveNode::toString() const {
    std::string text;
    appendLines(text, 0);
    return text;
}

void SaveNode::appendLines(std::string& text, size_t indent) const {
    // The depth becomes the number of tabs: none for the node asked, one for its children, two for
    // theirs.
    text.append(indent, '\t').append(header.toString()).push_back('\n');
    for (const auto& child : children) child->appendLines(text, indent + 1);
}

}  // namespace kestrova
