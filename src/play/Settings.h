#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrova {

class EncryptedStore;
class PlatformDisk;
enum class PlatformKind;

/// One way to write the dates of the game.
struct DateFormat {
    std::string_view shortFormat;
    std::string_view longFormat;
    std::string_view description;
};

/// The player's options. Every change raises the generation; the game watches that number, and then applies the
/// options and saves them.
class Settings {
public:
    static constexpr std::array<DateFormat, 3> kDateFormats{{
        {"%y.%m.%d", "%Y.%m.%d", "1982-1-23"},
        {"%d.%m.%y", "%d.%m.%Y", "23-1-1982"},
        {"%m.%d.%y", "%m.%d.%Y", "1-23-1982"},
    }};
    static constexpr bool kNudityDefault = true;

    /// Loads what is stored over the defaults.
    Settings(EncryptedStore& encryptedStore, std::string defaultLanguageCode);

    void load();
    /// Writes only what differs from what was last read or written.
    void save() const;
    std::string toString() const;

    /// False, changing nothing, when the text holds no options. Throws when it is not XML.
    bool setFromString(std::string_view text);

    uint32_t generation() const { return generation_; }

    bool fullscreen() const { return fullscreen_; }
    double musicVolume() const { return musicVolume_; }
    double soundVolume() const { return soundVolume_; }
    bool nudity() const { return nudity_; }
    bool easyMode() const { return easyMode_; }
    int dateFormatIndex() const { return dateFormatIndex_; }
    const std::string& languageCode() const { return languageCode_; }
    bool endlessUnlocked() const { return endlessUnlocked_; }
    /// The style and course last chosen on the endless screen.
    const std::optional<std::string>& endlessIdStr() const { return endlessIdStr_; }

    void setFullscreen(bool value) { change(fullscreen_, value); }
    void setMusicVolume(double value) { change(musicVolume_, value); }
    void setSoundVolume(double value) { change(soundVolume_, value); }
    void setNudity(bool value) { change(nudity_, value); }
    void setEasyMode(bool value) { change(easyMode_, value); }
    void setDateFormatIndex(int value);
    void setLanguageCode(const std::string& value) { change(languageCode_, value); }
    void setEndlessUnlocked(bool value) { change(endlessUnlocked_, value); }
    void setEndlessIdStr(const std::optional<std::string>& value) { change(endlessIdStr_, value); }

    const DateFormat& dateFormat() const { return kDateFormats[dateFormatIndex_]; }

    /// Writes a day number of the game in the chosen format.
    std::string formatDate(double date, bool shortForm = false) const;

    /// The layout that the player chose over the detected one. It is stored in the clear, because the host reads it
    /// before there is a game.
    static std::optional<PlatformKind> getPlatformKindOverride(PlatformDisk& platformDisk);
    static bool setPlatformKindOverride(PlatformDisk& platformDisk, PlatformKind kind);

private:
    template <class T>
    void change(T& option, const T& value) {
        if (option == value) return;
        option = value;
        ++generation_;
    }

    EncryptedStore& encryptedStore_;
    mutable std::optional<std::string> storedText_;
    uint32_t generation_ = 1;
    bool fullscreen_ = false;
    double musicVolume_ = 1;
    double soundVolume_ = 1;
    bool nudity_ = kNudityDefault;
    bool easyMode_ = false;
    int dateFormatIndex_ = 0;
    std::string languageCode_;
    bool endlessUnlocked_ = false;
    std::optional<std::string> endlessIdStr_;
};

}  // namespace kestrova
