/*
 * Parses script lines into operations, searches the resulting trees, validates them and queues
 * them by time. Most checks compare an operation's text form, which shows its kind, arguments and
 * nested steps at once. The queue test is one sequence in which each call depends on the time and
 * contents left by the calls before it.
 */
#include "data/script/Op.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/formats/TabParser.h"
#include "data/script/OpHelper.h"
#include "data/script/OpQue.h"
#include "support/app/FailsWith.h"
#include "support/data/TestDb.h"

namespace kestrova {
namespace {

using testing::ElementsAre;

/// The operation of the script's first line.
OpPtr read(std::string_view script, bool withRoot = true) {
    // Includes are looked up among the root's blocks, so without the root they cannot be resolved.
    const TabParser parser(script);
    return OpHelper::makeOp(parser.root.nodes.at(0), withRoot ? &parser.root : nullptr);
}

TEST(Op, EachMarkerBuildsItsOperation) {
    // Quotes join words into one value, and what follows that value is dropped. An include that is
    // found becomes a condition that holds by itself. One that is not found keeps its name and has
    // no steps.
    const std::pair<const char*, const char*> cases[] = {
        {"\" good  morning", "SAY good morning"},
        {"\\ RULES has InDate", "REQUIREMENT RULES has InDate"},
        {"+ Photo", "ADDPAPER Photo"},
        {"- Photo", "REMOVEPAPER Photo"},
        {"^ A/b", "VALIDATEFACT A/b"},
        {"= A/b \"two words\" ignored", "SETFACT A/b two words"},
        {"@ Leave Left", "ENABLEBUTTON Leave Left"},
        {"! ~A/b\n\t> Ask\n\t\t+ X", "INVALIDATEFACT ~A/b (RUNSTEPS Ask (ADDPAPER X))"},
        {"? A/b == \"x y\"\n\t+ X\n\t- Y", "RUNSTEPS ? A/b == \"x y\" (ADDPAPER X, REMOVEPAPER Y)"},
        {"INCLUDE B\nB\n\t+ X", "RUNSTEPS ? PASSTHROUGH == PASSTHROUGH (ADDPAPER X)"},
        {"INCLUDE C\nB\n\t+ X", "RUNSTEPS C ()"},
    };
    for (const auto& [script, text] : cases) EXPECT_EQ(OpHelper::toString(read(script)), text);
    EXPECT_EQ(OpHelper::toString(read("INCLUDE B\nB\n\t+ X", false)), "RUNSTEPS B ()");
    // The loop runs through two blocks, so comparing a block with its own include would miss it.
    EXPECT_THAT([] { read("A\n\tINCLUDE B\nB\n\tINCLUDE A"); }, failsWith("includes itself"));
}

TEST(Op, BlocksAnswerToTheirIdOrPattern) {
    const OpPtr root =
        read("A\n\t> Intro\n\t> Give-.*port\n\t\t@ X\n\t! ~P/f\n\t\t> Interrogate\n\t\t\t@ Y\n\t\t\t! P/g");
    const auto sizeOf = [&](std::optional<std::string_view> id) {
        const OpList* ops = OpHelper::getRunOps(root, id);
        // Returning -1 tells a block that is absent from one that is present but empty, as Intro
        // is.
        return ops ? std::ssize(*ops) : -1;
    };
    EXPECT_EQ(sizeOf(std::nullopt), 3);
    EXPECT_EQ(sizeOf("Intro"), 0);
    // A plain id must match in case too. A pattern ignores case and may match just the beginning:
    // Give-.*port accepts Give-PASSPORT and leaves -ANNA over.
    EXPECT_EQ(sizeOf("intro"), -1);
    EXPECT_EQ(sizeOf("Give-PASSPORT-ANNA"), 1);
    EXPECT_EQ(sizeOf("Interrogate"), 2);
    EXPECT_THAT(OpHelper::getEnableButtonIds({root}), ElementsAre("X", "Y"));
    // The path comes back without its tilde, and P/g is not listed because it sits inside a nested
    // block.
    EXPECT_THAT(OpHelper::getInvalidateFactPaths(*root), ElementsAre("P/f"));
}

TEST(Op, ValidationNamesEverythingThatIsMissing) {
    const OpPtr op = read("A\n\t+ Passport\n\t\" no-such-line\n\t\\ NoSuchPaper\n\t! ~Passport/Name\n\t\t^ No/Fact");
    // One script holds all three mistakes, one of them nested. Each message must appear although
    // the others are present, so validation cannot stop at the first.
    for (const char* message :
         {"Speech not found: no-such-line", "Paper not found: NoSuchPaper", "Fact not found: No/Fact"}) {
        EXPECT_THAT([&] { OpHelper::validate(*op, testDb()); }, failsWith(message));
    }
    EXPECT_NO_THROW(testDb().errorLib.validateAll(testDb()));
}

TEST(OpQue, SpeechHoldsBackWhatFollows) {
    const OpPtr line = read("\" a");
    const OpPtr paper = read("+ X");
    const OpPtr command = read("@ Y");
    OpQue que(1.5);
    // Popping the empty queue sets its clock to 10, from which the following pushes are timed.
    que.pop(10);
    que.push(line);
    EXPECT_TRUE(que.hasOnlySayOps());
    que.push(paper);
    que.push(command, 3);
    // The speech holds things back for 1.5 from time 10, and the last entry falls a thousandth
    // after that.
    EXPECT_DOUBLE_EQ(que.lastTimeToPop(), 11.501);
    EXPECT_TRUE(que.hasEnableButtonOp());

    EXPECT_EQ(que.pop(10), line);
    EXPECT_EQ(que.pop(11.4), nullptr);
    // The delay moves 11.501 to 12.501, so 12.4 is too early and 12.6 is due.
    que.delay(1);
    EXPECT_EQ(que.pop(12.4), nullptr);
    EXPECT_EQ(que.pop(12.6), paper);
    // Once the paper is out, an earlier time no longer holds the command back.
    EXPECT_EQ(que.pop(0), command);
    EXPECT_FALSE(que.hasItems());
}

}  // namespace
}  // namespace kestrova
