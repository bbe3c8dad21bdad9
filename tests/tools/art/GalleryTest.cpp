/*
 * Follows drawn pictures from their registration in a Gallery to the files on disk. Drawing
 * functions are registered by name, render() runs them and returns artworks with their paths, and
 * publish() writes such a list to a folder. Encoding is checked by reading the PNG back with the
 * Image class, so both sides must agree on each channel.
 */
#include "kit/Gallery.h"

#include <gmock/gmock.h>

#include "app/Failure.h"
#include "app/vis/Image.h"
#include "kit/Output.h"
#include "support/app/TempDir.h"

namespace kestrova::art {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::ThrowsMessage;

Canvas drawBlank() {
    return {2, 2, kInk};
}

// tr() chooses the word by the language being drawn, which makes this picture differ between the
// two packs.
Canvas drawSign() {
    return Canvas(40, 8).text(Type::Small, tr("WAIT", "WARTEN"), 0, 1, kInk);
}

auto isAt(const std::string& path) {
    return Field(&Artwork::path, path);
}

TEST(Gallery, OnlyPicturesWithWordsGoIntoTheGermanPack) {
    Gallery gallery;
    gallery.add("Desk", drawBlank);
    gallery.addPhone("Desk", drawBlank);
    gallery.add("papers/Sign", drawSign);
    gallery.addText("data/Atlas.xml", [] { return "<a/>"; });

    const std::vector<Artwork> made = gallery.render();
    // The order is that of the paths, with capitals before small letters. Desk has no words and
    // therefore no German copy.
    ASSERT_THAT(
        made, ElementsAre(isAt("assets/Desk.png"), isAt("assets/data/Atlas.xml"), isAt("assets/layout/phone/Desk.png"),
                          isAt("assets/papers/Sign.png"), isAt("loc/de/papers/Sign.png")));
    EXPECT_TRUE(std::get<Canvas>(made[4].content) == Canvas(40, 8).text(Type::Small, "WARTEN", 0, 1, kInk));
    // The pattern is matched against the name without "assets/" or a layout folder, and the
    // phone's Desk is left out.
    EXPECT_THAT(gallery.render("^Desk"), ElementsAre(isAt("assets/Desk.png")));
}

TEST(Gallery, RefusesPicturesThatWouldHideOneAnother) {
    Gallery gallery;
    gallery.add("Sign", drawSign);
    EXPECT_THROW(gallery.add("Sign", drawBlank), Failure);

    // Adding the tablet picture is accepted; the clash with the worded Sign comes up in render().
    gallery.addTablet("Sign", drawBlank);
    EXPECT_THAT([&] { gallery.render(); }, ThrowsMessage<Failure>(HasSubstr("Sign.png")));
}

TEST(Output, TheGameReadsBackEveryChannelEvenUnderTransparency) {
    // The first pixel is fully transparent yet blue, a colour that premultiplied alpha would lose.
    const Canvas canvas = sideBySide({Canvas(1, 1, 0x000000FF), Canvas(1, 1, 0x80102030)});
    EXPECT_THAT(Image::fromPng(encodePng(canvas))->pixels(), ElementsAre(0x000000FFu, 0x80102030u));
}

TEST(Output, TheColoursSurviveWhetherOrNotTheyFitAPalette) {
    // A PNG palette holds at most 256 colours, so 257 is the first count that needs another
    // format. The odd factor keeps the colours distinct even when the product wraps.
    for (const int count : {256, 257}) {
        const auto colourAt = [](int x, int, Argb) { return static_cast<Argb>(x) * 0x01030507; };
        Canvas canvas(count, 1);
        canvas.paint(canvas.all(), colourAt);
        const auto image = Image::fromPng(encodePng(canvas));
        for (int x = 0; x < count; ++x) ASSERT_EQ(image->get(x, 0), canvas.at(x, 0)) << x << " of " << count;
    }
}

TEST(Output, PublishingRemovesStaleFilesButNothingOutsideItsTwoFolders) {
    const TempDir temp;
    const fs::path& folder = temp.path();
    publish({{"assets/Old.png", drawBlank()}, {"loc/de/Old.png", drawBlank()}}, folder);
    writeFile(folder / "Other.txt", "not ours");
    // The second list names neither old picture, so both must go, including the one in loc, for
    // which nothing new is written.
    publish({{"assets/data/New.xml", "<a/>"}}, folder);

    std::set<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(folder));
    }
    EXPECT_THAT(files, ElementsAre("Other.txt", "assets/data/New.xml"));
    // writeFile() does not create the missing folder and must report that.
    EXPECT_THROW(writeFile(folder / "missing/File.txt", "text"), Failure);
}

}  // namespace
}  // namespace kestrova::art
