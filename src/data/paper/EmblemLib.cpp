/*
 * Loads emblem designs as grid images and cuts single cells out of them. The sets lie in one flat
 * list in file order: one for an emblem with its own file, otherwise one for each nation. Within a
 * grid the valid designs come first and the invalid ones follow, and both the random choice and
 * the reference sheet rely on that order.
 */
#include "data/paper/EmblemLib.h"

#include <algorithm>

#include "app/Failure.h"
#include "app/Num.h"
#include "app/Rand.h"
#include "app/Xml.h"
#include "app/vis/Image.h"
#include "data/Res.h"
#include "data/formats/XmlRoot.h"

namespace kestrova {
namespace {

constexpr int kSheetColumnGap = 12;
constexpr int kSheetRowGap = 1;
/// The reference sheet shows designs as half-transparent black, whatever their ink.
constexpr Pixel kSheetTint = 0x80000000;

EmblemSet readSet(const Res& res, const Xml& emblem, std::optional<std::string> nation, const std::string& file) {
    EmblemSet set{
        emblem.att("id"),       std::move(nation),     res.getImage("assets/" + file), Point::parse(emblem.att("size")),
        emblem.attInt("count"), emblem.attInt("valid")};
    // A cell wider than the image would give zero cells per row, and `cellRect` divides by that
    // number. At least one valid cell is needed for a random valid choice and for a sheet with any
    // height.
    const bool cellFits = set.cellSize.x >= 1 && set.cellSize.y >= 1 && set.cellSize.x <= set.gridImage->width();
    if (!cellFits || set.validCount < 1) throw Failure("Emblem has no valid cell: " + set.id);
    return set;
}

// Cells are numbered row by row. In an image 100 wide with cells of 30 by 30, three fit in a row,
// so cell 7 lies in column 1 of row 2, at 30, 60.
Rect cellRect(const EmblemSet& set, int cell) {
    const auto [width, height] = set.cellSize;
    const int perRow = Num::toInt(set.gridImage->width() / width);
    return {width * (cell % perRow), height * (cell / perRow), width, height};
}

// With a count of 10 and 6 valid, the valid cells are 0 to 5 and the invalid ones 6 to 9.
// ANY_INVALID needs a set whose count exceeds its valid count.
int chooseCell(Rand& rand, const EmblemSet& set, EmblemIndex index) {
    if (index.kind == EmblemIndex::Kind::ANY_VALID) return rand.below(set.validCount);
    if (index.kind == EmblemIndex::Kind::ANY_INVALID) return set.validCount + rand.below(set.count - set.validCount);
    return index.index;
}

}  // namespace

EmblemLib::EmblemLib(const Res& res) {
    const Xml root = readXmlRoot(res, "assets/data/Emblems.xml");
    for (const Xml* emblem : root.elementsNamed("emblem")) {
        if (emblem->has("file")) {
            emblemSets_.push_back(readSet(res, *emblem, std::nullopt, emblem->att("file")));
            continue;
        }
        for (const Xml* nation : emblem->elementsNamed("nation")) {
            emblemSets_.push_back(readSet(res, *emblem, nation->att("id"), nation->att("file")));
        }
    }
}

const EmblemSet& EmblemLib::firstSet(std::string_view id) const {
    const auto found = std::ranges::find(emblemSets_, id, &EmblemSet::id);
    if (found == emblemSets_.end()) throw Failure("Emblem not found: " + std::string(id));
    return *found;
}

// A set without a nation suits every nation. When none fits, the first set with the id is used
// even if it belongs to another nation, so only an unknown id throws.
const EmblemSet& EmblemLib::findSet(std::string_view id, std::string_view nation) const {
    for (const EmblemSet& set : emblemSets_) {
        if (set.id == id && (!set.nation || *set.nation == nation)) return set;
    }
    return firstSet(id);
}

std::shared_ptr<Image> EmblemLib::getEmblemImage(Rand& rand, std::string_view id, std::string_view nation,
                                                 EmblemIndex emblemIndex) const {
    const EmblemSet& set = findSet(id, nation);
    return set.gridImage->copy(cellRect(set, chooseCell(rand, set, emblemIndex)));
}

std::shared_ptr<Image> EmblemLib::getValidImage(std::string_view id, std::uint32_t backColor) const {
    const EmblemSet& set = firstSet(id);
    const int stepX = Num::toInt(set.cellSize.x) + kSheetColumnGap;
    const int stepY = Num::toInt(set.cellSize.y) + kSheetRowGap;
    // Two designs share a row and an odd one gets its own: 5 valid cells need 3 rows.
    const int rows = (set.validCount + 1) / 2;

    // The last column and row have no gap after them: cells 30 wide give a step of 42 and a sheet
    // of 72.
    auto sheet = std::make_shared<Image>(2 * stepX - kSheetColumnGap, rows * stepY - kSheetRowGap);
    // The alpha bits are forced on, so the sheet is opaque whatever alpha the caller passes.
    sheet->fill(backColor | 0xFF000000);
    for (int cell = 0; cell < set.validCount; ++cell) {
        sheet->paste(*set.gridImage, cell % 2 * stepX, cell / 2 * stepY, cellRect(set, cell), PasteMode::BLEND,
                     ColorMode::TINT(kSheetTint));
    }
    return sheet;
}

}  // namespace kestrova
