#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/ent/InputAction.h"

namespace kestrova {

class Drawer;
class Input;
class TutorCover;
class TutorIndicator;
struct EntEnv;

enum class TutorLessonStepResult { RESTART_INDICATOR, CONTINUE, DONE };

/// One step of the tutorial. It may move a cover and show a picture, and lasts until its hook is content or its time
/// has run out.
class TutorLesson {
public:
    static constexpr double kDefaultCoverLerpDuration = 0.25;
    static constexpr double kDefaultIndicatorDelay = 3;

    /// What a lesson consists of. Any member may be left out.
    struct Script {
        std::shared_ptr<TutorIndicator> indicator = nullptr;
        double indicatorInitialDelay = kDefaultIndicatorDelay;
        std::shared_ptr<TutorCover> showCover = nullptr;
        std::shared_ptr<TutorCover> hideCover = nullptr;
        /// 0 for no limit.
        double duration = 0;
        std::function<void()> onBegin = nullptr;
        /// In every frame once the cover has stopped moving.
        std::function<TutorLessonStepResult(TutorLesson&)> onStep = nullptr;
        std::function<void(Input&)> onReact = nullptr;
        /// What the automated player should do.
        std::function<std::vector<InputAction>()> forAuto = nullptr;
    };

    TutorLesson(EntEnv& env, Script script);

    /// Both are true while the lesson goes on.
    bool begin();
    bool step();
    void react(Input& input);
    void draw(Point hostPos, Drawer& drawer) const;

    const Script& script() const { return script_; }
    /// Seconds since it began.
    double time() const;

    /// For the hooks to keep their progress in.
    int counter = 0;

private:
    void steerIndicator(TutorLessonStepResult result);

    EntEnv& env_;
    Script script_;
    double coverLerpDuration_;
    double startTime_ = 0;
};

}  // namespace kestrova
