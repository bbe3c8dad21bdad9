#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/Maps.h"
#include "app/Xml.h"
#include "app/plat/Archive.h"
#include "app/plat/PlatformDisk.h"
#include "data/formats/CsvTable.h"
#include "data/formats/TabParser.h"

namespace kestrova {

class Image;
class IndexedImage;
class Mogrifier;
class Pack;

/// The one place from which the game takes its content: every file of the asset archive, kept by path. A phone's or
/// tablet's own files replace the default ones, and the files of the loaded language pack win over both.
///
/// A picture is decoded when it is first asked for, and kept until forgetUnheldPictures finds that nobody else holds
/// it. Its bytes are checked against the checksums in the file as it is registered, so a damaged picture in the archive
/// stops the start, and one in a language pack keeps the pack from loading; either way the failure names it. A picture
/// that is not registered, as a handheld's own is not on the desktop, is not read.
///
/// A path that is missing, or holds the other kind of asset, throws a Failure that names it.
class Res {
public:
    /// Reads the disk's archive. `overrideDir` is Platform::resOverrideDir; the mogrifier may be null.
    Res(std::shared_ptr<PlatformDisk> platformDisk, std::optional<std::string> overrideDir,
        std::unique_ptr<Mogrifier> mogrifier);

    /// Takes the given files as if they were the archive's, for a desktop: `Res res({{"assets/A.txt", "text"}})`.
    /// Language packs come from the disk, if there is one.
    explicit Res(std::vector<Archive::File> files, std::shared_ptr<PlatformDisk> platformDisk = nullptr);
    explicit Res(std::initializer_list<Archive::File> files);

    ~Res();

    /// False, with nothing changed, when the language's pack is missing or cannot be read. What was read before keeps
    /// its language.
    bool loadLanguage(std::string_view languageCode);

    const std::optional<std::string>& loadedLanguageCode() const { return loadedLanguageCode_; }
    /// Null until a language is loaded.
    const Pack* locPack() const { return locPack_.get(); }

    bool has(std::string_view filename) const { return find(filename) != nullptr; }

    /// The reference is good until the next language is loaded.
    const std::string& getText(std::string_view filename) const;

    /// Shared by all callers: copy it before changing it.
    std::shared_ptr<const Image> getImage(std::string_view filename) const;
    /// Decodes the picture without keeping it, unless it is kept already: for an owner that keeps it in a form of its
    /// own.
    std::shared_ptr<const Image> decodeImage(std::string_view filename) const;
    /// A copy of the picture for the caller to change, for a picture copied again and again, as a page is; a picture
    /// copied once is cheaper as a clone of getImage. One that is not kept is decoded for it, and is then kept in its
    /// palette, where it takes a quarter of the room or less, for the copies that follow; one of more colours is kept
    /// as getImage keeps it.
    std::shared_ptr<Image> copyImage(std::string_view filename) const;
    /// Lets go of the decoded pictures that only this holds, and of every palette kept for copies. The next getImage
    /// of one decodes it again.
    void forgetUnheldPictures();

    /// These parse anew on each call, and translate through the language pack. getXml gives the document, whose first
    /// element is the root.
    Xml getXml(std::string_view filename) const;
    CsvTable getCsvTable(std::string_view filename) const;
    TabParser getTabParser(std::string_view filename) const;

    /// Every path that the getters know, sorted.
    std::vector<std::string> filenames() const;

private:
    /// The file's bytes, and once it is asked for, the picture with the platform's changes.
    struct Picture {
        std::string png;
        mutable std::shared_ptr<const Image> image;
        /// The same, for copyImage. Null too when the picture has more colours than a palette holds.
        mutable std::shared_ptr<const IndexedImage> indexed;
    };
    using Asset = std::variant<std::string, Picture>;

    void registerDefaultAssets(std::vector<Archive::File> files, const std::optional<std::string>& overrideDir);
    static Asset toAsset(const std::string& filename, std::string bytes);
    const Asset& getAsset(std::string_view filename) const;
    const Asset* find(std::string_view filename) const;
    const Picture& getPicture(std::string_view filename) const;
    std::shared_ptr<Image> decode(std::string_view filename, const Picture& picture, bool keep) const;

    std::shared_ptr<PlatformDisk> platformDisk_;
    std::unique_ptr<Mogrifier> mogrifier_;
    NameMap<Asset> defaultAssets_;
    NameMap<Asset> localizedAssets_;
    std::unique_ptr<Pack> locPack_;
    std::optional<std::string> loadedLanguageCode_;
};

}  // namespace kestrova
