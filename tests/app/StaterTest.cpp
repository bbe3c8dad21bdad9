/*
 * Checks a state machine whose states have transitions, durations and functions to call. The
 * fixture collects the calls as text in log and adds a dot after each step, so one string shows
 * both their order and the step they ran in. The first state added is current from the start,
 * without its enter function being called.
 */
#include "app/Stater.h"

#include <gmock/gmock.h>

#include "support/app/Expect.h"

namespace kestrova {
namespace {

class StaterTest : public testing::Test {
protected:
    std::function<void()> note(const char* text) {
        return [this, text] { log += text; };
    }
    void step(int count, double dt) {
        for (int i = 0; i < count; ++i, log += '.') stater.step(dt);
    }

    Stater stater;
    std::string log;
    double x = 10;
};

TEST_F(StaterTest, ATransitionDrivesItsTargetsBeforeTheStateSteps) {
    std::vector<double> written;
    bool flag = false;
    stater.addState("off");
    stater.addState("on")
        .setInterpDuration(0.5)
        .addTarget(Property([&] { return x; }, [&](double value) { written.push_back(x = value); }), 20)
        .addTarget(flag, true)
        .onStep(note("s"));
    stater.go("on");
    step(1, 0.25);
    EXPECT_FALSE(flag);
    step(3, 0.25);
    EXPECT_TRUE(flag);
    // The start value is written twice, then 0.25 of 0.5 seconds gives 15, halfway to 20.
    EXPECT_THAT(written, testing::ElementsAre(10, 10, 15, 20));
    EXPECT_EQ(log, "...s.");
    EXPECT_TRUE(stater.autoIsInterpolating());
}

TEST_F(StaterTest, AnInstantSwitchExitsEvenAStateNeverEntered) {
    stater.addState("a").onEnter(note("A")).onExit(note("x"));
    stater.addState("b")
        .setInterpDuration(1)
        .addTarget(x, 3)
        .onEnter(note("B"))
        .atInterp(0.5, note("h"))
        .onInterp([&](double t) { log += t == 1 ? "1" : "?"; });
    stater.go("b", true);
    // go() does the whole switch without a step: exit, enter, the function at 0.5, then progress 1
    // three times.
    EXPECT_EQ(log, "xBh111");
    EXPECT_EQ(x, 3);
}

TEST_F(StaterTest, DurationsLeadOn) {
    stater.addState("wait").setDuration(2, "pass").atStep(1, note("1")).atStep(2, note("2"));
    stater.addState("pass").setInterpDuration(0.3).setDuration(0, "end").onEnter(note("P"));
    stater.addState("end").onEnter(note("E"));
    stater.go("wait", true);
    step(7, 0.5);
    // The function at 2 still runs on the step that reaches the duration. pass is entered one step
    // later and, despite its duration of 0, finishes its 0.3 transition first.
    EXPECT_EQ(log, ".1..2.P..E.");
}

TEST_F(StaterTest, AnInterruptedTransitionDeliversWhatWasPending) {
    stater.addState("a").onEnter(note("A"));
    stater.addState("b").setInterpDuration(1).atInterp(0.9, note("late")).onExit(note("x"));
    stater.go("b");
    step(1, 0.1);
    stater.go("a");
    // late was due at 0.9, long after this point, but leaving b still calls it, ahead of the exit
    // function.
    EXPECT_EQ(log, ".latexA");
}

TEST_F(StaterTest, AFunctionMaySwitchState) {
    stater.addState("a").onStep([&] { stater.go("b"); }).onStep(note("rest"));
    stater.addState("b").setInterpDuration(0.5).onEnter(note("B")).atInterp(1, [&] { stater.go("c"); });
    stater.addState("c").setInterpDuration(0.5).addTarget(x, 20);
    step(8, 0.25);
    // The switch happens inside the function, yet the rest of a's step functions still run.
    EXPECT_THAT(log, testing::StartsWith("Brest."));
    EXPECT_TRUE(stater.isInState("c"));
    EXPECT_EQ(x, 20);
}

TEST_F(StaterTest, AnUnknownStateIsOnlyTraced) {
    const TraceCapture trace;
    stater.addState("a").onExit(note("x"));
    stater.go("nowhere");
    EXPECT_EQ(stater.stateName(), "a");
    EXPECT_EQ(log, "");
    EXPECT_THAT(trace.lines, testing::ElementsAre("[Stater] State not found: nowhere"));
}

}  // namespace
}  // namespace kestrova
