#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/plat/PlatformKind.h"

namespace kestrova {

class Image;
class Res;
class Xml;

/// Reworks a few of the desktop's assets for a handheld while the registry loads them, so that they are drawn once.
/// The base class changes nothing.
class Mogrifier {
public:
    /// Null for the desktop.
    static std::unique_ptr<Mogrifier> makeForPlatform(PlatformKind platformKind);

    virtual ~Mogrifier() = default;

    /// The image to register in place of a freshly decoded one. `processAfterLoad` may still change its pixels.
    virtual std::shared_ptr<Image> mogrifyImage(std::string_view assetPath, std::shared_ptr<Image> image);
    virtual void mogrifyXml(std::string_view assetPath, Xml& document) const;

    /// Call when an archive or a language pack is fully registered: some patches are cut from other images.
    void processAfterLoad(const Res& res);

protected:
    using Patch = void (*)(const Res& res, Image& image);

    void patchAfterLoad(std::string_view assetPath, std::shared_ptr<Image> image, Patch patch);

private:
    struct Pending {
        std::shared_ptr<Image> image;
        Patch patch;
    };
    std::map<std::string, Pending> pending_;
};

}  // namespace kestrova
