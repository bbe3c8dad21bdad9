/*
 * Builds the list of named entry points that are fed mutated bytes, each with a sample for
 * mutations to begin from. Plain formats go straight to their parser, while archives and stored
 * items are passed in clear and encrypted on the way in, so that a mutation reaches the parser
 * behind the cipher. Stored items go through storedAs, which puts the bytes under the key that the
 * code under test reads. allReaders builds the list once, and the order of the list matters
 * because the guided entry picks a reader by its index.
 */
#include "Readers.h"

#include "app/BuildSettings.h"
#include "app/ObjectText.h"
#include "app/XXTea.h"
#include "app/Xml.h"
#include "app/plat/Archive.h"
#include "app/plat/EncryptedStore.h"
#include "app/plat/PlatformDiskMemWrapper.h"
#include "app/plat/PlatformSocial.h"
#include "app/vis/Image.h"
#include "data/Res.h"
#include "data/formats/CsvTable.h"
#include "data/formats/TabParser.h"
#include "data/loc/Pack.h"
#include "data/people/NameCycler.h"
#include "pack/Packer.h"
#include "play/AlltimeStats.h"
#include "play/Settings.h"
#include "play/save/SaveManager.h"
#include "play/stash/Stash.h"

namespace kestrova {

namespace {

// Ends the key of the stored save and also stands as an id inside the headers sample, so both
// readers look for something that is there.
const std::string kSaveId(32, 'A');

/// Puts the bytes behind the cipher, where no mutation of a stored file would ever get.
Reader storedAs(const std::string& name, std::string sample, void (*use)(EncryptedStore&)) {
    return {name,
            [name, use](std::string_view bytes) {
                // A new store for each call keeps what one input leaves behind from reaching the
                // next.
                EncryptedStore store(std::make_shared<PlatformDiskMemWrapper>());
                store.set(name, bytes);
                use(store);
            },
            std::move(sample)};
}

// Fills in the optional parts, since an absent one would give mutations less text to work on. The
// attack result goes into the day that the line before it creates.
std::string sampleStash() {
    StashedGame stash(PlatformKind::PHONE, StashedGameScreen::DAY);
    stash.storyStateFacts.emplace().setValueInt("Game/Day", 3);
    stash.day.emplace().citations.emplace_back();
    stash.day->attackResult = {AttackResult::Kind::HIT_GUARD, true};
    stash.dayScreen.emplace().booth.paperStates.emplace_back().outerImageAngle = 0.5;
    return *stash.toText();
}

// Makes the sample and also reads its mutations, so a reader run resumes from a state that this
// same sequence wrote. Eight calls alternate the flag, four for each value, which is one more than
// the three names in a list.
void dealNames(EncryptedStore& store) {
    static const Res res({{"assets/data/NamesM.txt", "Abe Ash\nBen Birch\nCal Cole"},
                          {"assets/data/NamesF.txt", "Dee Dunn\nEva Elm\nFay Fern"}});
    NameCycler names(res, 1, &store);
    for (int i = 0; i < 8; ++i) names.get(i % 2 == 0);
}

std::string sampleNames() {
    EncryptedStore store(std::make_shared<PlatformDiskMemWrapper>());
    dealNames(store);
    return store.get("names").value();
}

// The packed archive is decrypted again with its own key, and readArchive reverses that before it
// unpacks.
std::string sampleArchive() {
    std::string archive = Archive::pack({{"assets/A.txt", "text"}, {"assets/B.txt", "more"}}, build::kArchiveKey);
    XXTea::decryptInPlace(archive, build::kArchiveKey);
    return archive;
}

void readArchive(std::string_view clear) {
    // The cipher works in place and the input is a read-only view, hence the copy.
    std::string archive(clear);
    XXTea::encryptInPlace(archive, build::kArchiveKey);
    Archive::unpack(std::move(archive), build::kArchiveKey);
}

// Looking up "Yes" finds a row of the sample table, so the parsed table is used as well as the zip
// around it.
void readPack(std::string_view zip) {
    const Pack pack({reinterpret_cast<const std::uint8_t*>(zip.data()), zip.size()});
    pack.localizeFromAnyContext("Yes");
}

// Corpus files begin with an index into this list, so inserting a reader in the middle would send
// existing inputs to a different one.
std::vector<Reader> makeReaders() {
    const std::string table = "context,english,translation\nfacts,Yes,Ja\n\"speech:a\",\"N\"\"o\",Nein\n";
    return {
        {"object-text", [](auto text) { ObjectText::print(ObjectText::parse(text)); },
         "aoy1:ai-3y1:bd0.5gu2lztnhby1:cR0hs3:QUIq:1khh"},
        {"tab-tree", [](auto text) { TabParser(text).expandParams(); },
         "*Mac\n\t! x/$1 \"b c\" # d\n#* e *#\nTop\n\t$Mac one\n\t\t\" said\n"},
        {"csv", [](auto text) { CsvTable(text).getAccumulatedRow("2", "R"); },
         "ID,1,2\nR,\"+a\n+b\",-a\n\nS,\"\"\"\",\n"},
        {"png", [](auto bytes) { Image::fromPng(bytes); }, Image(3, 2).toPng()},
        {"archive", readArchive, sampleArchive()},
        {"pack", readPack, pack::makeLanguagePack({{"data/Loc.csv", table}})},
        {"pack-table",
         [](auto text) {
             // The zip is built around the mutated table and stays well formed, so the mutation
             // lands in the table's parser.
             readPack(pack::makeZip({{"data/Loc.csv", std::string(text)}, {"data/LocVersion.txt", "1"}}));
         },
         table},
        {"cipher", [](auto text) { XXTea::decryptString(text, build::kStoreKey); }, "0123456789ABCDEF01234567"},
        storedAs("save_" + kSaveId, R"(<facts><f p="Game/Day" v="3"/><f p="a" v="&amp;&#10;"/></facts>)",
                 [](EncryptedStore& store) { SaveManager(store).tryLoad(kSaveId); }),
        storedAs("headers",
                 "NEW;;5;1;0;0\n\t" + kSaveId + ";NEW;8.5;2;30;4\n\t\t" + std::string(32, 'B') + ";x;9;3;0;0\n",
                 [](EncryptedStore& store) {
                     // Saving and deleting both run against the mutated list of headers.
                     SaveManager saves(store);
                     FactSet facts;
                     saves.save(facts);
                     saves.deleteSave(kSaveId);
                 }),
        storedAs("stash", sampleStash(), [](EncryptedStore& store) { SaveManager(store).getStashedGame(); }),
        storedAs("settings",
                 R"(<members><entry key="musicVolume" val="0.5"/><entry key="dateFormatIndex" val="2"/></members>)",
                 [](EncryptedStore& store) { Settings(store, "en").formatDate(2445296.5); }),
        storedAs("stats", R"(<members><entry key="Day" val="7"/><entry key="_Leaderboard:a" val="3,4"/></members>)",
                 [](EncryptedStore& store) {
                     // The two names match the sample's entries, a plain count and a leaderboard
                     // score, so both stored values are put to use.
                     AlltimeStats stats(store, std::make_shared<PlatformSocial>());
                     stats.inc("Day");
                     stats.getRankedScore("a");
                 }),
        storedAs("names", sampleNames(), dealNames),
    };
}

}  // namespace

// The local static delays the work until the first call. Building the samples runs the program's
// own code, and both callers set up Trace before they get here.
const std::vector<Reader>& allReaders() {
    static const std::vector<Reader> readers = makeReaders();
    return readers;
}

}  // namespace kestrova
