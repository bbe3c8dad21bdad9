/*
 * Checks which log levels reach the captured output and how a line is tagged.
 */
#include "app/Trace.h"

#include <gmock/gmock.h>

#include "support/app/Expect.h"

namespace kestrova {
namespace {

TEST(Trace, EachLevelObeysItsSwitch) {
    const TraceCapture trace;
    Trace::info("app.aud.Speaker", "x {}", true);
    Trace::verbose("A", "hidden");
    Trace::showVerbose = true;
    Trace::verbose("A", "shown");
    Trace::enabled = false;
    Trace::verbose("A", "hidden");
    Trace::error("A", "hidden");
    Trace::callstack("A", "hidden");
    Trace::always("", "bare");
    // always() passes even with enabled off. An empty tag drops the brackets, and app.aud.Speaker
    // is cut to its last part.
    EXPECT_THAT(trace.lines, testing::ElementsAre("[Speaker] x true", "[A] shown", "bare"));
}

}  // namespace
}  // namespace kestrova
