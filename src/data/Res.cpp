/*
 * Keeps the asset files in two maps, default and localized, and serves the getters through find,
 * which tries the localized map first. Files enter through toAsset, where a picture is checked but
 * not decoded. decode does that on demand and applies the mogrifier, so cached pictures already
 * carry the platform's changes. The three image getters differ in what they leave in a Picture's
 * mutable fields, and forgetUnheldPictures empties those again. XML, CSV and tab files are parsed
 * from the stored text on each call.
 */
#include "data/Res.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "app/Failure.h"
#include "app/StringUtil.h"
#include "app/Trace.h"
#include "app/vis/Image.h"
#include "app/vis/IndexedImage.h"
#include "data/Mogrifier.h"
#include "data/loc/Pack.h"

namespace kestrova {
namespace {

// Found anywhere in a path, this marks a file that belongs to one layout.
constexpr std::string_view kLayoutFolder = "/layout/";

// Decides the kind of asset a file becomes. The test is case-sensitive, so "A.PNG" would be kept
// as text.
bool isPicture(std::string_view filename) {
    return filename.ends_with(".png");
}

/// Names the file in a failure of its picture.
template <typename Action>
auto forPicture(std::string_view filename, Action action) {
    try {
        return action();
    } catch (const Failure& failure) {
        // Only a Failure gets the file's name put in front; other exceptions pass through as they
        // are.
        throw Failure(std::string(filename) + ": " + failure.what());
    }
}

}  // namespace

Res::Res(std::shared_ptr<PlatformDisk> platformDisk, std::optional<std::string> overrideDir,
         std::unique_ptr<Mogrifier> mogrifier)
    : platformDisk_(std::move(platformDisk)), mogrifier_(std::move(mogrifier)) {
    auto files = platformDisk_->takeUnpackedArchive();
    // An archive that the disk has already unpacked is used up here; otherwise the archive is read
    // from the disk.
    registerDefaultAssets(files ? std::move(*files) : Archive::readFrom(*platformDisk_), overrideDir);
}

// A null disk is replaced by a plain PlatformDisk, so loadLanguage can use the disk without a
// test.
Res::Res(std::vector<Archive::File> files, std::shared_ptr<PlatformDisk> platformDisk)
    : platformDisk_(platformDisk ? std::move(platformDisk) : std::make_shared<PlatformDisk>()) {
    registerDefaultAssets(std::move(files), std::nullopt);
}

Res::Res(std::initializer_list<Archive::File> files) : Res(std::vector<Archive::File>(files)) {}

// Defined here because the unique_ptr members need the full types of Mogrifier and Pack to delete
// them.
Res::~Res() = default;

void Res::registerDefaultAssets(std::vector<Archive::File> files, const std::optional<std::string>& overrideDir) {
    // The first file of a name counts, and a layout's own file replaces it.
    std::unordered_set<std::string> seen;
    for (auto& [name, bytes] : files) {
        std::string key;
        if (name.find(kLayoutFolder) == name.npos) {
            if (!seen.insert(name).second) continue;
            key = name;
        } else if (overrideDir) {
            // With an overrideDir of "/layout/x/", "assets/layout/x/A.txt" is registered as
            // "assets/A.txt". Noting the key in `seen` keeps a default file that comes later from
            // taking the place back; one that came earlier is overwritten below.
            key = StringUtil::replace(name, *overrideDir, "/");
            seen.insert(key);
        } else {
            // Without an overrideDir, layout files are neither registered nor checked.
            continue;
        }
        // Given the archive's name rather than the key, so a failure points at the file that is
        // really damaged.
        Asset asset = toAsset(name, std::move(bytes));
        defaultAssets_.insert_or_assign(std::move(key), std::move(asset));
    }
    Trace::info("Res", "Loaded {} default assets", defaultAssets_.size());
}

bool Res::loadLanguage(std::string_view languageCode) {
    const auto bytes = platformDisk_->getAssetBytes(PlatformDisk::languagePackName(languageCode));
    auto pack = bytes ? Pack::load(*bytes) : std::nullopt;
    if (!pack) return false;

    // Filled aside and moved into place after the last file has passed, so a bad picture leaves
    // the current language whole.
    NameMap<Asset> assets;
    try {
        for (const auto& [name, content] : pack->files()) assets.emplace(name, toAsset(name, content));
    } catch (const Failure& failure) {
        Trace::error("Res", "{}", failure.what());
        return false;
    }
    loadedLanguageCode_ = std::string(languageCode);
    localizedAssets_ = std::move(assets);
    locPack_ = std::make_unique<Pack>(std::move(*pack));
    Trace::info("Res", "Loaded {} localized assets ({})", localizedAssets_.size(), *loadedLanguageCode_);
    return true;
}

Res::Asset Res::toAsset(const std::string& filename, std::string bytes) {
    if (!isPicture(filename)) return bytes;
    // Must come before the bytes are moved into the Picture below.
    forPicture(filename, [&] { Image::checkPng(bytes); });
    return Picture{std::move(bytes), nullptr};
}

std::shared_ptr<Image> Res::decode(std::string_view filename, const Picture& picture, bool keep) const {
    std::shared_ptr<Image> image = forPicture(filename, [&] { return Image::fromPng(picture.png); });
    if (mogrifier_) image = mogrifier_->mogrifyImage(filename, std::move(image));
    // Kept before its patches are made, which may ask for other pictures that ask for this one.
    if (keep) picture.image = image;
    // Patches change the pixels in place, so they reach the kept pointer and the returned one
    // alike.
    if (mogrifier_) mogrifier_->processAfterLoad(*this);
    return image;
}

const Res::Asset* Res::find(std::string_view filename) const {
    for (const NameMap<Asset>* assets : {&localizedAssets_, &defaultAssets_}) {
        if (const auto found = assets->find(filename); found != assets->end()) return &found->second;
    }
    return nullptr;
}

const Res::Asset& Res::getAsset(std::string_view filename) const {
    const Asset* asset = find(filename);
    if (!asset) throw Failure("Res asset not found: " + std::string(filename));
    return *asset;
}

const std::string& Res::getText(std::string_view filename) const {
    const auto* text = std::get_if<std::string>(&getAsset(filename));
    if (!text) throw Failure("Res asset is not text: " + std::string(filename));
    return *text;
}

const Res::Picture& Res::getPicture(std::string_view filename) const {
    const auto* picture = std::get_if<Picture>(&getAsset(filename));
    if (!picture) throw Failure("Res asset is not an image: " + std::string(filename));
    return *picture;
}

std::shared_ptr<const Image> Res::getImage(std::string_view filename) const {
    const Picture& picture = getPicture(filename);
    return picture.image ? picture.image : decode(filename, picture, true);
}

std::shared_ptr<const Image> Res::decodeImage(std::string_view filename) const {
    const Picture& picture = getPicture(filename);
    return picture.image ? picture.image : decode(filename, picture, false);
}

std::shared_ptr<Image> Res::copyImage(std::string_view filename) const {
    const Picture& picture = getPicture(filename);
    // A kept picture is shared with other callers, so this one gets a clone.
    if (picture.image) return picture.image->clone();
    if (picture.indexed) return picture.indexed->copy(Rect(0, 0, picture.indexed->width(), picture.indexed->height()));
    std::shared_ptr<Image> image = decode(filename, picture, false);
    picture.indexed = IndexedImage::ofFewColours(*image);
    // The first caller may have the decoded image itself, as nothing else holds it. Later calls
    // are served from the palette.
    if (picture.indexed) return image;
    // Too colourful for a palette: kept as it is, as getImage would, rather than decoded for every copy.
    picture.image = image;
    return image->clone();
}

void Res::forgetUnheldPictures() {
    for (NameMap<Asset>* assets : {&localizedAssets_, &defaultAssets_}) {
        for (auto& [name, asset] : *assets) {
            auto* picture = std::get_if<Picture>(&asset);
            if (!picture) continue;
            // A count of 1 means that this Picture is the sole owner. One not yet decoded counts 0
            // and is passed over.
            if (picture->image.use_count() == 1) picture->image.reset();
            // Palettes are never handed out, only copied from, so they can go without a look at
            // their count.
            picture->indexed.reset();
        }
    }
}

Xml Res::getXml(std::string_view filename) const {
    Xml document = Xml::parse(getText(filename), filename);
    if (Xml* root = document.firstElement()) {
        // The platform's changes come first, so the mogrifier sees the text before translation. A
        // document without a root skips both steps.
        if (mogrifier_) mogrifier_->mogrifyXml(filename, *root);
        if (locPack_) locPack_->localizeXml(*root, filename);
    }
    return document;
}

CsvTable Res::getCsvTable(std::string_view filename) const {
    CsvTable table(getText(filename));
    if (locPack_) locPack_->localizeCsv(table, filename);
    return table;
}

TabParser Res::getTabParser(std::string_view filename) const {
    TabParser parser(getText(filename));
    if (locPack_) locPack_->localizeTab(parser, filename);
    return parser;
}

std::vector<std::string> Res::filenames() const {
    std::vector<std::string> names;
    for (const auto& [name, asset] : defaultAssets_) names.push_back(name);
    for (const auto& [name, asset] : localizedAssets_) {
        // A localized file that stands in for a default one is listed once.
        if (!defaultAssets_.contains(name)) names.push_back(name);
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace kestrova
