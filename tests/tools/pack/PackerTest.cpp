/*
 * Builds content from temporary source folders and opens the result with the same Res and FileDisk
 * classes that the game reads with. put() lays out the sources, build() merges them and writes the
 * output, and open() reads it for a chosen kind of device. The cases cover which file wins, what a
 * rebuild touches, and which faults must stop the build. The last test needs no folders and checks
 * the list of strings handed out for translation.
 */
#include "pack/Packer.h"

#include <gmock/gmock.h>

#include "app/plat/FileDisk.h"
#include "app/plat/Files.h"
#include "app/plat/Platform.h"
#include "data/Mogrifier.h"
#include "data/Res.h"
#include "pack/Strings.h"
#include "support/app/Sketch.h"
#include "support/app/TempDir.h"

namespace kestrova::pack {
namespace {

namespace fs = std::filesystem;
using namespace testing;

/// Packs folders and reads the result back as the game does.
class PackerTest : public Test {
protected:
    void put(const std::string& path, std::string_view bytes) { files::replace(dir / path, bytes); }
    // The order of the folders matters: where both have a file, the one from "written" wins.
    void build() { writeContent(Content::read({dir / "drawn", dir / "written"}), dir / "out"); }
    Res open(PlatformKind kind = PlatformKind::DESKTOP) {
        return Res(disk, Platform(kind, 1, 1).resOverrideDir(), nullptr);
    }

    // Must stay above disk, whose initializer uses it.
    TempDir dir;
    std::shared_ptr<FileDisk> disk = std::make_shared<FileDisk>(dir / "out", dir / "saves");
};

TEST_F(PackerTest, WrittenFilesReplaceGeneratedOnes) {
    put("drawn/assets/A.txt", "drawn");
    put("drawn/assets/deep/B.png", imageOf({"rg"})->toPng());
    put("written/assets/A.txt", "written");
    // An editor's leftover, whose name starts with a dot, must not reach the packed files.
    put("written/assets/.A.txt.swp", "litter");
    build();

    const Res res = open();
    EXPECT_THAT(res.filenames(), ElementsAre("assets/A.txt", "assets/deep/B.png"));
    EXPECT_EQ(res.getText("assets/A.txt"), "written");
    EXPECT_THAT(sketchOf(*res.getImage("assets/deep/B.png")), ElementsAre("rg"));
}

TEST_F(PackerTest, EachLayoutGetsItsOwnFilesWhateverTheirOrder) {
    // One name sorts before "layout" and the other after it, so an override has to win whether it
    // is read before or after the file it replaces.
    for (const std::string name : {"Before.txt", "zAfter.txt"}) {
        put("drawn/assets/" + name, "desktop");
        put("drawn/assets/layout/phone/" + name, "phone");
        put("drawn/assets/layout/tablet/" + name, "tablet");
    }
    build();

    const std::pair<PlatformKind, const char*> expected[] = {
        {PlatformKind::DESKTOP, "desktop"}, {PlatformKind::TABLET, "tablet"}, {PlatformKind::PHONE, "phone"}};
    for (const auto& [kind, text] : expected) {
        const Res res = open(kind);
        EXPECT_EQ(res.getText("assets/Before.txt"), text);
        EXPECT_EQ(res.getText("assets/zAfter.txt"), text);
        // The phone's file shows up under its full path for the tablet, but not for the desktop or
        // for the phone itself, which finds it under the plain name.
        EXPECT_EQ(res.has("assets/layout/phone/Before.txt"), kind == PlatformKind::TABLET);
    }
}

TEST_F(PackerTest, ALanguageReplacesFilesAndStringsAndABadPackChangesNothing) {
    put("written/assets/A.txt", "hello");
    put("written/assets/data/Intro.xml", R"(<intro><page text="Good day"/></intro>)");
    put("written/loc/de/A.txt", "hallo");
    put("written/loc/de/data/Loc.csv", "context,english,translation\nintro,Good day,Guten Tag\n");
    build();
    // The packer would refuse the picture; the game has to pass over the pack whoever made it.
    put("out/loc/fr.zip", makeZip({{"A.txt", "salut"},
                                   {"Broken.png", "not a picture"},
                                   {std::string(kLocTable), std::string(kLocTableHeader)},
                                   {"data/LocVersion.txt", "1\n"}}));
    put("out/loc/it.zip", "not a zip");

    Res res = open();
    // Reads a file, a translated string and the language code anew at each call, so a pack that
    // was only half applied would show.
    const auto state = [&] {
        return std::tuple(*res.loadedLanguageCode(), res.getText("assets/A.txt"),
                          res.getXml("assets/data/Intro.xml").child("intro").child("page").att("text"));
    };
    ASSERT_TRUE(res.loadLanguage("de"));
    // These stand for a pack with a bad picture, a file that is no archive, and a pack that does
    // not exist. After each of them German must still be complete.
    for (const char* code : {"fr", "it", "ja"}) {
        EXPECT_FALSE(res.loadLanguage(code)) << code;
        EXPECT_EQ(state(), std::tuple("de", "hallo", "Guten Tag")) << code;
    }
    ASSERT_TRUE(res.loadLanguage("en"));
    EXPECT_EQ(state(), std::tuple("en", "hello", "Good day"));
}

TEST_F(PackerTest, RewritesOnlyWhatChangedAndDropsLanguagesThatAreGone) {
    put("written/assets/A.txt", "one");
    put("written/loc/de/A.txt", "eins");
    build();
    EXPECT_THAT(disk->getAvailableLanguageCodes(), ElementsAre("de", "en"));
    // Setting the times back an hour makes a rewrite visible even where the file system keeps
    // coarse times.
    const fs::file_time_type longAgo = fs::last_write_time(dir / "out") - std::chrono::hours(1);
    fs::last_write_time(dir / "out/assets/Art.dat", longAgo);
    fs::last_write_time(dir / "out/loc/en.zip", longAgo);

    put("written/assets/A.txt", "two");
    fs::remove_all(dir / "written/loc");
    build();
    // The changed text belongs to Art.dat, so that is written again. The English pack stays
    // untouched, and the German one goes with its folder.
    EXPECT_TRUE(fs::last_write_time(dir / "out/assets/Art.dat") != longAgo);
    EXPECT_TRUE(fs::last_write_time(dir / "out/loc/en.zip") == longAgo);
    EXPECT_THAT(disk->getAvailableLanguageCodes(), ElementsAre("en"));
}

TEST_F(PackerTest, RefusesALanguageThatTheGameWouldPassOver) {
    put("written/assets/A.txt", "one");
    // The empty third column is a missing translation, which is enough to refuse the pack.
    put("written/loc/de/data/Loc.csv", "context,english,translation\nintro,Untranslated,\n");
    EXPECT_THAT([&] { build(); }, ThrowsMessage<Failure>(HasSubstr("loc/de")));

    // The faulty German folder has to go first, or the build could fail because of it and not
    // because of xx.
    fs::remove_all(dir / "written/loc");
    put("written/loc/xx/A.txt", "?");
    EXPECT_THAT([&] { build(); }, ThrowsMessage<Failure>(HasSubstr("loc/xx")));
}

/// The game decodes a picture only when a scene first asks for it, which may be in the middle of a day.
TEST_F(PackerTest, RefusesAPictureThatDoesNotDecodeAndNamesIt) {
    const std::string png = imageOf({"rgbkw.rgbkwr", "kw.rgbkw.rgb", "bkwrg.bkwrg.", ".rgbkwwkbgr."})->toPng();
    // Sound pictures lie beneath both damaged ones. The build must still fail, since the damaged
    // file is the one that would be packed.
    put("drawn/assets/InkDenied.png", png);
    put("drawn/assets/papers/Seal.png", png);
    const std::pair<std::string, std::string> places[] = {
        {"written/assets/InkDenied.png", "assets/InkDenied.png: "},
        {"written/loc/de/papers/Seal.png", "loc/de: papers/Seal.png: "},
    };
    for (const auto& [path, named] : places) {
        // PNG chunks carry a checksum. Damage that it gives away is the easy case; with a matching
        // checksum the fault shows only when the data is decoded.
        for (const bool checksumMatches : {false, true}) {
            put(path, withIdatDamaged(png, checksumMatches));
            EXPECT_THAT([&] { build(); }, ThrowsMessage<Failure>(StartsWith(named))) << path << checksumMatches;
        }
        // Restores this place, so that the next failure has a single cause and the final build
        // succeeds.
        put(path, png);
    }
    EXPECT_NO_THROW(build());
}

TEST(Strings, ListsEachRowOnceWithWhatIsAlreadyTranslated) {
    // The two greetings differ only in punctuation and give one row, and for the same reason
    // "Next!" in the table translates "Next.". The line starting with $ is no text to translate.
    // Column 1 and BULLETIN0 become "1A".
    const FileMap assets = {
        {"data/Speeches.txt", "greet\n\tHello, stranger.\n\tHello stranger!\n\t$other\n\tNext.\n"},
        {"data/Ends.xml", R"(<ends><end id="fired"><page text='They said "go".'/></end></ends>)"},
        {"data/Endless.csv", "ID,1\nBULLETIN0,Work on.\n"},
    };
    const FileMap german = {{"data/Loc.csv", "context,english,translation\nspeech:greet,Next!,Weiter.\n"}};

    auto rows = listStrings(assets, german);
    EXPECT_THAT(rows, ElementsAre(Translatable{"speech:greet", "Hello, stranger.", ""},
                                  Translatable{"speech:greet", "Next.", "Weiter."},
                                  Translatable{"end:fired", "They said \"go\".", ""},
                                  Translatable{"bullend:1A", "Work on.", ""}));

    // Quotes and a comma in each translation make the round trip depend on correct CSV quoting.
    for (Translatable& row : rows) row.translation = "\"Ja\", " + row.english;
    EXPECT_EQ(listStrings(assets, {{"data/Loc.csv", toCsv(rows)}}), rows);
}

}  // namespace
}  // namespace kestrova::pack
