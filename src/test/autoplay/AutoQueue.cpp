#include "test/autoplay/AutoQueue.h"

#include "app/Clock.h"
#include "app/Failure.h"
#include "app/Num.h"
#include "app/Overloaded.h"

namespace kestrova {

void runStepBasic(const AutoStepBasic& step, const AutoEnv& env, AutoInput& autoInput) {
    using namespace basic_step;
    const Overloaded toAction{
        [](const basic_step::Input& input) -> InputAction { return input.action; },
        [](WaitFrames wait) -> InputAction { return gesture::Wait{wait.frameCount}; },
        [](WaitSeconds wait) -> InputAction {
            return gesture::Wait{Num::ceilToInt(wait.seconds / Clock::fixedFrameDelta)};
        },
        [&](const ClickButton& click) -> InputAction {
            const auto center = env.getButtonCenter(click.buttonId);
            if (!center) throw Failure("No button to click: " + click.buttonId);
            return gesture::Click{0, *center};
        },
    };
    autoInput.run(std::visit(toAction, step));
}

}  // namespace kestrova
