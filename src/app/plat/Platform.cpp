/*
 * Bundles a device kind, a screen size and four services into one value and answers questions from
 * them. Both factories go through the one constructor, which puts an idle base service where a
 * pointer is null; the methods below dereference the services without a check and depend on that.
 * Choosing a language joins two services: the system names its language, and the codes that the
 * disk lists decide what comes back.
 */
#include "app/plat/Platform.h"

#include "app/Version.h"

namespace kestrova {
namespace {

template <class Service>
std::shared_ptr<Service> orIdle(std::shared_ptr<Service> service) {
    return service ? std::move(service) : std::make_shared<Service>();
}

}  // namespace

Platform::Platform(PlatformKind kind, int width, int height, std::shared_ptr<PlatformSys> sys,
                   std::shared_ptr<PlatformDisk> disk, std::shared_ptr<PlatformAudio> audio,
                   std::shared_ptr<PlatformSocial> social)
    : kind(kind),
      width(width),
      height(height),
      sys(orIdle(std::move(sys))),
      disk(orIdle(std::move(disk))),
      audio(orIdle(std::move(audio))),
      social(orIdle(std::move(social))) {}

Platform Platform::makeDesktop(int width, int height, std::shared_ptr<PlatformSys> sys,
                               std::shared_ptr<PlatformDisk> disk, std::shared_ptr<PlatformAudio> audio,
                               std::shared_ptr<PlatformSocial> social) {
    return {PlatformKind::DESKTOP, width, height, std::move(sys), std::move(disk), std::move(audio), std::move(social)};
}

Platform Platform::makePhone(int width, int height, std::shared_ptr<PlatformSys> sys,
                             std::shared_ptr<PlatformDisk> disk, std::shared_ptr<PlatformAudio> audio,
                             std::shared_ptr<PlatformSocial> social) {
    return {PlatformKind::PHONE, width, height, std::move(sys), std::move(disk), std::move(audio), std::move(social)};
}

// An exact match returns at once, while a prefix match in either direction is only remembered, so
// a later one replaces it. For example, "uk" finds "ukr", and "en-GB" finds "en". With no match,
// "en" comes back even if the disk does not list it.
std::string Platform::convertLangSysCodeToDiskCode(const PlatformDisk& disk, std::string_view sysCode) {
    std::string closest = "en";
    for (const std::string& code : disk.getAvailableLanguageCodes()) {
        if (code == sysCode) return code;
        if (code.starts_with(sysCode) || sysCode.starts_with(code)) closest = code;
    }
    return closest;
}

std::optional<std::string> Platform::resOverrideDir() const {
    if (kind == PlatformKind::PHONE) return "/layout/phone/";
    if (kind == PlatformKind::TABLET) return "/layout/tablet/";
    return std::nullopt;
}

// The hyphen appears only with a code: "x" adds "-x", an empty one adds nothing.
std::string Platform::decoratedVersion() const {
    const std::string code = social->versionCode();
    return std::string(Version::str) + (code.empty() ? "" : "-" + code);
}

std::string Platform::defaultLanguageCode() const {
    return convertLangSysCodeToDiskCode(*disk, sys->defaultLanguageISO639_1());
}

}  // namespace kestrova
