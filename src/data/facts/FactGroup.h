#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova {

class Xml;

/// A member of a fact group.
struct FactGroupPath {
    std::string path;
    /// The path whose validity stands for this member.
    std::optional<std::string> proxy;

    bool answersTo(std::string_view other) const { return path == other || proxy == other; }
    const std::string& proxiedPath() const { return proxy ? *proxy : path; }
};

/// Two paths of one group that can be inspected against each other.
struct CorrelationPair {
    std::string left;
    std::string right;

    std::string toString() const { return "left:" + left + ", right:" + right; }
    bool operator==(const CorrelationPair&) const = default;
};

/// Fact paths whose values must agree. Two facts have a relationship only when a group holds both.
struct FactGroup {
    std::string id;
    std::vector<FactGroupPath> paths;

    /// True for a member's proxy as well as for its path.
    bool hasPath(std::string_view path) const;
    /// The proxy of the first member with that path, or else the argument itself.
    std::string_view getProxiedPath(std::string_view path) const;
    /// Each member that answers to the path, paired with every other member.
    std::vector<CorrelationPair> autoGetCorrelationPairs(std::string_view path) const;
};

/// The template of a fact group: its patterns are expanded, but it may still hold "[NATION]".
class GroupDef {
public:
    /// A member that holds "*" is a pattern, and stands for each of `factPaths` in which it is found.
    static GroupDef makeFromNode(const Xml& node, std::span<const std::string> factPaths);
    static GroupDef makeFromFactGroup(const FactGroup& group, std::span<const std::string> factPaths);

    FactGroup getNationalizedFactGroup(std::string_view nationality) const;

private:
    void addExpandedPaths(const FactGroupPath& member, std::span<const std::string> factPaths);

    FactGroup group_;
};

/// The answer to an inspection of two facts.
struct FactRelationship {
    enum class Kind { NONE, AGREE, DISAGREE };

    Kind kind = Kind::NONE;
    /// With AGREE: one of the two was wrong or confusing, and has been cleared up since.
    bool clearedConfusion = false;

    bool operator==(const FactRelationship&) const = default;
};

}  // namespace kestrova
