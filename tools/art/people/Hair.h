#pragma once

#include "people/Person.h"

namespace kestrova::art::people {

/// Fits outlines that were drawn for a skull 22 wide and 30 high to another one.
class Fitter {
public:
    explicit Fitter(const Skull& skull) : scaleX_(skull.temple / 22.0), scaleY_(skull.crown / 30.0) {}

    Pt at(Pt point) const;
    Points at(Points points) const;
    Shape blob(const Points& through) const { return art::blob(at(through)); }
    Shape symmetric(const Points& rightHalf) const { return symmetricBlob(at(rightHalf)); }
    Shape curve(const Points& through, int width = 1) const { return art::curve(at(through), width); }

private:
    double scaleX_, scaleY_;
};

/// The tones of a kind of hair, from the gaps between its locks to its sheen.
struct HairTones {
    Argb gap, body, sheen;
};
HairTones tonesOf(HairTone tone);

/// Draws over the bare head, whose outline is `skull`.
void drawHair(Sketch& sketch, const Head& head, const Shape& skull);
void drawHat(Sketch& sketch, const Head& head, const Shape& skull);

}  // namespace kestrova::art::people
