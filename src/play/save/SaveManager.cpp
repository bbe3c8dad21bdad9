/*
 * Stores the save tree under one name, the facts of each saved day under a name made from its id,
 * and the stash under a third. An operation on the tree reads it afresh, changes the copy and
 * writes it back whole. The order of writes matters: a day's facts are stored before the tree
 * lists them, and deleted after the tree has dropped them. Text that cannot be read is set aside
 * in the store and not just overwritten.
 */
#include "play/save/SaveManager.h"

#include "app/Failure.h"
#include "app/StringUtil.h"
#include "app/Trace.h"
#include "app/Xml.h"
#include "app/plat/EncryptedStore.h"
#include "data/formats/TabParser.h"
#include "play/stash/Stash.h"

namespace kestrova {

namespace {

constexpr const char* kHeadersName = "headers";
constexpr const char* kStashName = "stash";

std::string saveName(const std::string& id) {
    return "save_" + id;
}

// Counts the lines below a node at every depth, without the node itself.
int countLines(const Node& node) {
    int count = 0;
    for (const Node& child : node.nodes) count += 1 + countLines(child);
    return count;
}

struct StoredTree {
    std::shared_ptr<SaveNode> root = std::make_shared<SaveNode>();
    /// False when some of the stored text did not make it into the tree.
    bool whole = true;
};

StoredTree readTree(EncryptedStore& store) {
    StoredTree tree;
    const auto text = store.get(kHeadersName);
    // Nothing stored counts as whole, with a bare root, so a first save sets nothing aside.
    if (!text) return tree;
    try {
        const TabParser parser(StringUtil::stripTrailingNuls(*text));
        if (parser.root.nodes.empty()) return tree;
        tree.root = SaveNode::fromTabNode(parser.root.nodes.front());
        // Compares the nodes kept with the lines read. With a root and two saves the text has 3
        // lines and the tree gives 2 + 1 = 3; if one save was dropped as unreadable, 1 + 1 = 2
        // differs and the tree is not whole.
        tree.whole = tree.root->getNumDescendents() + 1 == countLines(parser.root);
    } catch (const Failure& failure) {
        Trace::error("SaveManager", "Failed to load save headers ({})", failure.what());
        tree.whole = false;
    }
    return tree;
}

bool writeTree(EncryptedStore& store, const StoredTree& tree) {
    // Must come before the set, which puts the new text under the same name.
    if (!tree.whole) store.setAside(kHeadersName);
    return store.set(kHeadersName, tree.root->toString());
}

void pointAtSave(FactSet& facts, const std::string& id, int day) {
    facts.setValueText("Save/ParentId", id);
    facts.setValueInt("Save/ParentDay", day);
}

}  // namespace

SaveManager::SaveManager(EncryptedStore& encryptedStore) : encryptedStore_(encryptedStore) {}

std::optional<std::string> SaveManager::save(FactSet& facts) {
    const StoredTree tree = readTree(encryptedStore_);
    SaveHeader header = SaveHeader::fromFacts(facts);
    // The new day hangs below its parent only if it is later than the parent's day. Facts loaded
    // from day 3 and saved at day 4 continue it (3 < 4); saved again at day 3, or with the parent
    // gone from the tree, they go below the root.
    const bool continuesParent = facts.getValueInt("Save/ParentDay", 1) < header.day;
    if (!continuesParent || !tree.root->find(header.parentId)) header.parentId = tree.root->header.id;

    // The save just made must count as the latest, within one millisecond too, or after the clock was set back.
    header.date = std::max(header.date, tree.root->getLatestHeader().date + 1);
    tree.root->insert(header);

    // The facts go first: whenever the writing is cut short, the tree lists no day that is not there.
    if (!encryptedStore_.set(saveName(header.id), facts.toXmlDoc().toString())) return std::nullopt;
    if (!writeTree(encryptedStore_, tree)) {
        // Takes the facts back out, since no tree lists them.
        encryptedStore_.set(saveName(header.id), std::nullopt);
        return std::nullopt;
    }
    // Comes after the facts were stored, so the stored copy still names the older parent. That
    // does no harm because tryLoad points the facts at their own id after reading them.
    pointAtSave(facts, header.id, header.day);
    return header.id;
}

std::optional<FactSet> SaveManager::tryLoad(const std::string& id) {
    // Also turns away "NEW", which is not 32 characters long, so load gives empty facts for it.
    if (!SaveHeader::isGuid(id)) return std::nullopt;
    const auto text = encryptedStore_.get(saveName(id));
    if (!text) return std::nullopt;
    try {
        FactSet facts = FactSet::fromXmlDoc(Xml::parse(*text, saveName(id)));
        const int day = facts.getValueInt("Game/Day", 1);
        Trace::verbose("SaveManager", "Facts loaded (Game/Day = {})", day);
        pointAtSave(facts, id, day);
        return facts;
    } catch (const Failure&) {
        Trace::error("SaveManager", "Failed to load save: {}", id);
        encryptedStore_.setAside(saveName(id));
        return std::nullopt;
    }
}

FactSet SaveManager::load(const std::string& id) {
    return tryLoad(id).value_or(FactSet());
}

void SaveManager::deleteSave(const std::string& id) {
    const StoredTree tree = readTree(encryptedStore_);
    const auto branch = tree.root->remove(id);
    // The branch is null for the root and for an unknown id. If the tree cannot be written, the
    // facts stay, because the stored tree still lists them.
    if (branch && writeTree(encryptedStore_, tree)) clearSaveFilesRecursive(*branch);
}

void SaveManager::clearSaveFilesRecursive(const SaveNode& node) {
    for (const auto& child : node.children) clearSaveFilesRecursive(*child);
    encryptedStore_.set(saveName(node.header.id), std::nullopt);
}

std::shared_ptr<SaveNode> SaveManager::getRoot() {
    return readTree(encryptedStore_).root;
}

void SaveManager::setStashedGame(const StashedGame& stashedGame) {
    if (!stashedGame.isValid()) return Trace::error("SaveManager", "Stash to save is invalid.");
    const auto text = stashedGame.toText();
    if (!text) return Trace::error("SaveManager", "Stash to save failed to serialize.");

    Trace::info("SaveManager", "Saving stash: {}", stashedGame.getSoakId());
    // Counts the attempt before the write, whatever the store then answers.
    ++stashGeneration_;
    encryptedStore_.set(kStashName, *text);
}

std::optional<StashedGame> SaveManager::getStashedGame() {
    const auto text = encryptedStore_.get(kStashName);
    if (!text) return std::nullopt;

    Trace::info("SaveManager", "Restoring stash: {}", text->substr(0, 20));
    try {
        StashedGame stashedGame = StashedGame::fromText(*text);
        // Thrown into the handler below, so a stash that parses but is not valid is set aside like
        // a malformed one.
        if (!stashedGame.isValid()) throw Failure("isValid() returned false.");
        Trace::info("SaveManager", "Stashed game id: {}", stashedGame.getSoakId());
        return stashedGame;
    } catch (const Failure& failure) {
        Trace::error("SaveManager", "Restore failed: {}", failure.what());
        encryptedStore_.setAside(kStashName);
        return std::nullopt;
    }
}

bool SaveManager::hasStashedGame() {
    // Runs the whole restore, so a stash that cannot be used counts as none and is set aside on
    // the way.
    return getStashedGame().has_value();
}

void SaveManager::deleteStashedGame() {
    encryptedStore_.set(kStashName, std::nullopt);
}

}  // namespace kestrova
