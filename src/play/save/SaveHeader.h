#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrova {

class FactSet;

/// What the load screen knows of a saved day without opening it.
struct SaveHeader {
    /// The id of the tree's root, which stands for a new story.
    static constexpr std::string_view kNewId = "NEW";

    std::string id{kNewId};
    std::string parentId;
    /// When it was saved, in milliseconds since 1970 UTC.
    int64_t date = 0;
    /// The day that the save starts.
    int day = 1;
    int money = 0;
    int family = 0;

    /// A root dated now.
    static SaveHeader makeNew();
    static SaveHeader fromFacts(const FactSet& facts);
    /// None when the id or the date cannot be one.
    static std::optional<SaveHeader> fromString(std::string_view text);

    /// 32 of A-Z and 0-9 from the system's entropy: ids must differ between launches with the same seed.
    static std::string makeGuid();
    /// Ids become file names, so nothing else is let through.
    static bool isGuid(std::string_view id);

    bool isNew() const { return id == kNewId; }
    std::string toString() const;
};

}  // namespace kestrova
