/*
 * Checks typed reads from a string map and its two stored forms, XML and a flat line of pairs.
 */
#include "app/MapUtil.h"

#include <gmock/gmock.h>

#include "support/app/Expect.h"

namespace kestrova {
namespace {

TEST(MapUtil, FallbacksServeOnlyAbsentKeys) {
    const StringMap map{{"word", "True"}, {"empty", ""}, {"list", "a,,b"}};
    // "True" isn't accepted as true, and the fallback isn't used because the key exists.
    EXPECT_FALSE(MapUtil::getBool(map, "word", true));
    EXPECT_EQ(MapUtil::getInt(map, "word", 5), 0);
    EXPECT_EQ(MapUtil::getInt(map, "absent", 5), 5);
    EXPECT_THAT(MapUtil::getStringArray(map, "empty"), testing::IsEmpty());
    EXPECT_THAT(MapUtil::getStringArray(map, "list", ","), testing::ElementsAre("a", "", "b"));
}

TEST(MapUtil, StoredFormsRoundTrip) {
    const StringMap map{{"a", "x=y"}, {"b", ""}};
    const std::string xml = MapUtil::toXml(map, "members").toString();
    EXPECT_EQ(xml, R"(<members><entry key="a" val="x=y"/><entry key="b" val=""/></members>)");
    EXPECT_EQ(MapUtil::fromXml(Xml::parseRoot(xml)), map);
    EXPECT_FAILURE(MapUtil::fromXml(Xml::parseRoot("<m><entry key='a'/></m>")), "entry is missing attribute val");

    EXPECT_EQ(MapUtil::toSimpleString(map, " "), "a=x=y b=");
    // Pairs split at their first =, so a keeps x=y; the empty piece and junk, which has no =, are
    // skipped.
    EXPECT_EQ(MapUtil::fromSimpleString("a=x=y  junk b=", " "), map);
}

}  // namespace
}  // namespace kestrova
