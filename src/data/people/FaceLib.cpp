/*
 * Looks up drawn faces by sheet and cell, and serves their pictures, traits and palettes to the
 * code that composes a face. The constructor reads all the metadata, while sheet pictures are
 * decoded at first use, or ahead of time by `prepareSheets`, and then shared. Because they are
 * loaded late, the `Res` given to the constructor has to outlive the library. Recolouring works on
 * a finished picture, by exact match against the first palette row.
 */
#include "data/people/FaceLib.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "app/Failure.h"
#include "app/Num.h"
#include "app/StringUtil.h"
#include "app/Xml.h"
#include "app/vis/Image.h"
#include "data/Res.h"
#include "data/formats/XmlRoot.h"
#include "data/people/Face.h"

namespace kestrova {
namespace {

constexpr int kSwatchSize = 10;
constexpr int kColorsPerPalette = 5;
constexpr double kBmiHeadWeight = 0.8;
constexpr double kBmiShouldersWeight = 0.2;

using Palette = std::array<Pixel, kColorsPerPalette>;

Palette readPalette(const Image& swatches, int index) {
    // Swatches are squares of 10 pixels, sampled at their top left corner. A picture 90 high has
    // rows 0 to (90 - 1) / 10 = 8, and it must be wider than 40 to hold the fifth colour at x =
    // 40.
    if (index < 0 || index > (swatches.height() - 1) / kSwatchSize ||
        swatches.width() <= (kColorsPerPalette - 1) * kSwatchSize) {
        throw Failure(fmt::format("Face palette not found: {}", index));
    }
    Palette palette;
    for (int i = 0; i < kColorsPerPalette; ++i) palette[i] = swatches.get(i * kSwatchSize, index * kSwatchSize);
    return palette;
}

FaceMetadata readMetadata(const Xml& face) {
    FaceMetadata meta;
    meta.age = face.attInt("age");
    meta.bmi = face.attInt("bmi");
    meta.hairHeightInPixels = face.attInt("hairheight");

    const std::string confusing = face.att("canbeconfusing", "");
    meta.canBeConfusingHead = StringUtil::contains(confusing, "head");
    meta.canBeConfusingEyes = StringUtil::contains(confusing, "eyes");
    meta.canBeConfusingNoseMouth = StringUtil::contains(confusing, "mouth");

    // A leading "n" marks the text that does not fit, as in "nhead" beside "head". The order of
    // this list becomes the order of the decorations.
    for (const std::string feature : {"shoulders", "head", "eyes", "mouth"}) {
        if (const auto* text = face.find(feature)) meta.decorationYes.emplace_back(feature, *text);
        if (const auto* text = face.find("n" + feature)) meta.decorationNo.emplace_back(feature, *text);
    }
    return meta;
}

void copyDecorations(const FaceMetadata& piece, FaceMetadata& face, std::string_view feature) {
    const auto isFeature = [&](const auto& decoration) { return decoration.first == feature; };
    std::ranges::copy_if(piece.decorationYes, std::back_inserter(face.decorationYes), isFeature);
    std::ranges::copy_if(piece.decorationNo, std::back_inserter(face.decorationNo), isFeature);
}

}  // namespace

FaceLib::FaceLib(const Res& res) : res_(res), paletteImage_(res.getImage("assets/FacePalette.png")) {
    const Xml root = readXmlRoot(res, "assets/data/Faces.xml");
    for (const Xml* sheet : root.elementsNamed("sheet")) {
        const std::string& sheetId = sheet->att("id");
        sheetIds_.push_back(sheetId);
        // Cells are counted afresh in each sheet, in the order of the elements, so the third face
        // of "M3" becomes "M3:2". Moving an element within the XML gives its traits to another
        // drawn face.
        int cell = 0;
        for (const Xml* face : sheet->elementsNamed("face")) {
            metadatas_[fmt::format("{}:{}", sheetId, cell++)] = readMetadata(*face);
        }
    }
}

std::shared_ptr<Image> FaceLib::cutFromSheet(std::string_view sheetId, std::string_view ending,
                                             const Rect& cell) const {
    return sheetPicture(sheetId, ending).copy(cell);
}

void FaceLib::prepareSheets() const {
    for (const std::string& sheetId : sheetIds_) {
        for (const char* ending : {".png", "d.png", "p.png"}) sheetPicture(sheetId, ending);
    }
}

const IndexedImage& FaceLib::sheetPicture(std::string_view sheetId, std::string_view ending) const {
    const std::string path = fmt::format("assets/faces/Sheet{}{}", sheetId, ending);
    if (const auto found = sheetPictures_.find(path); found != sheetPictures_.end()) return found->second;
    const auto picture = res_.decodeImage(path);
    // `decodeImage` stands outside the try, so just a failure to make the indexed picture gets the
    // path put in front of its message.
    try {
        return sheetPictures_.emplace(path, *picture).first->second;
    } catch (const Failure& failure) {
        throw Failure(path + ": " + failure.what());
    }
}

std::shared_ptr<const Face> FaceLib::makeFace(const FaceSpec& spec, bool forDoc) const {
    return std::make_shared<Face>(*this, spec, forDoc);
}

const FaceMetadata& FaceLib::getPieceMetadata(bool male, int faceIndex) const {
    const std::string id = makeId(male, faceIndex);
    const auto found = metadatas_.find(id);
    if (found == metadatas_.end()) throw Failure("Face metadata not found: " + id);
    return found->second;
}

FaceMetadata FaceLib::getMetadata(const FaceSpec& spec) const {
    const FaceMetadata& shoulders = getPieceMetadata(spec.male, spec.shoulders);
    const FaceMetadata& head = getPieceMetadata(spec.male, spec.head);
    const FaceMetadata& eyes = getPieceMetadata(spec.male, spec.eyes);
    const FaceMetadata& noseMouth = getPieceMetadata(spec.male, spec.noseMouth);

    FaceMetadata meta;
    meta.age = head.age;
    // A head of 30 on shoulders of 20 gives 24 + 4 = 28.
    meta.bmi = Num::toInt(kBmiHeadWeight * head.bmi + kBmiShouldersWeight * shoulders.bmi);
    meta.hairHeightInPixels = head.hairHeightInPixels;
    meta.canBeConfusingHead = head.canBeConfusingHead;
    meta.canBeConfusingEyes = eyes.canBeConfusingEyes;
    meta.canBeConfusingNoseMouth = noseMouth.canBeConfusingNoseMouth;
    // The copies are appended, so the order of these calls is what keeps the decorations running
    // from shoulders to mouth.
    copyDecorations(shoulders, meta, "shoulders");
    copyDecorations(head, meta, "head");
    copyDecorations(eyes, meta, "eyes");
    copyDecorations(noseMouth, meta, "mouth");
    return meta;
}

void FaceLib::replaceColors(Image& image, int paletteIndex) const {
    const Palette from = readPalette(*paletteImage_, 0);
    const Palette to = readPalette(*paletteImage_, paletteIndex);
    // Each pixel is looked up once, in row 0, so a colour just put in is not swapped again when it
    // occurs there too. A picture recoloured before may no longer hold the colours of row 0, so
    // pass one that is still in the sheets' own.
    for (Pixel& color : image.accessUInts()) {
        if (const auto found = std::ranges::find(from, color); found != from.end()) color = to[found - from.begin()];
    }
}

std::string FaceLib::makeId(bool male, int faceIndex) {
    // Piece 14 lies on sheet 14 / 4 = 3 in cell 14 % 4 = 2, which gives "M3:2" for a man. The form
    // has to match the keys that the constructor builds.
    return fmt::format("{}:{}", FaceSpec::getSheetId(male, faceIndex), faceIndex % FaceSpec::kNumFacesPerSheet);
}

}  // namespace kestrova
