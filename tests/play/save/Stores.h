#pragma once

#include <memory>

#include "app/plat/EncryptedStore.h"
#include "app/plat/PlatformDiskMemWrapper.h"
#include "app/plat/PlatformSocial.h"
#include "play/AlltimeStats.h"
#include "play/save/SaveManager.h"

namespace kestrova {

/// Everything that is stored, over a disk in memory.
struct Stores {
    std::shared_ptr<PlatformDiskMemWrapper> disk = std::make_shared<PlatformDiskMemWrapper>();
    std::shared_ptr<PlatformSocial> social = std::make_shared<PlatformSocial>();
    EncryptedStore store{disk};
    SaveManager saves{store};
    AlltimeStats stats{store, social};

    /// Sleeps once: saves the facts as the next day.
    std::string saveNextDay(FactSet& facts) {
        facts.setValueInt("Game/Day", facts.getValueInt("Game/Day", 1) + 1);
        return saves.save(facts).value_or("");
    }
};

}  // namespace kestrova
