#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Geometry.h"
#include "app/Maps.h"
#include "app/vis/IndexedImage.h"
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
    /// A cell of one of the pictures of a sheet, which are told apart by their `ending`: ".png" for the face, "d.png"
    /// for the photograph and "p.png" for the key points. Each picture is decoded once, and kept in its palette.
    std::shared_ptr<Image> cutFromSheet(std::string_view sheetId, std::string_view ending, const Rect& cell) const;
    /// Decodes every picture of every sheet now, so that the first traveller need not wait for them.
    void prepareSheets() const;

private:
    const IndexedImage& sheetPicture(std::string_view sheetId, std::string_view ending) const;

    const Res& res_;
    std::map<std::string, FaceMetadata> metadatas_;
    std::vector<std::string> sheetIds_;
    mutable NameMap<IndexedImage> sheetPictures_;
    std::shared_ptr<const Image> paletteImage_;
};

}  // namespace kestrova
