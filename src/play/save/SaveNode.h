#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "play/save/SaveHeader.h"

namespace kestrova {

struct Node;

/// A saved day in the tree of saves. Its children are the days played from it, oldest first.
class SaveNode {
public:
    explicit SaveNode(SaveHeader header = SaveHeader::makeNew(), SaveNode* parent = nullptr);
    SaveNode(const SaveNode&) = delete;
    SaveNode& operator=(const SaveNode&) = delete;
    ~SaveNode();

    /// Reads a line and those below it. A line that is no header is dropped with its branch; the root is never dropped.
    static std::shared_ptr<SaveNode> fromTabNode(const Node& tabNode, SaveNode* parent = nullptr);

    /// The newest save of the subtree; of equally new ones, the first met depth first.
    const SaveNode& getLatestNode() const;
    const SaveHeader& getLatestHeader() const { return getLatestNode().header; }
    int getDeepestDay() const;
    int getNumDescendents() const;
    SaveNode* find(std::string_view id);

    /// Hangs the header below its parent. False when the parent is not in the tree.
    bool insert(const SaveHeader& newHeader);
    /// Cuts a branch off and returns it; null when there is no such save below this one.
    std::shared_ptr<SaveNode> remove(std::string_view id);

    /// The subtree as a tab-indented text, one header to a line.
    std::string toString() const;

    SaveNode* parent;
    SaveHeader header;
    std::vector<std::shared_ptr<SaveNode>> children;
    /// Marks the most recent save of a tree that was read from the store.
    bool latest = false;

private:
    void appendLines(std::string& text, size_t indent) const;
};

}  // namespace kestrova
