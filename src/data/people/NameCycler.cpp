/*
 * Deals traveller names from a male and a female word list, each walked by its own shuffled
 * sequence. The constructor builds both sequences from the seed and then lets load() replace them
 * with stored ones. A successful get() saves both positions at once, so load() can later resume
 * from there; the stored form is two lines, the male state first.
 */
#include "data/people/NameCycler.h"

#include "app/Num.h"
#include "app/StringUtil.h"
#include "app/plat/EncryptedStore.h"
#include "data/Res.h"

namespace kestrova {
namespace {

constexpr char kStoreName[] = "names";
constexpr int kMaxDraws = 1000;

std::optional<ShuffledSequence> restore(int count, std::string_view text) {
    const auto state = ShuffledSequenceState::fromString(text);
    // A negative cursor is refused just like unreadable text, and load() then leaves the current
    // order alone.
    if (!state || state->cur < 0) return std::nullopt;
    return ShuffledSequence::makeFromState(count, false, *state);
}

}  // namespace

// The sequences take their lengths from the line lists, so the lists must stay declared before
// them. The female sequence gets the seed plus one, so the two seeds differ.
NameCycler::NameCycler(const Res& res, int seed, EncryptedStore* encryptedStore)
    : linesM_(StringUtil::split(res.getText("assets/data/NamesM.txt"), "\n")),
      linesF_(StringUtil::split(res.getText("assets/data/NamesF.txt"), "\n")),
      namesM_(static_cast<int>(linesM_.size()), seed),
      namesF_(static_cast<int>(linesF_.size()), Num::wrappingAdd(seed, 1)),
      encryptedStore_(encryptedStore) {
    load();
}

NameCycler::Name NameCycler::get(bool male) {
    // The bound ends the search in a list without a usable line. Skipped lines still advance the
    // sequence.
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const auto words = StringUtil::split(male ? linesM_[namesM_.getNext()] : linesF_[namesF_.getNext()], " ");
        if (words.size() != 2) continue;
        save();
        return {words[0], words[1]};
    }
    return {"First", "Last"};
}

bool NameCycler::load() {
    const auto stored = encryptedStore_ ? encryptedStore_->get(kStoreName) : std::nullopt;
    if (!stored) return false;
    const auto states = StringUtil::split(StringUtil::stripTrailingNuls(*stored), "\n");
    if (states.size() != 2) return false;

    auto male = restore(namesM_.count(), states[0]);
    auto female = restore(namesF_.count(), states[1]);
    // Both states are checked before either is assigned, so one bad line cannot leave a
    // half-restored pair.
    if (!male || !female) return false;
    namesM_ = std::move(*male);
    namesF_ = std::move(*female);
    return true;
}

void NameCycler::save() const {
    if (!encryptedStore_) return;
    encryptedStore_->set(kStoreName, namesM_.getState().toString() + "\n" + namesF_.getState().toString());
}

}  // namespace kestrova
