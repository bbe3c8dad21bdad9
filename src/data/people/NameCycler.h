#pragma once

#include <string>
#include <vector>

#include "app/ShuffledSequence.h"

namespace kestrova {

class EncryptedStore;
class Res;

/// Deals names from the two lists in a shuffled order that carries on from one launch to the next.
class NameCycler {
public:
    struct Name {
        std::string first;
        std::string last;

        bool operator==(const Name&) const = default;
    };

    /// The seed counts only when the store holds no usable state. Without a store nothing is kept.
    NameCycler(const Res& res, int seed, EncryptedStore* encryptedStore);

    /// Lines that are not two words are passed over; a list without a usable one gives "First Last".
    Name get(bool male);

    /// False, with nothing changed, unless both orders could be restored.
    bool load();
    void save() const;

private:
    std::vector<std::string> linesM_;
    std::vector<std::string> linesF_;
    ShuffledSequence namesM_;
    ShuffledSequence namesF_;
    EncryptedStore* encryptedStore_;
};

}  // namespace kestrova
