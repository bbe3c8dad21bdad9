/*
 * Builds a face by cutting four pieces out of drawn faces, redrawing eyes, nose and mouth onto the
 * head, then joining head and shoulders at the chin. The key points carried by the pieces steer
 * each step, so mirroring has to come before any fitting. The result is kept twice: papers are
 * drawn from the joined picture, the search photograph from the head alone. Height, metadata and
 * palette apply just to a face at the window.
 */
#include "data/people/Face.h"

#include <algorithm>

#include "app/Num.h"
#include "app/Rand.h"
#include "app/vis/Image.h"
#include "data/people/FaceLib.h"
#include "data/people/FacePiece.h"

namespace kestrova {
namespace {

constexpr Pixel kOpaque = 0xFF000000;
constexpr double kMaxHeadStretch = 1.05;
/// How far a photograph's subject sits below its frame: this much, and up to as much again.
constexpr double kDocDrop = 3;
constexpr int kPhotoHeadSize = 50;
constexpr double kPhotoHeadScale = 0.5;
constexpr Point kPhotoChinPos{25, 42};

/// Scales about `from`, and moves that point to `to`.
Affine fit(Point from, double scaleX, double scaleY, Point to) {
    return Affine::makeTranslation(-from.x, -from.y).scale(scaleX, scaleY).translate(to.x, to.y);
}

Point midpoint(Point a, Point b) {
    return Point::lerp(a, b, 0.5);
}

void addFeatures(FacePiece& head, const FacePiece& eyes, const FacePiece& noseMouth) {
    head.image->draw(*eyes.image, fit(eyes.eyePos0, head.eyeSpan() / eyes.eyeSpan(), 1, head.eyePos0));

    // Stretched only half way to the head's proportions, a nose stays recognisably itself.
    const double ratio = head.noseToMouth() / noseMouth.noseToMouth();
    // With 24 pixels from nose to mouth on the head and 20 on the piece the ratio is 1.2, and 1.2
    // + (1 - 1.2) / 2 stretches by 1.1.
    head.image->draw(*noseMouth.image, fit(midpoint(noseMouth.nosePos, noseMouth.mouthPos), 1, ratio + (1 - ratio) / 2,
                                           midpoint(head.nosePos, head.mouthPos)));
}

/// From the bottom of the picture to the top of the skull.
int measureHeight(const Image& image, int hairHeight) {
    const auto isDarkSkin = [](Pixel color) { return (color | kOpaque) == FacePiece::kFaceColor0; };
    // The first row from the top that holds dark skin decides. In a picture 120 high, row 30 with
    // a hair height of 2 gives 120 - 30 - 2 = 88, which `heightInMeters` turns into 1.8.
    for (int y = 0; y < image.height(); ++y) {
        const int height = image.height() - y - hairHeight;
        const auto row = image.pixels().subspan(y * image.width(), image.width());
        if (height != 0 && std::ranges::any_of(row, isDarkSkin)) return height;
    }
    return 0;
}

}  // namespace

Face::Face(const FaceLib& faceLib, const FaceSpec& spec, bool forDoc) : spec(spec) {
    using enum FacePiece::Kind;
    FacePiece shoulders(faceLib, SHOULDERS, spec.male, spec.shoulders, forDoc);
    FacePiece head(faceLib, HEAD, spec.male, spec.head, forDoc);
    FacePiece eyes(faceLib, EYES, spec.male, spec.eyes, forDoc);
    FacePiece noseMouth(faceLib, NOSE_MOUTH, spec.male, spec.noseMouth, forDoc);
    // Head and shoulders turn about the chin, where they are joined later. All four pieces have to
    // be turned before `addFeatures`, which reads the mirrored points.
    if (spec.flip) {
        for (FacePiece* piece : {&shoulders, &head}) piece->flipOnX(piece->chinPos.x);
        for (FacePiece* piece : {&eyes, &noseMouth}) piece->flipOnX(midpoint(piece->eyePos0, piece->eyePos1).x);
    }
    addFeatures(head, eyes, noseMouth);

    // A head and shoulders of different builds meet half way.
    const double shouldersStretch = (head.shoulderSpan() / shoulders.shoulderSpan() + 1) / 2;
    // Spans of 110 on the head and 100 on the shoulders both become 105. The cap lets a head grow
    // by a twentieth at most: with 100 against 120 the shoulders shrink to 110 and the head stops
    // at 105.
    const double headStretch = std::min(kMaxHeadStretch, (shoulders.shoulderSpan() / head.shoulderSpan() + 1) / 2);
    const Point chest = midpoint(shoulders.shoulderPos0, shoulders.shoulderPos1);
    const Affine shouldersFit = fit(chest, shouldersStretch, 1, chest);
    headOnlyChinPos = shouldersFit.transformPoint(shoulders.chinPos);
    const Affine headFit = fit(head.chinPos, headStretch, 1, headOnlyChinPos);

    auto headOnly = std::make_shared<Image>(FaceSpec::kSizeInSheetX, FaceSpec::kSizeInSheetY);
    headOnly->draw(*head.image, headFit);
    auto whole = std::make_shared<Image>(FaceSpec::kSizeInSheetX, FaceSpec::kSizeInSheetY);
    if (forDoc) whole->fill(FacePiece::kDocFaceColor1);
    whole->draw(*shoulders.image, shouldersFit).paste(*headOnly, 0, 0, std::nullopt, PasteMode::OVERLAY);

    if (!forDoc) {
        meta = faceLib.getMetadata(spec);
        // Measured before the palette is swapped, because the search looks for the sheets' own
        // dark skin tone.
        heightInPixels = measureHeight(*whole, meta->hairHeightInPixels);
        if (spec.palette != 0) faceLib.replaceColors(*whole, spec.palette);
    }
    image = std::move(whole);
    headOnlyImage = std::move(headOnly);
}

std::shared_ptr<Image> Face::getDocImage(Rand& rand, double scale, bool flipX, bool replaceColors,
                                         std::uint32_t textColor, std::uint32_t backColor) const {
    auto photo = std::make_shared<Image>(Num::roundToInt(kDocImageDefaultWidth * scale),
                                         Num::roundToInt(kDocImageDefaultHeight * scale));
    // Three to six pixels. At scale 1 a drop of 3 shows rows 21 to 116 of the face's 120, as the
    // photograph is 96 high.
    const int drop = Num::roundToInt(kDocDrop + kDocDrop * rand.random());
    photo->fill(kOpaque).draw(*image, fit(Point(image->width() / 2.0, image->height()), flipX ? -scale : scale, scale,
                                          Point(photo->width() / 2.0, photo->height() + drop)));
    if (!replaceColors) return photo;

    // Each pixel is tested against both tones once, so one that has just become `textColor` is not
    // changed again if that equals the light tone.
    for (Pixel& color : photo->accessUInts()) {
        if (color == FacePiece::kDocFaceColor0) {
            color = textColor | kOpaque;
        } else if (color == FacePiece::kDocFaceColor1) {
            color = backColor | kOpaque;
        }
    }
    return photo;
}

std::shared_ptr<Image> Face::getPhotoHeadImage(const FaceLib& faceLib, bool front) const {
    auto photo = std::make_shared<Image>(kPhotoHeadSize, kPhotoHeadSize);
    photo->draw(*headOnlyImage,
                fit(headOnlyChinPos, front ? kPhotoHeadScale : -kPhotoHeadScale, kPhotoHeadScale, kPhotoChinPos));
    // The swap looks for the sheets' own colours, so `headOnlyImage` has to keep them.
    faceLib.replaceColors(*photo, front ? kPalPhotoFront : kPalPhotoBack);
    return photo;
}

}  // namespace kestrova
