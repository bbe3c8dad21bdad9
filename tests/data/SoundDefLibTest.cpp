/*
 * Feeds small sound lists from memory to SoundDefLib and checks its defaults, the turns its
 * variants take and its refusal of a repeated id.
 */
#include "data/SoundDefLib.h"

#include "data/Res.h"
#include "support/app/FailsWith.h"

namespace kestrova {
namespace {

SoundDefLib soundsOf(const std::string& elements) {
    return SoundDefLib(Res({{"assets/data/Sounds.xml", "<sounds>" + elements + "</sounds>"}}));
}

// Takes the library by plain reference because nextFilename moves its turn on, so successive calls
// continue the same round.
std::vector<std::string> plays(SoundDefLib& sounds, std::string_view id, int count) {
    std::vector<std::string> files;
    while (count-- > 0) files.push_back(sounds.nextFilename(*sounds.get(id)));
    return files;
}

TEST(SoundDefLib, VariantsTakeTurnsInOneOrder) {
    SoundDefLib sounds = soundsOf("<sound id='horn'/><sound id='two' file='a b'/><sound id='four' file='a b c d'/>");
    EXPECT_THAT(plays(sounds, "horn", 1), testing::ElementsAre("horn.wav"));
    EXPECT_THAT(plays(sounds, "two", 20), testing::IsSupersetOf({"a", "b"}));
    const auto round = plays(sounds, "four", 4);
    EXPECT_THAT(round, testing::UnorderedElementsAre("a", "b", "c", "d"));
    // The order within a round is left open, but the next round has to repeat it.
    EXPECT_EQ(plays(sounds, "four", 4), round);
}

TEST(SoundDefLib, ReadsHowASoundIsPlayed) {
    const SoundDefLib sounds = soundsOf("<sound id='wind' loop='true' vol='0.5' fade='2' room='yard'/>");
    EXPECT_THAT(*sounds.get("wind"), testing::FieldsAre("wind", true, 0.5, true, 2, "yard"));
    EXPECT_EQ(sounds.get("rain"), nullptr);
    EXPECT_THAT([] { soundsOf("<sound id='a'/><sound id='a'/>"); }, failsWith("Sound already exists: a"));
}

}  // namespace
}  // namespace kestrova
