#pragma once

#include <memory>
#include <string>
#include <vector>

#include "play/screen/GameScreen.h"
#include "play/ui/Menu.h"

namespace kestrova {

class CreditList;

/// Rolls the credits round and round, halting whenever their first page is in view. Holding them makes them hurry.
class CreditScreen : public GameScreen {
public:
    CreditScreen(Ent& parent, std::vector<std::string> availableLanguageCodes);

    void update() override;
    void react(Input& input) override;

private:
    static constexpr double kStopWait = 4;

    void scroll();

    Menu menu_;
    Rect centerRect_;
    std::shared_ptr<CreditList> creditList_;
    double stopY_ = 0;
    double scrollerY_ = 0;
    double stopCountdown_ = kStopWait;
    bool fast_ = false;
};

}  // namespace kestrova
