/*
 * Checks an array that grows by pages, here of two elements, so that three elements need two
 * pages.
 */
#include "app/PagedArray.h"

#include <gmock/gmock.h>

namespace kestrova {
namespace {

TEST(PagedArray, ResetDropsTheElementsAndKeepsThePages) {
    PagedArray<std::shared_ptr<int>> array(2);
    for (int i = 0; i < 3; ++i) array.push(std::make_shared<int>(i));
    const std::weak_ptr<int> last = array.get(2);
    EXPECT_EQ(*last.lock(), 2);

    array.reset();
    array.push(std::make_shared<int>(7));
    // Element 2 lay on the second page, which the new push doesn't reach, so reset() itself must
    // have released it.
    EXPECT_TRUE(last.expired());
    EXPECT_EQ(array.pageCount(), 2);
    auto iter = array.iterator();
    EXPECT_EQ(*iter.next(), 7);
    EXPECT_FALSE(iter.hasNext());
}

}  // namespace
}  // namespace kestrova
