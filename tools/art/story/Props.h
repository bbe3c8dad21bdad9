#pragma once

#include <string>

#include "kit/Kit.h"

/// What the story's papers and objects have in common.
namespace kestrova::art::props {

constexpr Argb kPencil = 0xFF5D6066;
constexpr Argb kPenBlue = 0xFF39476B;

/// A copy `factor` times smaller. It exaggerates what stands out from the ground, so that thin lines survive.
Canvas miniature(const Canvas& picture, int factor);

/// How an open paper looks on the counter, in the doubled pixels that the game halves. `words` is where the game
/// will write on it.
Canvas closedFrom(Canvas open, int factor, Box words = {});

/// Enters "papers/ID" and, derived from it, "papers/IDOuter".
void addPaper(Gallery& gallery, const std::string& id, const Gallery::Draw& draw, int factor, Box words = {});

/// A manila luggage tag with its eyelet on the left.
Canvas luggageTag(int width, int height, Argb colour);

}  // namespace kestrova::art::props
