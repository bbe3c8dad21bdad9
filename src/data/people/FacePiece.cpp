/*
 * Cuts one part of a face out of a drawn sheet cell, guided by a second picture of the same cell
 * whose flat colours say what each area holds. A single pass over both clears, keeps or repaints
 * each run of pixels, and collects the key points on its way. The head's own features are painted
 * over with skin, and a feature piece loses its bare light skin, so that one can be laid on the
 * other. Picture and points belong together and are mirrored together.
 */
#include "data/people/FacePiece.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/Failure.h"
#include "app/Num.h"
#include "data/Res.h"
#include "data/people/FaceLib.h"
#include "data/people/FaceSpec.h"

namespace kestrova {
namespace {

/// What a piece makes of a pixel of the drawn face.
enum Treatment {
    CLEAR,
    KEEP,
    FEATURE,  ///< Kept unless it is bare skin.
    DARK,
    LIGHT,
    BODY,  ///< Fills in the neck behind a head that is narrower than the shoulders' own.
};

/// For the shoulders, the head, the eyes, and the nose and mouth.
using Treatments = std::array<Treatment, 4>;

constexpr Treatments kHeadOnly{CLEAR, KEEP, CLEAR, CLEAR};
constexpr Treatments kEyePoint{CLEAR, LIGHT, FEATURE, CLEAR};
constexpr Treatments kNoseMouthPoint{CLEAR, LIGHT, CLEAR, FEATURE};
constexpr Treatments kShoulderPoint{CLEAR, CLEAR, CLEAR, CLEAR};
// The entries follow the order in which the marks are met, and have to match `points` in `cutOut`.
constexpr std::array kPointTreatments{kEyePoint, kEyePoint,      kNoseMouthPoint, kNoseMouthPoint,
                                      kHeadOnly, kShoulderPoint, kShoulderPoint};
constexpr int kNumPoints = kPointTreatments.size();

constexpr Treatments treatmentsOfArea(Pixel key) {
    switch (key) {
        case FacePiece::kEyeKey0: return {CLEAR, DARK, FEATURE, CLEAR};
        case FacePiece::kEyeKey1: return {CLEAR, LIGHT, FEATURE, CLEAR};
        case FacePiece::kNoseMouthKey0: return {BODY, DARK, CLEAR, FEATURE};
        case FacePiece::kNoseMouthKey1: return {BODY, LIGHT, CLEAR, FEATURE};
        case FacePiece::kEyeNoseMouthKey: return {BODY, LIGHT, FEATURE, FEATURE};
        case FacePiece::kHeadAndShouldersKey: return {BODY, KEEP, CLEAR, CLEAR};
        case FacePiece::kShouldersKey: return {KEEP, CLEAR, CLEAR, CLEAR};
        default: return kHeadOnly;
    }
}

struct Tones {
    Pixel dark, light, body;

    void apply(Treatment treatment, std::span<Pixel> run) const {
        switch (treatment) {
            case CLEAR: std::ranges::fill(run, 0); break;
            case KEEP: break;
            // Just the exact light tone is cleared; dark skin stays part of the feature.
            case FEATURE: std::ranges::replace(run, light, 0); break;
            case DARK: std::ranges::fill(run, dark); break;
            case LIGHT: std::ranges::fill(run, light); break;
            case BODY: std::ranges::fill(run, body); break;
        }
    }
};

constexpr Tones kBoothTones{FacePiece::kFaceColor0, FacePiece::kFaceColor1, FacePiece::kClothesColor0};
constexpr Tones kDocTones{FacePiece::kDocFaceColor0, FacePiece::kDocFaceColor1, FacePiece::kDocFaceColor1};

Rect cellOf(int faceIndex) {
    // A sheet is two cells wide, so piece 14 is cell 2 and starts at (0, 120).
    const int cell = faceIndex % FaceSpec::kNumFacesPerSheet;
    return Rect(cell % 2 * FaceSpec::kSizeInSheetX, cell / 2 * FaceSpec::kSizeInSheetY, FaceSpec::kSizeInSheetX,
                FaceSpec::kSizeInSheetY);
}

}  // namespace

FacePiece::FacePiece(const FaceLib& faceLib, Kind kind, bool male, int faceIndex, bool forDoc) {
    if (faceIndex < 0 || faceIndex >= FaceSpec::kPieceMax) {
        throw Failure("Face piece out of range: " + std::to_string(faceIndex));
    }
    const std::string sheet = FaceSpec::getSheetId(male, faceIndex);
    image = faceLib.cutFromSheet(sheet, forDoc ? "d.png" : ".png", cellOf(faceIndex));
    const auto keys = faceLib.cutFromSheet(sheet, "p.png", cellOf(faceIndex));

    if (cutOut(*keys, kind, forDoc) < kNumPoints) {
        throw Failure("Face has too few key points: " + FaceLib::makeId(male, faceIndex));
    }
    // `Face` divides by these spans to fit the pieces together, so a zero must not get through.
    if (eyeSpan() == 0 || noseToMouth() == 0 || shoulderSpan() == 0) {
        throw Failure("Face has key points without distance: " + FaceLib::makeId(male, faceIndex));
    }
}

int FacePiece::cutOut(const Image& keys, Kind kind, bool forDoc) {
    Point* const points[kNumPoints] = {&eyePos0, &eyePos1, &nosePos, &mouthPos, &chinPos, &shoulderPos0, &shoulderPos1};
    const Tones tones = forDoc ? kDocTones : kBoothTones;
    // The order of `Kind` is the order of the columns in each `Treatments`.
    const auto column = static_cast<std::size_t>(kind);
    const std::span<const Pixel> keyPixels = keys.pixels();
    const std::span<Pixel> pixels = image->accessUInts();

    int pointsMet = 0;
    // The keys come in long runs, each of which is treated as one.
    for (int i = 0, end = 0; i < std::ssize(pixels); i = end) {
        const Pixel key = keyPixels[i];
        Treatment treatment = treatmentsOfArea(key)[column];
        end = i + 1;
        // Marks are taken one pixel at a time, even side by side; in a picture 150 wide the one at
        // index 3125 gives (125, 20). After the seventh, further pixels of this colour count as an
        // ordinary area, which just the head keeps.
        if (key == kMarkKey && pointsMet < kNumPoints) {
            *points[pointsMet] = Point(i % keys.width(), i / keys.width());
            treatment = kPointTreatments[pointsMet++][column];
        } else {
            while (end < std::ssize(pixels) && keyPixels[end] == key) ++end;
        }
        tones.apply(treatment, pixels.subspan(i, end - i));
    }
    return pointsMet;
}

void FacePiece::flipOnX(double centerX) {
    // A whole column keeps picture and points in step. With a width of 150 and an axis of 70 the
    // paste starts at -9: column 70 becomes 79 in the flipped picture and lands on 70 again.
    const int axis = Num::floorToInt(centerX);
    auto mirrored = std::make_shared<Image>(image->width(), image->height());
    mirrored->paste(image->flipH(), 2 * axis - (image->width() - 1), 0);
    image = std::move(mirrored);

    for (Point* point : {&eyePos0, &eyePos1, &nosePos, &mouthPos, &chinPos, &shoulderPos0, &shoulderPos1}) {
        point->x = 2 * axis - point->x;
    }
    // Mirroring puts the first eye on the other side, and `Face` lays the first eye of one piece
    // on that of another, so the two change places. The shoulders need not, as their order affects
    // neither the span nor the midpoint.
    std::swap(eyePos0, eyePos1);
}

double FacePiece::eyeSpan() const {
    return std::abs(eyePos0.x - eyePos1.x);
}

double FacePiece::noseToMouth() const {
    return std::abs(nosePos.y - mouthPos.y);
}

double FacePiece::shoulderSpan() const {
    return std::abs(shoulderPos0.x - shoulderPos1.x);
}

}  // namespace kestrova
