#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "play/ui/Dialog.h"

namespace kestrova {

class Text;

/// One answer to a question.
struct ConfirmOption {
    std::string id;
    /// Already translated.
    std::string text;
    /// A red button.
    bool dangerous = false;
    /// Escape clicks it. The ids "back" and "cancel" do that anyway.
    bool backButton = false;
    /// After the click the dialog stays up and takes no more answers, as when the game is about to leave the screen.
    bool freezeAfterClick = false;
};

/// A question with a column of answers. It is hidden until `show`, and can be shown any number of times.
class Confirm : public Dialog {
public:
    using WhenClick = std::function<void(const std::string& id)>;

    explicit Confirm(Ent& parent);

    /// Tells the player something, in a dialog with the one button "ok" that removes itself.
    static std::shared_ptr<Confirm> showNotice(Ent& screen, std::string_view message);

    /// Both the handler and the message may be empty.
    void show(WhenClick whenClick, std::string_view message, const std::vector<ConfirmOption>& options);

    const std::string& message() const;
    Rect boxRect() const;

private:
    void addButton(const ConfirmOption& option, double y);
    void button_onClick(const std::string& id, bool freeze);

    std::shared_ptr<Frame> boxFrame_;
    std::shared_ptr<Text> messageTextField_;
    std::vector<std::shared_ptr<Button>> buttons_;
    WhenClick whenClick_;
};

}  // namespace kestrova
