#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/Geometry.h"
#include "app/Xml.h"

namespace kestrova {

class Image;
class Rand;
class Res;

/// Something hidden on a body, as the search photograph shows it.
struct Contraband {
    static constexpr std::string_view ALLTYPES = "gun-knife-bomb-drugs";

    std::string loc;
    std::shared_ptr<const Image> image;
    /// Where the picture belongs on the body's.
    Point pastePos;
};

/// The bodies of the search photograph, and the contraband of Bodies.xml.
class BodyLib {
public:
    explicit BodyLib(const Res& res);

    /// "M" or "F", and the build from 0 (thin) to 2 (heavy).
    static std::string getBodyId(bool male, int bmi);
    /// The front view is the left half, the back view the right.
    std::shared_ptr<const Image> getBodyImage(std::string_view bodyId, bool nude) const;

    /// A random picture whose type occurs in `types` and whose place occurs in `locs`; an absent filter lets all pass.
    /// Draws once, even when nothing fits.
    std::optional<Contraband> getContraband(Rand& rand, std::string_view bodyId, std::optional<std::string_view> types,
                                            std::optional<std::string_view> locs) const;
    /// A type is as likely as it has pictures. Draws once, even when there is none.
    std::optional<std::string> getRandomNonBombContrabandType(Rand& rand) const;

    /// A `wantTypes` of "$word" asks for pictures whose file name holds the word, whatever their type.
    static bool getTypeMatches(std::string_view wantTypes, std::string_view nodeType, std::string_view nodeFile);

private:
    const Res& res_;
    Xml xmlRoot_;
};

}  // namespace kestrova
