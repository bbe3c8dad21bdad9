/*
 * Answers the game's questions to the operating system through SDL, the C library and the window.
 * Most calls pass straight through; the language is the exception, as the system's preferred
 * locale is mapped to a code from a fixed set.
 */
#include "host/EnginePlatformSys.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <iostream>
#include <memory>

#include "app/plat/Memory.h"
#include "host/Window.h"

namespace kestrova {
namespace {

constexpr std::string_view kKnownLanguages[] = {"af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl",
                                                "en", "et", "fo", "fi", "fr", "de", "el", "he", "hu", "is",
                                                "id", "it", "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro",
                                                "ru", "sh", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};

}  // namespace

std::string EnginePlatformSys::toLanguageCode(std::string_view language, std::string_view country) {
    // Chinese splits by country into "zh-s" and "zh-t"; with any other country, or none, it falls
    // through to the list and stays "zh".
    if (language == "zh" && (country == "CN" || country == "SG")) return "zh-s";
    if (language == "zh" && (country == "TW" || country == "HK" || country == "MO")) return "zh-t";
    // Both written forms of Norwegian share one code.
    if (language == "nb" || language == "nn") return "no";
    if (language == "sr" || language == "hr" || language == "bs") return "sh";
    return std::string(std::ranges::count(kKnownLanguages, language) > 0 ? language : "en");
}

std::string EnginePlatformSys::osName() const {
    std::string name = SDL_GetPlatform();
    // Spaces go and letters become small, so "Mac OS X" would give "macosx".
    std::erase(name, ' ');
    return SDL_strlwr(name.data());
}

void EnginePlatformSys::log(std::string_view line) {
    // endl flushes, so the line is out even if the program dies right after.
    std::cout << line << std::endl;
}

double EnginePlatformSys::memUsage() const {
    return residentMemory();
}

void EnginePlatformSys::memFlush() {
    // Asks the C library to give free heap memory back to the system.
    malloc_trim(0);
}

void EnginePlatformSys::openUrl(std::string_view url) {
    // SDL needs a terminated string, which a string_view does not promise.
    const std::string link(url);
    if (SDL_OpenURL(link.c_str()) != 0) log("[Host] Cannot open " + link + ": " + SDL_GetError());
}

void EnginePlatformSys::setFullscreen(bool fullscreen) {
    window_.setFullscreen(fullscreen);
}

bool EnginePlatformSys::getFullscreen() const {
    return window_.isFullscreen();
}

std::string EnginePlatformSys::defaultLanguageISO639_1() const {
    // SDL returns one block to free, ordered by preference; only its first entry is used.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
    if (!locale || !locale->language) return "en";
    return toLanguageCode(locale->language, locale->country ? locale->country : "");
}

}  // namespace kestrova
