/*
 * Deals face recipes from shuffled decks, one for each kind of piece and sex, and one of palettes
 * that both sexes draw from. Each call advances these decks and the random numbers for the
 * mirroring, so the recipes depend on the order of calls. Asking for a confusing face draws until
 * one fits, and the faces passed over are used up.
 */
#include "data/people/FaceCycler.h"

#include "app/Num.h"
#include "data/people/FaceLib.h"

namespace kestrova {
namespace {

/// The piece sequences move in step, so after this many faces the deal only repeats itself.
constexpr int kDealLength = FaceSpec::kPieceMax * ShuffledSequence::kReshuffleCountMax;

ShuffledSequence makeDeck(int count, int seed, int seedOffset) {
    return ShuffledSequence::makeReshufflingOnLoop(count, Num::wrappingAdd(seed, seedOffset));
}

std::array<ShuffledSequence, 4> makePieces(int seed, int seedOffset) {
    // The kind is added to the seed so that the four pieces of a face do not all start from the
    // same one.
    const auto deck = [&](int kind) { return makeDeck(FaceSpec::kPieceMax, seed, seedOffset + kind); };
    return {deck(0), deck(1), deck(2), deck(3)};
}

}  // namespace

FaceCycler::FaceCycler(int seed)
    : rand_(seed),
      piecesM_(makePieces(seed, 1)),
      piecesF_(makePieces(seed, 2)),
      palettes_(makeDeck(FaceSpec::kNumPalettes, seed, 3)) {}

FaceSpec FaceCycler::getNextFaceSpec(bool male) {
    auto& [shoulders, head, eyes, noseMouth] = male ? piecesM_ : piecesF_;
    FaceSpec spec;
    spec.male = male;
    spec.shoulders = shoulders.getNext();
    spec.head = head.getNext();
    spec.eyes = eyes.getNext();
    spec.noseMouth = noseMouth.getNext();
    spec.palette = palettes_.getNext();
    spec.flip = rand_.random() > 0.5;
    return spec;
}

FaceSpec FaceCycler::getNextConfusingFaceSpec(bool male, const FaceLib& faceLib) {
    FaceSpec spec;
    for (int draw = 0; draw < kDealLength; ++draw) {
        spec = getNextFaceSpec(male);
        if (faceLib.getMetadata(spec).isOkForConfusingGender()) return spec;
    }
    // Searches upwards from piece 0, and falls back to the piece already drawn when none is
    // marked. The shoulders have no such mark and stay as drawn.
    const auto firstThat = [&](bool FaceMetadata::*canBeConfusing, int fallback) {
        for (int piece = 0; piece < FaceSpec::kPieceMax; ++piece) {
            if (faceLib.getPieceMetadata(male, piece).*canBeConfusing) return piece;
        }
        return fallback;
    };
    spec.head = firstThat(&FaceMetadata::canBeConfusingHead, spec.head);
    spec.eyes = firstThat(&FaceMetadata::canBeConfusingEyes, spec.eyes);
    spec.noseMouth = firstThat(&FaceMetadata::canBeConfusingNoseMouth, spec.noseMouth);
    return spec;
}

}  // namespace kestrova
