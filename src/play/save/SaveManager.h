#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/facts/FactSet.h"
#include "play/save/SaveNode.h"

namespace kestrova {

class EncryptedStore;
struct StashedGame;

/// Keeps the tree of saved days, the facts of each, and the snapshot of an interrupted day.
/// Nothing is cached: every operation reads the store again.
class SaveManager {
public:
    explicit SaveManager(EncryptedStore& encryptedStore);

    /// Writes a new saved day below the one that the facts came from, and makes the facts point at the new one.
    /// Returns its id; none, with the facts and the tree unchanged, when the disk refused it.
    std::optional<std::string> save(FactSet& facts);

    /// The facts of a saved day; none when they are missing or cannot be read.
    std::optional<FactSet> tryLoad(const std::string& id);
    /// The same, but a new story's empty facts for "NEW" and for what cannot be read.
    FactSet load(const std::string& id);

    /// Deletes a saved day and every day played from it. The root cannot be deleted.
    void deleteSave(const std::string& id);

    /// A fresh copy of the tree; a bare root when nothing is saved.
    std::shared_ptr<SaveNode> getRoot();

    void setStashedGame(const StashedGame& stashedGame);
    /// None when there is no snapshot, or one that is damaged or of another version.
    std::optional<StashedGame> getStashedGame();
    bool hasStashedGame();
    void deleteStashedGame();
    /// The number of snapshots written since the start.
    int stashGeneration() const { return stashGeneration_; }

private:
    void clearSaveFilesRecursive(const SaveNode& node);

    EncryptedStore& encryptedStore_;
    int stashGeneration_ = 0;
};

}  // namespace kestrova
