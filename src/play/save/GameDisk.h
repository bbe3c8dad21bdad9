#pragma once

#include <memory>

#include "app/plat/WriteBehindDisk.h"

namespace kestrova {

/// The disk for a game that somebody is watching. What the game stores in the middle of a day is written in the
/// background; a saved day and the settings are not, because the game must know at once whether they were kept.
inline std::shared_ptr<WriteBehindDisk> makeGameDisk(std::shared_ptr<PlatformDisk> disk) {
    return std::make_shared<WriteBehindDisk>(std::move(disk),
                                             WriteBehindDisk::Names{"names", "service", "stash", "stats"});
}

}  // namespace kestrova
