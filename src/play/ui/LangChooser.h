#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "play/ui/Dialog.h"
#include "play/ui/Menu.h"

namespace kestrova {

class Res;

/// Offers the built-in languages, each by a picture of its name, and removes itself once answered. A choice shows the
/// wait picture before the setting changes, because loading a language takes a moment.
class LangChooser : public Dialog {
public:
    explicit LangChooser(Ent& parent);

    /// Whether the platform's languages are anything but the built-in ones, in their order.
    static bool hasUserAddedLanguages(const Res& res, const std::vector<std::string>& availableLanguageCodes);

    void update() override;
    void react(Input& input) override;

private:
    void addLanguageButtons();
    void menu_whenClick(const std::string& id);

    Menu menu_;
    std::vector<std::string> langCodes_;
    std::optional<std::string> applyLangCode_;
    int applyFrameCountdown_ = 0;
};

}  // namespace kestrova
