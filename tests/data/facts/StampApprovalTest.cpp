/*
 * Combines pairs of stamp results read from strings and compares the sum, in both orders, with the
 * expected text.
 */
#include "data/facts/StampApproval.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

TEST(StampApproval, ADenialBeatsAnApprovalAndAReasonSurvives) {
    // Reading looks for words inside the text, so "DENIED then APPROVED" counts as denied and
    // "nothing" as no stamp. The reason carries over even when the other side decides the verdict.
    const struct {
        const char *a, *b, *sum;
    } cases[] = {
        {"APPROVED", "DENIED", "DENIED"},
        {"APPROVED", "", "APPROVED"},
        {"APPROVEDREASONED", "DENIED", "DENIEDREASONED"},
        {"DENIED then APPROVED", "nothing", "DENIED"},
        {"REASONED", "", "REASONED"},
    };
    for (const auto& [a, b, sum] : cases) {
        const StampApproval left = StampApproval::fromString(a);
        const StampApproval right = StampApproval::fromString(b);
        EXPECT_EQ(StampApproval::combine(left, right).toString(), sum);
        EXPECT_EQ(StampApproval::combine(right, left).toString(), sum);
    }
    EXPECT_EQ(StampApproval(StampApprovalKind::NONE), StampApproval());
}

}  // namespace
}  // namespace kestrova
