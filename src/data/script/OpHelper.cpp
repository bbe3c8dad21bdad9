/*
 * Builds operation trees from parsed script nodes and walks them to find blocks, check references,
 * collect ids and paths, and print. makeOp() chooses the case by a node's first param and builds
 * the children recursively. The visitors Heading and Validator treat each case separately, while
 * block search, button search and printing reach nested operations through childrenOf().
 */
#include "data/script/OpHelper.h"

#include <algorithm>
#include <utility>

#include "app/Failure.h"
#include "app/Pattern.h"
#include "app/StringUtil.h"
#include "app/Trace.h"
#include "data/Db.h"
#include "data/formats/TabParser.h"

namespace kestrova::OpHelper {
namespace {

// Includes nested to this depth count as a cycle, so a script that includes itself ends in a
// Failure instead of exhausting the stack.
constexpr int kMaxIncludeDepth = 64;

// The depth counts the includes on the current path, not the levels of nesting: children get it
// unchanged, and only an include raises it.
OpPtr makeOpAtDepth(const Node& node, const Node* root, int includeDepth) {
    const std::string& marker = node.param(0);
    // An INCLUDE needs a root in which the named node is found. Otherwise the line runs through to
    // the last return and becomes an ordinary block with that name as its id.
    if (const Node* included = root && marker == "INCLUDE" ? root->findNode(node.param(1)) : nullptr) {
        if (includeDepth >= kMaxIncludeDepth) throw Failure("Script includes itself: " + node.param(1));
        const OpPtr block = makeOpAtDepth(*included, root, includeDepth + 1);
        const OpList* ops = getRunOps(block);
        // The included operations are wrapped in a block of their own, whose condition has the
        // same word on both sides. Its id starts with "?", so isConditional() holds for it. A node
        // that yields no block gives an empty list.
        return Op::make(Op::RunSteps{"? PASSTHROUGH == PASSTHROUGH", ops ? *ops : OpList()});
    }

    const auto joinedFrom = [&](int start) { return StringUtil::joinQuoted(node.params, " ", start); };
    // Only the cases that hold operations call this, so lines nested under the others, such as
    // "+", are not read.
    const auto children = [&] {
        OpList ops;
        for (const Node& child : node.nodes) ops.push_back(makeOpAtDepth(child, root, includeDepth));
        return ops;
    };
    if (marker == "!") return Op::make(Op::InvalidateFact{node.param(1), children()});
    if (marker == "\"") return Op::make(Op::Say{joinedFrom(1)});
    if (marker == "-") return Op::make(Op::RemovePaper{joinedFrom(1)});
    if (marker == "+") return Op::make(Op::AddPaper{joinedFrom(1)});
    if (marker == "=") return Op::make(Op::SetFact{node.param(1), node.param(2)});
    // Joining from 0 keeps the "?" in the id, where isConditional() looks for it.
    if (marker == "?") return Op::make(Op::RunSteps{joinedFrom(0), children()});
    if (marker == "@") return Op::make(Op::EnableButton{joinedFrom(1)});
    // The tokens stay apart because their number later tells a paper from an expression. The
    // marker has matched, so there is at least one param and begin() + 1 is valid.
    if (marker == "\\") return Op::make(Op::Requirement{{node.params.begin() + 1, node.params.end()}});
    if (marker == "^") return Op::make(Op::ValidateFact{node.param(1)});
    // Any other first param makes a labelled block and is itself dropped: the params "x" and "Foo"
    // give the id "Foo".
    return Op::make(Op::RunSteps{joinedFrom(1), children()});
}

/// Null for the cases that have no children.
const OpList* childrenOf(const Op& op) {
    // A new case that holds operations has to be added here by hand. The visitors would fail to
    // compile without it, but this function would return null and the walks would pass over its
    // children.
    if (const auto* block = op.as<Op::RunSteps>()) return &block->ops;
    if (const auto* invalidate = op.as<Op::InvalidateFact>()) return &invalidate->ops;
    return nullptr;
}

// Without an id any block answers. The wildcard belongs to the block's id, not to the one asked
// for, and only ids with a "*" are matched regardless of case.
bool answersTo(const Op::RunSteps& block, std::optional<std::string_view> opId) {
    if (!opId) return true;
    return StringUtil::contains(block.id, "*") ? Pattern::ignoringCase(block.id).matches(*opId) : block.id == *opId;
}

/// The case's name and its parameters, without its children.
struct Heading {
    std::string operator()(const Op::Say& op) const { return "SAY " + op.speechId; }
    std::string operator()(const Op::Requirement& op) const {
        return "REQUIREMENT " + StringUtil::join(op.tokens, " ");
    }
    std::string operator()(const Op::AddPaper& op) const { return "ADDPAPER " + op.paperId; }
    std::string operator()(const Op::RemovePaper& op) const { return "REMOVEPAPER " + op.paperId; }
    std::string operator()(const Op::InvalidateFact& op) const { return "INVALIDATEFACT " + op.factPath; }
    std::string operator()(const Op::ValidateFact& op) const { return "VALIDATEFACT " + op.factPath; }
    std::string operator()(const Op::SetFact& op) const { return "SETFACT " + op.factPath + " " + op.value; }
    std::string operator()(const Op::RunSteps& op) const { return "RUNSTEPS " + op.id; }
    std::string operator()(const Op::EnableButton& op) const { return "ENABLEBUTTON " + op.buttonId; }
};

struct Validator {
    const Db& db;

    void operator()(const Op::Say& op) const {
        if (!db.speechLib.getResponse(op.speechId)) throw Failure("Speech not found: " + op.speechId);
    }
    void operator()(const Op::Requirement& op) const {
        // One token is a paper id. Longer requirements are expressions, and their contents are not
        // checked.
        if (op.tokens.size() == 1) requirePaper(op.tokens.front());
    }
    void operator()(const Op::AddPaper& op) const { requirePaper(op.paperId); }
    void operator()(const Op::RemovePaper& op) const { requirePaper(op.paperId); }
    void operator()(const Op::InvalidateFact& op) const {
        // An unknown fact throws here, before the children are looked at, so their failures stay
        // unreported until the path is known.
        requireFact(op.factPath);
        validateAll(op.ops);
    }
    void operator()(const Op::ValidateFact& op) const { requireFact(op.factPath); }
    void operator()(const Op::SetFact& op) const { requireFact(op.factPath); }
    void operator()(const Op::RunSteps& op) const { validateAll(op.ops); }
    void operator()(const Op::EnableButton&) const {}

    void requirePaper(const std::string& id) const {
        if (!db.paperDefLib.find(id)) throw Failure("Paper not found: " + id);
    }
    void requireFact(const std::string& path) const {
        if (!db.factLib.hasFact(path)) throw Failure("Fact not found: " + path);
    }
    void validateAll(const OpList& ops) const {
        // Failures are gathered rather than passed on at the first, so one run reports the bad
        // operations of the whole list, a line to each. Nested lists arrive as one combined
        // message.
        std::string messages;
        for (const OpPtr& op : ops) {
            try {
                validate(*op, db);
            } catch (const Failure& failure) {
                messages += std::string(failure.what()) + "\n";
            }
        }
        if (!messages.empty()) throw Failure(messages);
    }
};

void append(std::vector<std::string>& to, const std::vector<std::string>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

}  // namespace

OpPtr makeOp(const Node& node, const Node* root) {
    return makeOpAtDepth(node, root, 0);
}

// The search goes depth first and tests a block before its children, so without an id it returns
// the outermost block on the first branch that has one. An InvalidateFact is searched but is not
// itself an answer. A matching block without operations gives an empty list, not null. The result
// points into `op` and must not outlive it.
const OpList* getRunOps(const OpPtr& op, std::optional<std::string_view> opId) {
    const OpList* children = op ? childrenOf(*op) : nullptr;
    if (!children) return nullptr;
    if (const auto* block = op->as<Op::RunSteps>(); block && answersTo(*block, opId)) return children;
    for (const OpPtr& child : *children) {
        if (const OpList* found = getRunOps(child, opId)) return found;
    }
    return nullptr;
}

void validate(const Op& op, const Db& db) {
    std::visit(Validator{db}, op.value);
}

// The ids come in script order, with those of nested blocks after their parent's position, and
// repeated ids are kept.
std::vector<std::string> getEnableButtonIds(const OpList& ops) {
    std::vector<std::string> ids;
    for (const OpPtr& op : ops) {
        if (const auto* button = op->as<Op::EnableButton>()) ids.push_back(button->buttonId);
        if (const OpList* children = childrenOf(*op)) append(ids, getEnableButtonIds(*children));
    }
    return ids;
}

// The descent stops at an InvalidateFact: its own path is taken, but facts invalidated inside its
// blocks are not.
std::vector<std::string> getInvalidateFactPaths(const Op& op) {
    std::vector<std::string> paths;
    if (const auto* invalidate = op.as<Op::InvalidateFact>()) {
        // The "~" mark is no part of the path: "~A" and "A" both give "A".
        paths.push_back(invalidate->factPath.substr(invalidate->factPath.starts_with('~') ? 1 : 0));
    } else if (const auto* block = op.as<Op::RunSteps>()) {
        for (const OpPtr& child : block->ops) append(paths, getInvalidateFactPaths(*child));
    }
    return paths;
}

// A block "Foo" that adds the paper "Photo" reads "RUNSTEPS Foo (ADDPAPER Photo)". Cases that can
// hold operations show the brackets even when empty.
std::string toString(const OpPtr& op) {
    if (!op) return "null";
    std::string text = std::visit(Heading{}, op->value);
    if (const OpList* children = childrenOf(*op)) {
        std::vector<std::string> parts;
        for (const OpPtr& child : *children) parts.push_back(toString(child));
        text += " (" + StringUtil::join(parts, ", ") + ")";
    }
    return text;
}

void dumpToTrace(const Op& op, const std::string& indent) {
    // The test comes first so that no headings or indents are built while tracing is off.
    if (!Trace::enabled) return;
    Trace::info("OpHelper", "{}{}", indent, std::visit(Heading{}, op.value));
    if (const OpList* children = childrenOf(op)) {
        for (const OpPtr& child : *children) dumpToTrace(*child, indent + "\t");
    }
}

}  // namespace kestrova::OpHelper
