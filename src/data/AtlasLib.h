#pragma once

#include <memory>
#include <string_view>

namespace kestrova {

class Atlas;
class Res;

/// Makes atlases from a picture and the XML list of its source rectangles.
class AtlasLib {
public:
    explicit AtlasLib(const Res& res) : res_(res) {}

    std::shared_ptr<Atlas> make(std::string_view imageFilename, std::string_view xmlFilename) const;

private:
    const Res& res_;
};

}  // namespace kestrova
