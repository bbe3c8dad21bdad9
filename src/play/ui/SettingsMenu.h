#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/ent/Ent.h"
#include "play/ui/SettingRow.h"

namespace kestrova {

class PlatformChangeConfirm;
class Settings;
enum class PlatformKind;

/// The rows that edit the settings. They change them at once; the game applies and saves them when the frame ends.
/// The owner places the menu by its size.
class SettingsMenu : public Ent {
public:
    /// Only what may change in the middle of a day.
    struct Pause {};
    struct Title {
        std::vector<std::string> availableLanguageCodes;
        bool allowPhoneTabletPlatformChange = false;
    };
    using Purpose = std::variant<Pause, Title>;

    SettingsMenu(Ent& parent, const Purpose& purpose);

    /// From the top down. Each is named for its setting: "fullscreen", "nudity", "easy", "date", "music", "sound",
    /// "device", "language".
    const std::vector<std::shared_ptr<SettingRow>>& rows() const { return rows_; }
    bool easyModeTipVisible() const;

    double width() const override { return totalWidth_; }
    double height() const override { return totalHeight_; }
    void update() override;

private:
    static constexpr double kTipHidden = -100;

    std::shared_ptr<SettingRow> addRow(std::string rowName, std::string_view titleId,
                                       std::function<void(int)> whenClick);
    std::shared_ptr<SettingRow> addCheckboxRow(std::string rowName, std::string_view titleId,
                                               std::function<void()> toggle);
    std::shared_ptr<SettingRow> addVolumeRow(std::string rowName, std::string_view titleId,
                                             double (Settings::*get)() const, void (Settings::*set)(double));
    void addDateFormatRow();
    void addPlatformRow();
    void addLanguageRow(const std::vector<std::string>& codes);
    void stackRows();
    void addEasyModeTip();
    void alignValue(Text& text) const;

    void toggleEasyMode();
    void cycleLanguage(const std::vector<std::string>& codes, int step);
    void askForPlatform();
    void platformChangeConfirm_onDone(std::optional<PlatformKind> kind);
    void showSettings();

    SettingDim dim_;
    std::vector<std::shared_ptr<SettingRow>> rows_;
    std::shared_ptr<SettingRow> fullscreenRow_;
    std::shared_ptr<SettingRow> nudityRow_;
    std::shared_ptr<SettingRow> easyModeRow_;
    std::shared_ptr<SettingRow> musicRow_;
    std::shared_ptr<SettingRow> soundRow_;
    std::shared_ptr<Text> easyModeTipTextField_;
    std::shared_ptr<Text> dateFormatTextField_;
    std::shared_ptr<PlatformChangeConfirm> platformChangeConfirm_;
    double totalWidth_ = 0;
    double totalHeight_ = 0;
    double easyModeTipHideTime_ = kTipHidden;
    uint32_t settingsGeneration_ = 0;
};

}  // namespace kestrova
