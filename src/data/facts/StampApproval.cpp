/*
 * Reads, merges and writes stamp sets through one table of words, whose order fixes that of the
 * written text. Stamps are added through `set`, so the rule between denial and approval holds here
 * in one place.
 */
#include "data/facts/StampApproval.h"

#include <utility>

#include "app/StringUtil.h"

namespace kestrova {
namespace {

constexpr std::pair<StampApprovalKind, std::string_view> kWords[] = {
    {StampApprovalKind::APPROVED, "APPROVED"},
    {StampApprovalKind::DENIED, "DENIED"},
    {StampApprovalKind::REASONED, "REASONED"},
};

}  // namespace

StampApproval StampApproval::fromString(std::string_view text) {
    StampApproval approval;
    for (const auto& [kind, word] : kWords) {
        if (StringUtil::contains(text, word)) approval.set(kind);
    }
    return approval;
}

StampApproval StampApproval::combine(StampApproval a, StampApproval b) {
    for (const auto& [kind, word] : kWords) {
        if (b.get(kind)) a.set(kind);
    }
    return a;
}

void StampApproval::set(StampApprovalKind kind) {
    if (kind == StampApprovalKind::NONE) return;
    flags_ |= bit(kind);
    // Checked after each added stamp, so the order does not matter: "DENIED" followed by
    // "APPROVED" still ends as denied alone.
    if (isDenied()) flags_ &= ~bit(StampApprovalKind::APPROVED);
}

std::string StampApproval::toString() const {
    std::string text;
    for (const auto& [kind, word] : kWords) {
        if (get(kind)) text += word;
    }
    return text;
}

}  // namespace kestrova
