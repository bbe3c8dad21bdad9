/*
 * Tests the comparison and assertion helpers that the self-tests rest on. Equal is tried on values
 * alone; the fixture then gives a Tester a temporary folder, a test device and a text stream, and
 * examines the messages, images and exceptions that come out. A Tester can be built once a truth
 * folder exists, so makeTester() creates that first.
 */
#include "test/selftest/Tester.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "app/Maps.h"
#include "play/Bootstrap.h"
#include "support/app/FailsWith.h"
#include "support/app/TempDir.h"
#include "support/data/TestPlatform.h"

namespace kestrova {
namespace {

struct Opaque {};

TEST(Equal, LooksInsideContainersAndForgivesRounding) {
    using Record = std::tuple<std::vector<Point>, std::optional<double>, std::function<void()>>;
    // NAN must equal itself here, unlike with ==. A difference of 0.0005 is forgiven and one of
    // 0.002 is not. Two separate lambdas count as equal, but a set function differs from an empty
    // one.
    const Record record{{{1, 1}}, NAN, [] {}};
    EXPECT_TRUE(Equal::equals(record, Record{{{1.0005, 1}}, NAN, [] {}}));
    EXPECT_TRUE(Equal::diff(record, Record{{{1.002, 1}}, NAN, [] {}}));
    EXPECT_TRUE(Equal::diff(record, Record{{{1, 1}, {1, 1}}, NAN, [] {}}));
    EXPECT_TRUE(Equal::diff(record, Record{{{1, 1}}, std::nullopt, [] {}}));
    EXPECT_TRUE(Equal::diff(record, Record{{{1, 1}}, NAN, nullptr}));

    using Tagged = std::variant<int, std::string>;
    EXPECT_TRUE(Equal::equals(Tagged("a"), Tagged("a")));
    EXPECT_TRUE(Equal::diff(Tagged("a"), Tagged(1)));
}

TEST(Equal, MapsAreEqualInAnyOrderButNotWithAnExtraEntry) {
    using Map = OrderedMap<int>;
    EXPECT_TRUE(Equal::equals(Map{{"a", 1}, {"b", 2}}, Map{{"b", 2}, {"a", 1}}));
    EXPECT_TRUE(Equal::diff(Map{{"a", 1}}, Map{{"a", 1}, {"b", 2}}));
    EXPECT_TRUE(Equal::diff(Map{{"a", 1}}, Map{{"a", 2}}));
}

TEST(Equal, AnUnknownClassIsOnlyEqualToItself) {
    const auto a = std::make_shared<Opaque>();
    EXPECT_TRUE(Equal::equals(a, std::shared_ptr(a)));
    // Without a way to look inside, comparing two objects throws and names the type, so no silent
    // verdict is given.
    EXPECT_THAT([&] { Equal::equals(a, std::make_shared<Opaque>()); }, failsWith("Opaque"));
}

class TesterTest : public testing::Test {
protected:
    Tester makeTester() {
        std::filesystem::create_directory(dir / "truth");
        return Tester(dir.path(), *device.platform, out);
    }

    TempDir dir;
    TestDevice device;
    std::ostringstream out;
};

TEST_F(TesterTest, NeedsATruthFolder) {
    EXPECT_THAT([&] { Tester(dir.path(), *device.platform); },
                failsWith("Missing test/truth dir: \"" + dir.path().string() + "/truth/\""));
}

TEST_F(TesterTest, AFailedAssertionShowsBothValuesAndStopsTheTest) {
    Tester tester = makeTester();
    tester.runBasicTest("sums", [](Tester& t) { t.assertEqual(1 + 1, 2); });
    // The failure leaves runComplexTest() as an exception, which is why no second "Passed" is
    // printed. The pattern accepts any line number, so this file can be edited freely.
    EXPECT_THAT([&] { tester.runComplexTest("more", [](Tester& t) { t.assertEqual(1, 2); }); },
                testing::ThrowsMessage<Failure>(testing::ContainsRegex("TesterTest.cpp line [0-9]+\n  a:1\n  b:2\n")));
    EXPECT_EQ(out.str(), "> Testing sums...\n> Passed\n> Testing more...\n");
}

TEST_F(TesterTest, ImagesOfTheSameBytesButAnotherShapeDifferAndAreKept) {
    const Tester tester = makeTester();
    Image(2, 1).save(dir / "truth/wide.png");
    EXPECT_TRUE(tester.isEqual(*tester.loadTruthImage("wide.png"), Image(2, 1)));
    EXPECT_TRUE(std::filesystem::is_empty(tester.extraDir));
    // Both images have two blank pixels, so a comparison of bytes alone would miss the shape. The
    // mismatch saves the first as fail-a.png and the second as fail-b.png.
    EXPECT_FALSE(tester.isEqual(Image(2, 1), Image(1, 2)));
    EXPECT_NO_THROW(tester.assertFilesMatch(dir / "truth/wide.png", dir / "extra/fail-a.png"));
    EXPECT_THROW(tester.assertFilesMatch(dir / "truth/wide.png", dir / "extra/fail-b.png"), Failure);
}

TEST_F(TesterTest, ItsServicesLeaveTheDeviceAlone) {
    // Settings are saved through the Tester's own services, and nothing may reach the strings the
    // device keeps.
    makeTester().makeBootstrap()->settings.save();
    EXPECT_TRUE(device.disk->persistentStrings.empty());
}

}  // namespace
}  // namespace kestrova
