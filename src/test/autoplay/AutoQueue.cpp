#include "test/autoplay/AutoQueue.h"

#include "app/Clock.h"
#include "app/Failure.h"
#include "app/Num.h"
#include "app/Overloaded.h"
#include "app/Trace.h"

namespace kestrova {

void runStepBasic(const AutoStepBasic& step, const AutoEnv& env, AutoInput& autoInput) {
    using namespace basic_step;
    const Overloaded toAction{
        [](const basic_step::Input& input) -> std::optional<InputAction> { return input.action; },
        [](WaitFrames wait) -> std::optional<InputAction> { return gesture::Wait{wait.frameCount}; },
        [](WaitSeconds wait) -> std::optional<InputAction> {
            return gesture::Wait{Num::ceilToInt(wait.seconds / Clock::fixedFrameDelta)};
        },
        [&](const ClickButton& click) -> std::optional<InputAction> {
            if (const auto center = env.getButtonCenter(click.buttonId)) return gesture::Click{0, *center};
            // The game's own clock can end a screen between the look at a button and the click, as the end of a timed
            // course does. Whatever comes next sees to the new screen.
            if (click.queuedOn && !env.isShowing(*click.queuedOn)) {
                Trace::info("AutoQueue", "Its screen has gone: {}", click.buttonId);
                return std::nullopt;
            }
            throw Failure("No button to click: " + click.buttonId);
        },
    };
    if (const auto action = std::visit(toAction, step)) autoInput.run(*action);
}

}  // namespace kestrova
