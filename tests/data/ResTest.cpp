#include "data/Res.h"

#include <memory>
#include <utility>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/Failure.h"
#include "app/plat/Platform.h"
#include "data/Mogrifier.h"
#include "support/app/Sketch.h"
#include "support/data/TestPlatform.h"

namespace kestrova {
namespace {

using namespace testing;

/// Hands its files to the registry as an archive that was unpacked ahead of time.
class UnpackedDisk : public PlatformDisk {
public:
    explicit UnpackedDisk(std::vector<Archive::File> files) : files_(std::move(files)) {}
    std::optional<std::vector<Archive::File>> takeUnpackedArchive() override { return std::move(files_); }

private:
    std::vector<Archive::File> files_;
};

/// The registry of the given files on that layout.
Res openOn(PlatformKind kind, std::vector<Archive::File> files) {
    return Res(std::make_shared<UnpackedDisk>(std::move(files)), Platform(kind, 1, 1).resOverrideDir(), nullptr);
}

TEST(Res, FailuresNameTheAsset) {
    const Res res({{"assets/A.txt", "<a>"}, {"assets/B.png", imageOf({"r"})->toPng()}});
    EXPECT_THAT([&] { res.getText("assets/C"); }, ThrowsMessage<Failure>(StrEq("Res asset not found: assets/C")));
    EXPECT_THAT([&] { res.getText("assets/B.png"); },
                ThrowsMessage<Failure>(StrEq("Res asset is not text: assets/B.png")));
    EXPECT_THAT([&] { res.getImage("assets/A.txt"); },
                ThrowsMessage<Failure>(StrEq("Res asset is not an image: assets/A.txt")));
    EXPECT_THAT([&] { res.getXml("assets/A.txt"); }, ThrowsMessage<Failure>(HasSubstr("assets/A.txt")));
    EXPECT_THAT([] { Res({{"assets/D.png", "junk"}}); }, ThrowsMessage<Failure>(HasSubstr("assets/D.png")));
}

/// Each picture lands under its own name, and the first broken one in the archive's order is the one named.
TEST(Res, EachPictureKeepsItsNameAndTheFirstBrokenOneInTheArchiveIsNamed) {
    constexpr int kCount = 40;
    std::vector<Archive::File> files;
    for (int i = 0; i < kCount; ++i)
        files.push_back({fmt::format("assets/P{}.png", i), imageOf({std::string(i + 1, 'r')})->toPng()});
    // Only the first file of a name counts, so a broken copy behind it is never read, nor one of another layout's.
    files.push_back({"assets/P3.png", "junk"});
    files.push_back({"assets/layout/phone/P3.png", files[3].bytes});
    files.push_back({"assets/layout/phone/P3.png", "junk"});
    const Res res(files);
    for (int i = 0; i < kCount; ++i) EXPECT_EQ(res.getImage(fmt::format("assets/P{}.png", i))->width(), i + 1) << i;

    files[31].bytes = "junk";
    files[17].bytes = "junk";
    EXPECT_THAT([&] { Res{files}; }, ThrowsMessage<Failure>(StartsWith("assets/P17.png: ")));
}

/// The start reads every byte of a picture, though it decodes none of them.
TEST(Res, APictureWithAnyByteChangedStopsTheStartAndIsNamed) {
    const std::string png = imageOf({"rgbkw.rgbkwr", "kw.rgbkw.rgb", "bkwrg.bkwrg.", ".rgbkwwkbgr."})->toPng();
    std::vector<std::string> damaged{withIdatDamaged(png)};
    for (std::size_t i = 0; i < png.size(); ++i) {
        damaged.push_back(png);
        damaged.back()[i] = static_cast<char>(~png[i]);
    }
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_THAT(
            [&] {
                Res({{"assets/A.txt", "a"}, {"assets/InkDenied.png", damaged[i]}});
            },
            ThrowsMessage<Failure>(StartsWith("assets/InkDenied.png: ")))
            << i;
    }

    // A damaged picture stops the start where it is registered: a handheld's own everywhere but on the desktop, and a
    // shared one unless a layout's own came before it.
    const std::string shared = "assets/InkDenied.png";
    const std::string phone = "assets/layout/phone/InkDenied.png";
    const struct {
        PlatformKind kind;
        std::vector<Archive::File> files;
        std::optional<std::string> culprit;
    } cases[] = {
        {PlatformKind::DESKTOP, {{shared, png}, {phone, damaged[0]}}, std::nullopt},
        {PlatformKind::TABLET, {{shared, png}, {phone, damaged[0]}}, phone},
        {PlatformKind::PHONE, {{shared, png}, {phone, damaged[0]}}, phone},
        {PlatformKind::PHONE, {{phone, png}, {shared, damaged[0]}}, std::nullopt},
        {PlatformKind::PHONE, {{shared, damaged[0]}, {phone, png}}, shared},
        {PlatformKind::DESKTOP, {{phone, png}, {shared, damaged[0]}}, shared},
    };
    for (const auto& [kind, files, culprit] : cases) {
        const std::string where = std::string(toString(kind)) + " " + files.front().name;
        if (culprit) {
            EXPECT_THAT([&] { openOn(kind, files); }, ThrowsMessage<Failure>(StartsWith(*culprit + ": "))) << where;
        } else {
            EXPECT_NO_THROW(openOn(kind, files)) << where;
        }
    }

    // Damage that the checksums were made to fit is met when the picture is first asked for, and named there.
    const Res res({{"assets/InkDenied.png", withIdatDamaged(png, true)}});
    EXPECT_THAT([&] { res.getImage("assets/InkDenied.png"); },
                ThrowsMessage<Failure>(StartsWith("assets/InkDenied.png: ")));
}

/// A copy is the caller's to change, whether or not the picture is kept, and a copy alone keeps nothing.
TEST(Res, ACopyOfAPictureLeavesTheSharedOneAsItWas) {
    const Res res({{"assets/P.png", imageOf({"rg"})->toPng()}});
    const std::weak_ptr<Image> unkept = res.copyImage("assets/P.png");
    EXPECT_TRUE(unkept.expired());

    for (const bool keptBefore : {false, true}) {
        const ImagePtr kept = keptBefore ? res.getImage("assets/P.png") : nullptr;
        const auto copy = res.copyImage("assets/P.png");
        copy->fill(0xFF0000FF);
        EXPECT_THAT(sketchOf(*res.getImage("assets/P.png")), ElementsAre("rg")) << keptBefore;
    }
}

TEST(Res, EveryCopyOfAPictureIsWholeWhetherItsColoursFitAPaletteOrNot) {
    Image colourful(257, 2);
    for (int x = 0; x < 257; ++x) colourful.set_nodirty(x, 1, 0xFF000000 | static_cast<Pixel>(x));
    for (const auto& picture : {imageOf({"rg.", "b.k"}), colourful.clone()}) {
        Res res({{"assets/P.png", picture->toPng()}});
        const auto sameAsPicture = [&](const Image& copy) {
            return std::ranges::equal(copy.pixels(), picture->pixels());
        };
        for (int round = 0; round < 2; ++round) {
            const auto first = res.copyImage("assets/P.png");
            first->fill(0xFF0000FF);
            EXPECT_TRUE(sameAsPicture(*res.copyImage("assets/P.png"))) << picture->width() << " " << round;
            res.forgetUnheldPictures();
        }
    }
}

TEST(Res, TheBuiltContentLoadsOnEveryLayoutInEveryLanguage) {
    for (PlatformKind kind : kAllPlatformKinds) {
        TestPlatform device(kind);
        for (const std::string& code : device.disk->getAvailableLanguageCodes()) {
            EXPECT_TRUE(device.res.loadLanguage(code)) << code;
            EXPECT_GT(device.res.getImage("assets/CursorPhantom.png")->width(), 0);
        }
    }
}

}  // namespace
}  // namespace kestrova
