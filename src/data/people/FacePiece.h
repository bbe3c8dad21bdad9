#pragma once

#include <memory>

#include "app/Geometry.h"
#include "app/vis/Image.h"

namespace kestrova {

class FaceLib;

/// One of the four parts of a face, cut out of a drawn face along the flat colours of its key sheet.
class FacePiece {
public:
    enum class Kind { SHOULDERS, HEAD, EYES, NOSE_MOUTH };

    /// The colours of the key sheets. A feature lies on either dark or light skin.
    static constexpr Pixel kEyeKey0 = 0xFF008000;
    static constexpr Pixel kEyeKey1 = 0xFF00FF00;
    static constexpr Pixel kNoseMouthKey0 = 0xFF000080;
    static constexpr Pixel kNoseMouthKey1 = 0xFF0000FF;
    static constexpr Pixel kEyeNoseMouthKey = 0xFF00FFFF;
    static constexpr Pixel kHeadAndShouldersKey = 0xFFFF0000;
    static constexpr Pixel kShouldersKey = 0xFF000000;
    /// Seven single pixels, in reading order: two eyes, nose, mouth, chin, two shoulders.
    static constexpr Pixel kMarkKey = 0xFFFFFFFF;

    /// The dark and the light tone of the skin, at the window and in a photograph.
    static constexpr Pixel kFaceColor0 = 0xFF3D5043;
    static constexpr Pixel kFaceColor1 = 0xFF848A6B;
    static constexpr Pixel kDocFaceColor0 = 0xFF574848;
    static constexpr Pixel kDocFaceColor1 = 0xFFA29490;
    static constexpr Pixel kClothesColor0 = 0xFF551B18;

    /// Throws, naming the piece, when there is no such face or its key points are unusable.
    FacePiece(const FaceLib& faceLib, Kind kind, bool male, int faceIndex, bool forDoc);

    /// Mirrors the picture and its points about the column that holds `centerX`.
    void flipOnX(double centerX);

    double eyeSpan() const;
    double noseToMouth() const;
    double shoulderSpan() const;

    std::shared_ptr<Image> image;
    Point eyePos0;
    Point eyePos1;
    Point nosePos;
    Point mouthPos;
    Point chinPos;
    Point shoulderPos0;
    Point shoulderPos1;

private:
    /// Gives the number of key points met.
    int cutOut(const Image& keys, Kind kind, bool forDoc);
};

}  // namespace kestrova
