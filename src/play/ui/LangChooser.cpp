/*
 * Builds a centred column with a picture button for each built-in language and a cancel button
 * below, framed by a box. A click on cancel closes the dialog, while a click on a language stores
 * its code and starts a countdown. `update` runs the countdown down, writes the setting and
 * removes the dialog.
 */
#include "play/ui/LangChooser.h"

#include <algorithm>

#include "app/StringUtil.h"
#include "app/ent/EntEnv.h"
#include "app/ent/Input.h"
#include "app/plat/Layout.h"
#include "app/vis/Frame.h"
#include "data/Db.h"
#include "data/Res.h"
#include "play/Settings.h"
#include "play/ui/Compose.h"

namespace kestrova {
namespace {

constexpr int kNameMarginX = 20;
constexpr int kWaitFrames = 2;

std::vector<std::string> readLangCodes(const Res& res) {
    return StringUtil::splitAndTrim(res.getText("assets/data/Languages.txt"), "\n");
}

// The middle of the part below the notch: a height of 500 with a notch of 40 gives 270.
double columnCenterY(const Layout& layout) {
    return layout.notchHeight + (layout.kPixelHeight - layout.notchHeight) / 2;
}

}  // namespace

LangChooser::LangChooser(Ent& parent)
    : Dialog(parent), menu_(*this, columnCenterY(env().layout)), langCodes_(readLangCodes(env().res)) {
    menu_.whenClick = [this](const std::string& id) { menu_whenClick(id); };
    addLanguageButtons();
    // This call also stacks the column, language buttons included, so it has to come after them
    // and before the box takes the column's bounds.
    menu_.addPushButton("cancel", env().db.lang.text("confirm_cancel"));
    addBox()->setInnerRect(menu_.getCenterButtonsBounds());
}

bool LangChooser::hasUserAddedLanguages(const Res& res, const std::vector<std::string>& availableLanguageCodes) {
    return readLangCodes(res) != availableLanguageCodes;
}

void LangChooser::addLanguageButtons() {
    if (langCodes_.empty()) return;
    const ImagePtr names = env().res.getImage("assets/data/Languages.png");
    const int w = names->width() + 2 * kNameMarginX;
    // The picture holds the names as equal strips in the order of the codes, so the two assets
    // must agree. Three codes and a height of 60 give strips of 20. The early return above keeps
    // an empty list from dividing by zero.
    const int h = names->height() / static_cast<int>(langCodes_.size());

    const auto normal = std::make_shared<Image>(w, h);
    normal->fill(compose::kBlack);
    const auto selected = std::make_shared<Image>(w, h);
    selected->fill(compose::kWhite).fill(compose::kBlack, Rect(1, 1, w - 2, h - 2));
    const auto pressed = normal->clone();
    pressed->fill(compose::kWhite, Rect(0, h - 1, w, 1));

    for (int i = 0; const std::string& code : langCodes_) {
        const auto nameSprite = std::make_shared<Sprite>(names->part(0, h * i++, names->width(), h));
        nameSprite->pos = {kNameMarginX, 1};
        const auto button = add<Button>();
        button->id = code;
        button->addMode("normal", normal, pressed).addOverlay(nameSprite);
        button->addMode("selected", selected, pressed).addOverlay(nameSprite);
        if (code == env().settings.languageCode()) button->setModeName("selected");
        menu_.manageButton(button, true);
    }
}

void LangChooser::menu_whenClick(const std::string& id) {
    if (std::ranges::find(langCodes_, id) == langCodes_.end()) {
        removeFromParent();
        return;
    }
    applyLangCode_ = id;
    applyFrameCountdown_ = kWaitFrames;
    menu_.setAllButtonsActive(false);
    backFill_->setAlpha(1);
    visuals_ = {compose::centeredSprite(env().db, env().layout, "assets/Wait.png")};
}

void LangChooser::update() {
    // Counts only once a code is stored: the first call turns 2 into 1 and waits, the second
    // reaches 0 and applies the choice.
    if (!applyLangCode_ || --applyFrameCountdown_ > 0) return;
    env().settings.setLanguageCode(*applyLangCode_);
    removeFromParent();
}

void LangChooser::react(Input& input) {
    if (applyLangCode_) input.hidePointersForOneFrame();
    Dialog::react(input);
}

}  // namespace kestrova
