/*
 * Keeps the player's options as XML text in the encrypted store, under a single name. Construction
 * loads that text over the defaults, and setFromString() passes each value through the ordinary
 * setters, with the current value standing in for a missing key. save() builds the text again and
 * compares it with the one last stored, so it can be called after any change at little cost. The
 * layout override goes another way, as a plain word on the platform disk, and touches no member of
 * the object.
 */
#include "play/Settings.h"

#include <algorithm>
#include <cmath>

#include "app/Failure.h"
#include "app/GregorianDate.h"
#include "app/MapUtil.h"
#include "app/StringUtil.h"
#include "app/Trace.h"
#include "app/Xml.h"
#include "app/plat/EncryptedStore.h"
#include "app/plat/PlatformDisk.h"
#include "app/plat/PlatformKind.h"

namespace kestrova {

namespace {

constexpr const char* kStoreName = "settings";
constexpr std::string_view kOverrideName = "platover";

// NaN has to be caught before the clamp, because its comparisons are all false and it would pass
// through. Other values are pulled into range: 1.7 becomes 1 and -0.2 becomes 0.
double readVolume(const StringMap& map, std::string_view key, double current) {
    const double volume = MapUtil::getFloat(map, key, current);
    return std::isnan(volume) ? current : std::clamp(volume, 0.0, 1.0);
}

}  // namespace

Settings::Settings(EncryptedStore& encryptedStore, std::string defaultLanguageCode)
    : encryptedStore_(encryptedStore), languageCode_(std::move(defaultLanguageCode)) {
    load();
}

void Settings::load() {
    const auto text = encryptedStore_.get(kStoreName);
    if (!text) return;
    try {
        if (setFromString(*text)) {
            // What is stored reads as these settings, whatever its spelling.
            storedText_ = toString();
            Trace::info("Settings", "Settings loaded");
        }
    } catch (const Failure& failure) {
        // A text that is not XML throws before any setter has run, so the options stay as they
        // were. After the constructor's load storedText_ is still empty, so the next save()
        // writes.
        Trace::error("Settings", "Failed to load settings ({})", failure.what());
        encryptedStore_.setAside(kStoreName);
    }
}

void Settings::save() const {
    std::string text = toString();
    if (text == storedText_) return;
    // The stored text is remembered only after a successful write, so a failed one is tried again
    // at the next save().
    if (encryptedStore_.set(kStoreName, text)) storedText_ = std::move(text);
}

// The keys must match those in setFromString(): a key renamed on one side alone is not found, and
// the option silently keeps its current value.
std::string Settings::toString() const {
    StringMap map;
    MapUtil::setBool(map, "fullscreen", fullscreen_);
    MapUtil::setBool(map, "nudity", nudity_);
    MapUtil::setFloat(map, "musicVolume", musicVolume_);
    MapUtil::setFloat(map, "soundVolume", soundVolume_);
    MapUtil::setBool(map, "easyMode", easyMode_);
    MapUtil::setInt(map, "dateFormatIndex", dateFormatIndex_);
    if (endlessIdStr_) MapUtil::setString(map, "endlessId", *endlessIdStr_);
    MapUtil::setBool(map, "endlessUnlocked", endlessUnlocked_);
    MapUtil::setString(map, "languageCode", languageCode_);
    return MapUtil::toXml(map, "members").toString();
}

bool Settings::setFromString(std::string_view text) {
    const Xml document = Xml::parse(text, kStoreName);
    const Xml* members = document.firstElementNamed("members");
    if (!members) return false;

    const StringMap map = MapUtil::fromXml(*members);
    const uint32_t before = generation_;
    setFullscreen(MapUtil::getBool(map, "fullscreen", fullscreen_));
    setNudity(MapUtil::getBool(map, "nudity", nudity_));
    setMusicVolume(readVolume(map, "musicVolume", musicVolume_));
    setSoundVolume(readVolume(map, "soundVolume", soundVolume_));
    setEasyMode(MapUtil::getBool(map, "easyMode", easyMode_));
    setDateFormatIndex(MapUtil::getInt(map, "dateFormatIndex", dateFormatIndex_));
    if (map.contains("endlessId")) setEndlessIdStr(map.at("endlessId"));
    setEndlessUnlocked(MapUtil::getBool(map, "endlessUnlocked", endlessUnlocked_));
    setLanguageCode(MapUtil::getString(map, "languageCode", languageCode_));
    // The setters may have raised the generation several times, or not at all. A load counts as
    // exactly one change: from 1, with three options changed, it reaches 4 and is put back to 2.
    generation_ = before + 1;
    return true;
}

void Settings::setDateFormatIndex(int value) {
    if (value == dateFormatIndex_) return;
    // dateFormat() indexes the array without a check, so the index must stay in range: with three
    // formats, 9 becomes 2 and -1 becomes 0.
    dateFormatIndex_ = std::clamp(value, 0, static_cast<int>(kDateFormats.size()) - 1);
    ++generation_;
}

std::string Settings::formatDate(double date, bool shortForm) const {
    return GregorianDate(date).format(shortForm ? dateFormat().shortFormat : dateFormat().longFormat);
}

std::optional<PlatformKind> Settings::getPlatformKindOverride(PlatformDisk& platformDisk) {
    // People write this file by hand, and their editors end it with a line break.
    const std::string text = StringUtil::trim(platformDisk.getPersistentString(kOverrideName).value_or(""));
    if (text == "phone") return PlatformKind::PHONE;
    if (text == "tablet") return PlatformKind::TABLET;
    return std::nullopt;
}

bool Settings::setPlatformKindOverride(PlatformDisk& platformDisk, PlatformKind kind) {
    // The desktop has no word of its own, as the getter knows only "phone" and "tablet" and takes
    // anything else for no override.
    if (kind == PlatformKind::DESKTOP) return platformDisk.setPersistentString(kOverrideName, std::nullopt);
    return platformDisk.setPersistentString(kOverrideName, kind == PlatformKind::PHONE ? "phone" : "tablet");
}

}  // namespace kestrova
