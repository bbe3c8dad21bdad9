#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "play/ui/Dialog.h"

namespace kestrova {

class Text;

/// Asks for an access code on a keypad. Once it is as long as the right one, the display flashes and the verdict is
/// given. After a right code the dialog stays up, for the owner to fade away from.
class UnlockConfirm : public Dialog {
public:
    UnlockConfirm(Ent& parent, std::string_view message, std::string_view code,
                  std::function<void(bool unlocked)> whenDone);

    /// Starts again with an empty display.
    void show();

    const std::string& displayText() const;

private:
    void addDisplay(const Rect& box, double messageBottom);
    void addKeypad(const Rect& box);
    void setButtonsEnabled(bool enabled);
    void type(char digit);
    void finish(bool unlocked);
    void tween_flash(double t);

    std::string code_;
    std::string builtCode_;
    std::function<void(bool)> whenDone_;
    std::shared_ptr<Text> codeTextField_;
    std::vector<std::shared_ptr<Button>> buttons_;
};

}  // namespace kestrova
