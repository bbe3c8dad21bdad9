#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/people/FaceMetadata.h"
#include "data/people/FaceSpec.h"

namespace kestrova {

class Face;
class Image;
class Res;

/// Faces.xml and the palettes: composes faces and says what they look like.
class FaceLib {
public:
    explicit FaceLib(const Res& res);

    /// `forDoc` gives the two tones of a photograph in place of the face at the window.
    std::shared_ptr<const Face> makeFace(const FaceSpec& spec, bool forDoc) const;

    /// Each trait from the piece that shows it. Both throw for a piece that Faces.xml does not describe.
    FaceMetadata getMetadata(const FaceSpec& spec) const;
    const FaceMetadata& getPieceMetadata(bool male, int faceIndex) const;

    /// Swaps the five colours that the sheets are painted in for those of a palette. Throws when there is no such row.
    void replaceColors(Image& image, int paletteIndex) const;

    /// A piece's sheet and cell, such as "M3:1".
    static std::string makeId(bool male, int faceIndex);
    /// The path of a sheet's pictures, without the ending that tells them apart.
    static std::string sheetPath(std::string_view sheetId);

    /// Decodes every picture that pieces are cut from. Held while travellers come, they spare the first of them that
    /// work.
    std::vector<std::shared_ptr<const Image>> decodeSheets() const;

private:
    const Res& res_;
    std::map<std::string, FaceMetadata> metadatas_;
    std::vector<std::string> sheetIds_;
    std::shared_ptr<const Image> paletteImage_;
};

}  // namespace kestrova
