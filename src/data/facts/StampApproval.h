#pragma once

#include <string>
#include <string_view>

namespace kestrova {

enum class StampApprovalKind { NONE, APPROVED, DENIED, REASONED };

/// The stamps that a paper carries, or that a traveller has been handed in sum. A denial beats an approval, whichever
/// came first.
class StampApproval {
public:
    StampApproval() = default;
    explicit StampApproval(StampApprovalKind kind) { set(kind); }

    /// Finds the three words anywhere in the text.
    static StampApproval fromString(std::string_view text);
    static StampApproval combine(StampApproval a, StampApproval b);

    void set(StampApprovalKind kind);
    bool get(StampApprovalKind kind) const { return (flags_ & bit(kind)) != 0; }

    bool isApproved() const { return get(StampApprovalKind::APPROVED); }
    bool isDenied() const { return get(StampApprovalKind::DENIED); }
    bool isReasoned() const { return get(StampApprovalKind::REASONED); }
    bool isApprovedOrDenied() const { return isApproved() || isDenied(); }

    /// The form kept in facts: "APPROVED", "DENIED" and "REASONED", as far as present, run together.
    std::string toString() const;

    bool operator==(const StampApproval&) const = default;

private:
    static constexpr int bit(StampApprovalKind kind) { return 1 << static_cast<int>(kind); }

    int flags_ = 0;
};

}  // namespace kestrova
