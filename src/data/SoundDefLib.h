#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Rand.h"
#include "app/ShuffledSequence.h"
#include "app/aud/SoundTable.h"

namespace kestrova {

class Res;

/// The sounds of Sounds.xml. It belongs to the speaker, not to the database: sounds have no language.
class SoundDefLib : public SoundTable {
public:
    /// Throws when an id is defined twice.
    explicit SoundDefLib(const Res& res);

    const SoundDef* get(std::string_view id) const override;
    /// Two files are tossed for; three or more take turns in a shuffled order.
    const std::string& nextFilename(const SoundDef& sound) override;

private:
    struct Sound {
        SoundDef def;
        std::vector<std::string> filenames;
        std::optional<ShuffledSequence> order;
    };

    Rand rand_;
    std::map<std::string, Sound, std::less<>> sounds_;
};

}  // namespace kestrova
