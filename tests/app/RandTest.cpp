/*
 * Checks that random results are repeatable: the same seed or stored state has to give the same
 * shuffles, dealing order and weighted choices. Some tests run a twin generator alongside, so the
 * number of draws matters as much as the values. States travel as numbers joined by colons, and
 * reading them has to cope with damaged text.
 */
#include "app/Rand.h"

#include <gmock/gmock.h>

#include "app/ArrayUtil.h"
#include "app/Probability.h"
#include "app/ShuffledSequence.h"

namespace kestrova {
namespace {

// Advances the sequence, so two calls in a row return adjoining stretches.
std::vector<int> deal(ShuffledSequence& sequence, int count) {
    std::vector<int> dealt(count);
    for (int& index : dealt) index = sequence.getNext();
    return dealt;
}

TEST(Rand, ShufflesAreFixedByTheirSeeds) {
    Rand three(3);
    Rand four(4);
    const std::vector<int> first = ArrayUtil::makeShuffled(three, 10);
    EXPECT_THAT(first, testing::ElementsAre(8, 2, 5, 1, 6, 4, 9, 0, 7, 3));
    EXPECT_THAT(ArrayUtil::getShuffledWithMaxSeparation(first, four),
                testing::ElementsAre(2, 6, 8, 1, 9, 5, 4, 7, 0, 3));

    Rand counted(3);
    for (int i = 0; i < 10; ++i) counted.random();
    // Shuffling ten items takes ten draws; another number would shift what the generator gives
    // afterwards.
    EXPECT_EQ(three.getState(), counted.getState());
}

TEST(Rand, ContinuesFromItsStateText) {
    Rand original(-77);
    Rand restored = Rand::fromState(RandState::fromString(original.getState().toString()).value());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(restored.nextInt(), original.nextInt());

    // A number has to end right at its colon, while the last may have text after it, as in 4z
    // below.
    for (const char* text : {"1:2:3", "1:2:3:4:5", "1:2:3:12345678901", "1:2 :3:4", "1::3:4"}) {
        EXPECT_FALSE(RandState::fromString(text)) << text;
    }
    EXPECT_EQ(RandState::fromString(" 1:-2:0x10:4z"), (RandState{1, -2, 16, 4}));
}

TEST(ShuffledSequence, ReshufflingRepeatsAfterFourPasses) {
    auto sequence = ShuffledSequence::makeReshufflingOnLoop(5, INT32_MAX);
    const std::vector<int> cycle = deal(sequence, 20);
    EXPECT_EQ(deal(sequence, 20), cycle);
    // A new pass must not open with the index that closed the one before.
    for (int pass = 5; pass < 20; pass += 5) EXPECT_NE(cycle[pass], cycle[pass - 1]);

    auto basic = ShuffledSequence::makeBasic(5, 1);
    const std::vector<int> order = deal(basic, 5);
    EXPECT_EQ(deal(basic, 5), order);
}

TEST(ShuffledSequence, ResumesFromItsStateText) {
    auto sequence = ShuffledSequence::makeReshufflingOnLoop(5, 9);
    deal(sequence, 7);
    // Seed 9, position 2 in the pass and 1 finished pass, since 7 = 5 + 2.
    EXPECT_EQ(sequence.getState().toString(), "9:2:1");
    auto resumed = ShuffledSequence::makeFromState(5, true, ShuffledSequenceState::fromString("9:2:1").value());
    EXPECT_EQ(deal(resumed, 25), deal(sequence, 25));
}

TEST(ShuffledSequence, SurvivesADamagedState) {
    EXPECT_FALSE(ShuffledSequenceState::fromString("5"));
    EXPECT_EQ(ShuffledSequenceState::fromString("5:x:2"), (ShuffledSequenceState{5, 0, 2}));
    auto damaged = ShuffledSequence::makeFromState(3, true, {1, -9, INT32_MAX});
    EXPECT_THAT(deal(damaged, 3), testing::UnorderedElementsAre(0, 1, 2));
    EXPECT_EQ(ShuffledSequence::makeBasic(0, 1).getNext(), 0);
}

TEST(Probability, ChoosesByWeightAndAlwaysDrawsOnce) {
    Rand rand(1);
    Rand twin(1);
    Probability probability(rand);
    EXPECT_FALSE(probability.select());
    // Both calls return nothing, yet must use up the same number of draws, or twin would fall out
    // of step below.
    EXPECT_FALSE(ArrayUtil::getRandomItem(std::vector<int>(), twin));

    probability.addChoice("A", 1);
    probability.addChoice("B", 3);
    // A has 1 of the total weight of 4, so draws below 0.25 choose it.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(probability.select(), twin.random() < 0.25 ? "A" : "B");
}

}  // namespace
}  // namespace kestrova
