#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "app/Geometry.h"
#include "data/people/FaceMetadata.h"
#include "data/people/FaceSpec.h"

namespace kestrova {

class FaceLib;
class Image;
class Rand;
class Res;

/// A face composed from its four pieces, either as seen at the window or as printed on a document.
class Face {
public:
    static constexpr double kHeightMetersMin = 1;
    static constexpr double kHeightMetersPerPixel = 1.0 / 110;
    static constexpr int kPalPhotoFront = 7;
    static constexpr int kPalPhotoBack = 8;
    static constexpr int kDocImageDefaultWidth = 80;
    static constexpr int kDocImageDefaultHeight = 96;

    /// Throws, naming the piece, when the recipe is out of range or a sheet's key points are unusable.
    Face(const FaceLib& faceLib, const FaceSpec& spec, bool forDoc);

    double heightInMeters() const { return kHeightMetersMin + kHeightMetersPerPixel * heightInPixels; }

    /// A photograph for a paper, framed a little differently each time. With `replaceColors` its dark and light tones
    /// become the two colours, made opaque.
    std::shared_ptr<Image> getDocImage(Rand& rand, double scale, bool flipX, bool replaceColors,
                                       std::uint32_t textColor = 0, std::uint32_t backColor = 0) const;

    /// The head for the search photograph, from the front or from behind.
    std::shared_ptr<Image> getPhotoHeadImage(const FaceLib& faceLib, bool front) const;

    FaceSpec spec;
    std::shared_ptr<const Image> image;
    /// Always in the sheets' own colours.
    std::shared_ptr<const Image> headOnlyImage;
    Point headOnlyChinPos;
    /// A document face has neither a height nor metadata.
    int heightInPixels = 0;
    std::optional<FaceMetadata> meta;
};

}  // namespace kestrova
