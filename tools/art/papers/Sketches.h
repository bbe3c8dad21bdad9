/*
 * Offers a page builder one function for each lesson drawing, each without arguments and each
 * returning its Canvas by value. The constants state the common size in one place, so layout code
 * can set aside 54 by 44 pixels before anything is drawn.
 */
#pragma once

#include "kit/Kit.h"

/// The small pictures of the bulletin's lessons, all of one size.
namespace kestrova::art::sketch {

constexpr int kWidth = 54;
constexpr int kHeight = 44;

Canvas callNext();
Canvas openPassport();
Canvas ruleBook();
Canvas stampBar();
Canvas stampChain();
Canvas stampLands();
Canvas handBack();
Canvas inspectButton();
Canvas dateAgainstClock();
Canvas question();
Canvas magnifiers();
Canvas pinnedEntry();
Canvas ruleAgainstCounter();
Canvas faceAgainstPhoto();
Canvas sealAgainstBook();
Canvas emptySealPlace();
Canvas dropButton();
Canvas guards();
Canvas printCard();
Canvas printsCompared();
Canvas weightAgainstCard();
Canvas plateAgainstRule();
Canvas keyInLock();
Canvas rifle();
Canvas sights();
Canvas reasonStamp();
Canvas drawer();

}  // namespace kestrova::art::sketch
