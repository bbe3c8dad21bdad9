#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrova {

/// How one sound is played.
struct SoundDef {
    std::string id;
    bool loop = false;
    double volScale = 1;
    bool hasFade = false;
    /// The seconds that each of its fades takes.
    double fade = 3;
    /// When set, the sound is not heard from another room.
    std::optional<std::string> room;
};

/// Where the speaker looks its sounds up.
class SoundTable {
public:
    virtual ~SoundTable() = default;

    /// Null for an unknown id.
    virtual const SoundDef* get(std::string_view id) const = 0;

    /// The file for one play of a sound of this table. A sound may have several, which take turns.
    virtual const std::string& nextFilename(const SoundDef& sound) = 0;
};

}  // namespace kestrova
