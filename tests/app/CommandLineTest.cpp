/*
 * Checks how program arguments become switches and values, with names that must match in case.
 */
#include "app/CommandLine.h"

#include <gmock/gmock.h>

namespace kestrova {
namespace {

TEST(CommandLine, ReadsSwitchesAndValues) {
    const auto line = CommandLine::fromArgs({"game", "fps", "EXPO", "savedir", " 'my dir' ", "soak", "trace"});
    EXPECT_TRUE(line.fps);
    EXPECT_FALSE(line.expo);
    EXPECT_FALSE(line.trace);
    EXPECT_EQ(line.savedir, "my dir");
    // soak takes the next word as its value, which is why trace stays off above.
    EXPECT_EQ(line.soak, "trace");
    EXPECT_EQ(line.toString(), "game fps EXPO savedir  'my dir'  soak trace");
    EXPECT_FALSE(CommandLine::fromArgs({"savedir"}).savedir);
}

}  // namespace
}  // namespace kestrova
