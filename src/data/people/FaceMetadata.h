#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kestrova {

/// What Faces.xml knows about a drawn face, or about a face put together from several.
struct FaceMetadata {
    /// A description for each feature that has one, keyed "shoulders", "head", "eyes" and "mouth", in that order.
    using Decorations = std::vector<std::pair<std::string, std::string>>;

    double age = 40;
    int bmi = 24;
    int hairHeightInPixels = 2;
    /// Descriptions that fit the face, and descriptions that do not.
    Decorations decorationYes;
    Decorations decorationNo;
    bool canBeConfusingHead = false;
    bool canBeConfusingEyes = false;
    bool canBeConfusingNoseMouth = false;

    bool isOkForConfusingGender() const { return canBeConfusingHead && canBeConfusingEyes && canBeConfusingNoseMouth; }
};

}  // namespace kestrova
