/*
 * Puts together the rows that suit the platform and the purpose, connects them to the settings and
 * stacks them. The volume, checkbox and date handlers write to the settings and not to their rows;
 * `update` then notices a new generation number, and `showSettings` copies the values back, so
 * changes made elsewhere show up too. Questions that need a dialog go to entities added to this
 * menu's parent.
 */
#include "play/ui/SettingsMenu.h"

#include <algorithm>
#include <utility>

#include "app/Num.h"
#include "app/ent/EntEnv.h"
#include "app/plat/Layout.h"
#include "data/Db.h"
#include "data/Res.h"
#include "play/GameTransition.h"
#include "play/Settings.h"
#include "play/ui/Compose.h"
#include "play/ui/LangChooser.h"
#include "play/ui/PlatformChangeConfirm.h"

namespace kestrova {
namespace {

constexpr double kTipDuration = 3;
constexpr int kVolumeSteps = 10;

/// The nearest tenth, moved by so many tenths.
double steppedVolume(double volume, int steps) {
    // Rounds before it steps, so 0.34 plus one step is 0.4, and 0.97 plus one step is 1.1, clamped
    // to 1. The cast keeps the division from dropping the fraction.
    return Num::clamp((Num::roundToInt(volume * kVolumeSteps) + steps) / static_cast<double>(kVolumeSteps), 0, 1);
}

/// A pack made from the template still has one of the stand-ins.
bool namesAnAuthor(std::string_view author) {
    return !author.empty() && author != "Author" && author != "-";
}

}  // namespace

// Without a `Title` purpose, the easy mode and date fields stay null, which `showSettings` and
// `update` allow for.
SettingsMenu::SettingsMenu(Ent& parent, const Purpose& purpose) : Ent(parent), dim_(env().db, env().layout) {
    const Title* title = std::get_if<Title>(&purpose);
    const bool desktop = env().layout.isDesktop();
    Settings& settings = env().settings;

    if (desktop) {
        fullscreenRow_ = addCheckboxRow("fullscreen", "menu_fullscreen",
                                        [&settings] { settings.setFullscreen(!settings.fullscreen()); });
    }
    nudityRow_ = addCheckboxRow("nudity", "menu_nudity", [&settings] { settings.setNudity(!settings.nudity()); });
    if (title) {
        easyModeRow_ = addCheckboxRow("easy", "menu_easy", [this] { toggleEasyMode(); });
        addDateFormatRow();
    }
    musicRow_ = addVolumeRow("music", "menu_music", &Settings::musicVolume, &Settings::setMusicVolume);
    soundRow_ = addVolumeRow("sound", "menu_sound", &Settings::soundVolume, &Settings::setSoundVolume);
    if (title) {
        if (title->allowPhoneTabletPlatformChange && !desktop) addPlatformRow();
        addLanguageRow(title->availableLanguageCodes);
    }

    // Comes before the stacking, because the date's text decides where its left edge lies and so
    // whether its row has to split.
    showSettings();
    stackRows();
    // Comes after the stacking, because it needs the total width, and so that the tip can't make a
    // row split.
    if (title) addEasyModeTip();
}

std::shared_ptr<SettingRow> SettingsMenu::addRow(std::string rowName, std::string_view titleId,
                                                 std::function<void(int)> whenClick) {
    auto row = add<SettingRow>(std::move(rowName), dim_, env().db.lang.text(titleId));
    row->whenClick = std::move(whenClick);
    rows_.push_back(row);
    return row;
}

std::shared_ptr<SettingRow> SettingsMenu::addCheckboxRow(std::string rowName, std::string_view titleId,
                                                         std::function<void()> toggle) {
    auto row = addRow(std::move(rowName), titleId, [toggle = std::move(toggle)](int) { toggle(); });
    row->addCheckboxButton();
    return row;
}

// The getter and setter come as member pointers, so that music and sound share this code. The
// buttons step from the current level, while the bar jumps to the tenth nearest to the pointer.
std::shared_ptr<SettingRow> SettingsMenu::addVolumeRow(std::string rowName, std::string_view titleId,
                                                       double (Settings::*get)() const, void (Settings::*set)(double)) {
    Settings& settings = env().settings;
    auto row = addRow(std::move(rowName), titleId,
                      [&settings, get, set](int step) { (settings.*set)(steppedVolume((settings.*get)(), step)); });
    row->whenClickVolumeBar = [&settings, set](double level) { (settings.*set)(steppedVolume(level, 0)); };
    row->addVolumeBar();
    row->addPlusMinusButtons();
    return row;
}

void SettingsMenu::addDateFormatRow() {
    const auto row = addRow("date", "menu_dateformat", [&settings = env().settings](int step) {
        constexpr int kLast = static_cast<int>(Settings::kDateFormats.size()) - 1;
        // Stops at both ends instead of wrapping round, so minus at index 0 stays there.
        settings.setDateFormatIndex(std::clamp(settings.dateFormatIndex() + step, 0, kLast));
    });
    row->addPlusMinusButtons();
    // Empty for now; `showSettings` fills it in and aligns it.
    dateFormatTextField_ = compose::label(env().db, "title_tall", "");
    dateFormatTextField_->setCapY(0);
    row->addVisual(dateFormatTextField_, false);
}

void SettingsMenu::addPlatformRow() {
    const auto row = addRow("device", "menu_device", [this](int) { askForPlatform(); });
    row->addPlatformButton();
    // Set only here, because it follows the layout and not a setting that `showSettings` would
    // copy.
    row->setLayoutModeName(env().layout.platform.kind == PlatformKind::TABLET ? "tablet" : "phone");
}

void SettingsMenu::addLanguageRow(const std::vector<std::string>& codes) {
    const auto row = addRow("language", "menu_language", nullptr);
    if (LangChooser::hasUserAddedLanguages(env().res, codes)) {
        // Holds its own copy of the codes, because the caller's list may be gone by the time of a
        // click.
        row->whenClick = [this, codes](int step) { cycleLanguage(codes, step); };
        row->addPlusMinusButtons();
    } else {
        row->whenClick = [this](int) { parent()->add<LangChooser>(); };
        row->addLanguageButton();
    }

    const Db& db = env().db;
    const auto nameText = compose::label(db, "title_tall", db.lang.text("language_name"));
    nameText->setCapY(0);
    alignValue(*nameText);
    row->addVisual(nameText, false);

    const std::string& author = db.lang.text("language_author");
    if (!namesAnAuthor(author)) return;
    const auto authorText = compose::label(db, "small_tight", author);
    authorText->setCapY(nameText->bottomY() + 1);
    alignValue(*authorText);
    // Counts towards the height, unlike the name, so the row grows to hold both lines.
    row->addVisual(authorText, true);
}

void SettingsMenu::alignValue(Text& text) const {
    // Ends the text one padding before the first control: with `buttonX` at 200, a padding of 5
    // and a width of 60, it starts at 135. A new text needs a new call.
    text.setX(dim_.buttonX - dim_.padding - text.width());
}

void SettingsMenu::stackRows() {
    double y = 0;
    for (const auto& row : rows_) {
        // Splitting makes a row taller, so it has to come before the height is read.
        row->splitOntoTwoLinesIfNecessary();
        totalWidth_ = std::max(totalWidth_, row->width());
        row->setY(y);
        y += row->height();
    }
    // Each height includes the padding below the row, and the last one's is taken off: two rows of
    // 20 with a padding of 5 make 35.
    totalHeight_ = y - dim_.padding;
}

void SettingsMenu::addEasyModeTip() {
    constexpr double kGapAbove = 5;
    constexpr double kOffsetBeside = 30;
    const auto tip = compose::label(env().db, "title_tall", env().db.lang.text("menu_easytip"));
    tip->visible = false;
    if (env().layout.settingsTipsOnTop) {
        tip->setX(compose::centered(totalWidth_, tip->width()));
        tip->setCapY(-tip->height() - kGapAbove);
        // The first row lies at y 0, so a negative y there puts the tip above the whole menu.
        rows_.front()->addVisual(tip, false);
    } else {
        tip->setX(dim_.buttonX + kOffsetBeside);
        tip->setCapY(0);
        easyModeRow_->addVisual(tip, false);
    }
    easyModeTipTextField_ = tip;
}

bool SettingsMenu::easyModeTipVisible() const {
    return easyModeTipTextField_ && easyModeTipTextField_->visible;
}

void SettingsMenu::toggleEasyMode() {
    const bool easy = !env().settings.easyMode();
    env().settings.setEasyMode(easy);
    // Needs no null check, because only the easy mode row calls this, and the constructor adds the
    // tip whenever it adds that row.
    easyModeTipTextField_->visible = easy;
    // Switched on at time 10, the tip stays until `update` sees time 13.
    easyModeTipHideTime_ = easy ? env().clock.time() + kTipDuration : kTipHidden;
}

void SettingsMenu::cycleLanguage(const std::vector<std::string>& codes, int step) {
    if (codes.empty()) return;
    const auto count = std::ssize(codes);
    const auto loaded = std::ranges::find(codes, env().res.loadedLanguageCode().value_or(""));
    const auto index = loaded == codes.end() ? -1 : loaded - codes.begin();
    // Adding twice the count keeps the sum from going negative, even for an unlisted language at
    // -1, a step of -1 and a single code: -1 - 1 + 2 = 0. With three codes, minus at index 0 gives
    // 5 % 3 = 2, the last one, and plus from an unlisted language gives the first.
    const auto next = (index + step + 2 * count) % count;
    if (next != index) env().settings.setLanguageCode(codes[next]);
}

void SettingsMenu::askForPlatform() {
    // The dialog is made on the first press and kept until it is answered, so a repeated press
    // shows the same one.
    if (!platformChangeConfirm_) {
        platformChangeConfirm_ = parent()->add<PlatformChangeConfirm>(
            [this](std::optional<PlatformKind> kind) { platformChangeConfirm_onDone(kind); });
    }
    platformChangeConfirm_->show();
}

void SettingsMenu::platformChangeConfirm_onDone(std::optional<PlatformKind> kind) {
    // Empties the member as well, so the next press builds a new dialog, whose bar fits the layout
    // in use by then.
    std::exchange(platformChangeConfirm_, nullptr)->removeFromParent();
    if (kind) env().gameTransition.requestPlatformChange(*kind);
}

void SettingsMenu::showSettings() {
    const Settings& settings = env().settings;
    // Remembers which state the rows show, so that `update` copies the values again only after a
    // change.
    settingsGeneration_ = settings.generation();
    musicRow_->volumePerc = settings.musicVolume();
    soundRow_->volumePerc = settings.soundVolume();
    nudityRow_->setCheckboxOn(settings.nudity());
    if (fullscreenRow_) fullscreenRow_->setCheckboxOn(settings.fullscreen());
    if (easyModeRow_) easyModeRow_->setCheckboxOn(settings.easyMode());
    if (dateFormatTextField_) {
        dateFormatTextField_->setText(settings.dateFormat().description);
        // Descriptions differ in width, so the left edge has to be worked out again to keep the
        // right one in place.
        alignValue(*dateFormatTextField_);
    }
}

void SettingsMenu::update() {
    if (settingsGeneration_ != env().settings.generation()) showSettings();
    if (easyModeTipTextField_) easyModeTipTextField_->visible = env().clock.time() < easyModeTipHideTime_;
}

}  // namespace kestrova
