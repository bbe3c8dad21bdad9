// The sheets from which the game mixes faces: each person at the window, in a photograph, and as a key that tells the
// game which piece every pixel belongs to.

#include <array>
#include <mutex>

#include <fmt/format.h>

#include "people/Person.h"

namespace kestrova::art::people {
namespace {

constexpr int kSheetsPerSex = 5;
constexpr int kPeoplePerSheet = 4;

constexpr Argb kKeyEyesOverShade = 0xFF008000;
constexpr Argb kKeyEyes = 0xFF00FF00;
constexpr Argb kKeyMouthOverShade = 0xFF000080;
constexpr Argb kKeyMouth = 0xFF0000FF;
constexpr Argb kKeyEyesAndMouth = 0xFF00FFFF;
constexpr Argb kKeyHeadOverShoulders = 0xFFFF0000;
constexpr Argb kKeyShoulders = 0xFF000000;
constexpr Argb kKeyPoint = 0xFFFFFFFF;

/// A piece or a whole person in both renderings.
struct Likeness {
    Canvas window, photo;

    Shape extent() const { return window.silhouette() | photo.silhouette(); }
};

struct Cell {
    Likeness likeness;
    Canvas key;
};

Likeness renderOutlined(const Sketch& sketch) {
    return {sketch.atWindow(), sketch.inPhotograph(true)};
}

template <class Features>
Likeness renderFeatures(Sketch (*draw)(const Features&, int, Rendering), const Features& features, int eyeRow) {
    return {draw(features, eyeRow, Rendering::Window).atWindow(),
            draw(features, eyeRow, Rendering::Photograph).inPhotograph(false)};
}

/// The game stretches pieces by the distances between these points. They are the same for everybody, so that no row or
/// column of a drawing is ever doubled or dropped.
void markPoints(Canvas& key, int eyeRow, int drop, int chinRow) {
    key.dot(kMiddle - 10, eyeRow, kKeyPoint).dot(kMiddle + 10, eyeRow, kKeyPoint);
    key.dot(kMiddle, eyeRow + drop + 12, kKeyPoint).dot(kMiddle, eyeRow + drop + 20, kKeyPoint);
    key.dot(kMiddle, chinRow, kKeyPoint);
    key.dot(1, kCellHeight - 1, kKeyPoint).dot(kCellWidth - 1, kCellHeight - 1, kKeyPoint);
}

Cell drawCell(const Person& person, bool male) {
    const int eyeRow = person.shoulders.chinRow - person.head.skull.chin;
    const int drop = mouthDrop(person.head.skull);
    const Likeness shoulders = renderOutlined(drawShoulders(person.shoulders, male));
    const Likeness head = renderOutlined(drawHead(person.head, male, eyeRow));
    const Likeness eyes = renderFeatures(drawEyes, person.eyes, eyeRow);
    const Likeness mouth = renderFeatures(drawNoseMouth, person.noseMouth, eyeRow + drop);

    const Shape headArea = head.extent();
    const Shape eyeArea = eyes.extent();
    const Shape mouthArea = mouth.extent();
    const Shape shade = head.window.pixelsOf(kShade);
    Canvas key(kCellWidth, kCellHeight);
    key.fill(shoulders.extent(), kKeyShoulders).fill(shoulders.extent() & headArea, kKeyHeadOverShoulders);
    key.fill(eyeArea, kKeyEyes).fill(eyeArea & shade, kKeyEyesOverShade);
    key.fill(mouthArea, kKeyMouth).fill(mouthArea & shade, kKeyMouthOverShade);
    key.fill(eyeArea & mouthArea, kKeyEyesAndMouth);
    markPoints(key, eyeRow, drop, person.shoulders.chinRow);

    // One key serves both renderings, so a piece must own its whole area in each of them.
    const auto compose = [&](Canvas Likeness::*rendering, Argb skin) {
        Canvas cell = shoulders.*rendering;
        cell.fill(headArea, kClear).paste(head.*rendering, 0, 0).fill(eyeArea | mouthArea, skin);
        return cell.paste(mouth.*rendering, 0, 0).paste(eyes.*rendering, 0, 0);
    };
    return {{compose(&Likeness::window, kFlesh), compose(&Likeness::photo, kPhotoLight)}, key};
}

/// Drawn once for the three pictures that need it, whichever thread comes first.
const Cell& sheetOf(bool male, int number) {
    struct Slot {
        std::once_flag drawn;
        Cell cell;
    };
    static std::array<Slot, 2 * kSheetsPerSex> slots;
    Slot& slot = slots.at(static_cast<std::size_t>(male * kSheetsPerSex + number));
    std::call_once(slot.drawn, [&] {
        std::vector<Canvas> windows, photos, keys;
        for (int i = 0; i < kPeoplePerSheet; ++i) {
            const Cell cell = drawCell(cast(male).at(static_cast<std::size_t>(number * kPeoplePerSheet + i)), male);
            windows.push_back(cell.likeness.window);
            photos.push_back(cell.likeness.photo);
            keys.push_back(cell.key);
        }
        slot.cell = {{sheet(windows, 2), sheet(photos, 2)}, sheet(keys, 2)};
    });
    return slot.cell;
}

/// Row 0 holds the sheets' own colours, 1 to 5 other complexions and cloths, 7 and 8 the scanner's front and back.
Canvas drawPalettes() {
    const std::vector<std::vector<Argb>> rows{
        {kShade, kFlesh, kShine, kClothDark, kClothLight},
        {0xFF3B2A26, 0xFFA88468, 0xFFDCC3A0, 0xFF1F2A38, 0xFF41566B},
        {0xFF33303A, 0xFF9C8F88, 0xFFD6CFC0, 0xFF2A2C1E, 0xFF585C39},
        {0xFF291D1A, 0xFF805C44, 0xFFBC9A72, 0xFF1E302B, 0xFF436554},
        {0xFF45302C, 0xFFB39281, 0xFFE4D2BA, 0xFF30232F, 0xFF64475A},
        {0xFF342F24, 0xFF9A8A62, 0xFFD8CC9F, 0xFF3A281B, 0xFF7A5630},
        {kShade, kFlesh, kShine, kClothDark, kClothLight},
        {kRiver.mid, kRiver.pale, kSnow.light, kRiver.mid, kRiver.light},
        {kRiver.light, kRiver.light, kRiver.light, kRiver.light, kRiver.light},
    };
    constexpr int kSwatch = 10;
    std::vector<Canvas> swatches;
    for (const std::vector<Argb>& row : rows) {
        for (Argb colour : row) swatches.emplace_back(kSwatch, kSwatch, colour);
    }
    return sheet(swatches, static_cast<int>(rows.front().size()));
}

const Exhibit kExhibit([](Gallery& gallery) {
    gallery.add("FacePalette", drawPalettes);
    for (bool male : {true, false}) {
        for (int number = 0; number < kSheetsPerSex; ++number) {
            const std::string name = fmt::format("faces/Sheet{}{}", male ? 'M' : 'F', number);
            gallery.add(name, [=] { return sheetOf(male, number).likeness.window; });
            gallery.add(name + "d", [=] { return sheetOf(male, number).likeness.photo; });
            gallery.add(name + "p", [=] { return sheetOf(male, number).key; });
        }
    }
});

}  // namespace
}  // namespace kestrova::art::people
