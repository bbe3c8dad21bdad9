#include "data/Res.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <unordered_set>
#include <utility>

#include "app/BuildSettings.h"
#include "app/Failure.h"
#include "app/StringUtil.h"
#include "app/Trace.h"
#include "app/vis/Image.h"
#include "data/Mogrifier.h"
#include "data/loc/Pack.h"

namespace kestrova {
namespace {

constexpr std::string_view kLayoutFolder = "/layout/";
/// Decoding the pictures is most of the start; beyond this many threads, they only wait on the memory.
constexpr unsigned kMaxDecodeThreads = 8;

/// A picture decoded ahead of its turn, or what stopped it.
struct Decoded {
    std::shared_ptr<Image> image;
    std::exception_ptr failure;
};

/// Decodes the pictures among `files[chosen]` on several threads, each into its own slot.
std::vector<Decoded> decodePictures(const std::vector<Archive::File>& files, const std::vector<std::size_t>& chosen) {
    std::vector<Decoded> decoded(files.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t at = next++; at < chosen.size(); at = next++) {
            const Archive::File& file = files[chosen[at]];
            if (!file.name.ends_with(".png")) continue;
            try {
                decoded[chosen[at]].image = Image::fromPng(file.bytes);
            } catch (...) {
                decoded[chosen[at]].failure = std::current_exception();
            }
        }
    };
    const unsigned threadCount = std::clamp(std::thread::hardware_concurrency(), 1U, kMaxDecodeThreads);
    {
        std::vector<std::jthread> helpers;
        for (unsigned i = 1; i < threadCount && i < chosen.size(); ++i) helpers.emplace_back(work);
        work();
    }
    return decoded;
}

/// Names the file in what stopped its picture, as decoding it in its turn would have.
[[noreturn]] void rethrowFor(const std::string& filename, const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Failure& error) {
        throw Failure(filename + ": " + error.what());
    }
}

std::vector<Archive::File> readArchive(const PlatformDisk& disk) {
    const auto bytes = disk.getAssetBytes(PlatformDisk::kArchiveName);
    if (!bytes) throw Failure("The asset archive cannot be read: " + std::string(PlatformDisk::kArchiveName));
    return Archive::unpack(std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                           build::kArchiveKey);
}

}  // namespace

Res::Res(std::shared_ptr<PlatformDisk> platformDisk, std::optional<std::string> overrideDir,
         std::unique_ptr<Mogrifier> mogrifier)
    : platformDisk_(std::move(platformDisk)), mogrifier_(std::move(mogrifier)) {
    registerDefaultAssets(readArchive(*platformDisk_), overrideDir);
}

Res::Res(std::vector<Archive::File> files, std::shared_ptr<PlatformDisk> platformDisk)
    : platformDisk_(platformDisk ? std::move(platformDisk) : std::make_shared<PlatformDisk>()) {
    registerDefaultAssets(std::move(files), std::nullopt);
}

Res::Res(std::initializer_list<Archive::File> files) : Res(std::vector<Archive::File>(files)) {}

Res::~Res() = default;

void Res::registerDefaultAssets(std::vector<Archive::File> files, const std::optional<std::string>& overrideDir) {
    // The first file of a name counts, and a layout's own file replaces it. Which ones are read is settled first, so
    // that their pictures can be decoded side by side; they are then registered one by one, in the archive's order.
    std::vector<std::optional<std::string>> keys(files.size());
    std::vector<std::size_t> chosen;
    std::unordered_set<std::string_view> seen;
    for (std::size_t at = 0; at < files.size(); ++at) {
        const std::string& name = files[at].name;
        if (name.find(kLayoutFolder) == name.npos) {
            if (defaultAssets_.contains(name) || !seen.insert(name).second) continue;
            keys[at] = name;
        } else if (overrideDir) {
            keys[at] = StringUtil::replace(name, *overrideDir, "/");
            seen.insert(*keys[at]);
        } else {
            continue;
        }
        chosen.push_back(at);
    }

    std::vector<Decoded> decoded = decodePictures(files, chosen);
    for (const std::size_t at : chosen) {
        auto& [name, bytes] = files[at];
        if (decoded[at].failure) rethrowFor(name, decoded[at].failure);
        Asset asset = decoded[at].image ? finishImage(name, std::move(decoded[at].image)) : Asset(std::move(bytes));
        defaultAssets_.insert_or_assign(std::move(*keys[at]), std::move(asset));
    }
    if (mogrifier_) mogrifier_->processAfterLoad(*this);
    Trace::info("Res", "Loaded {} default assets", defaultAssets_.size());
}

bool Res::loadLanguage(std::string_view languageCode) {
    const auto bytes = platformDisk_->getAssetBytes(PlatformDisk::languagePackName(languageCode));
    auto pack = bytes ? Pack::load(*bytes) : std::nullopt;
    if (!pack) return false;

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

    if (mogrifier_) mogrifier_->processAfterLoad(*this);
    Trace::info("Res", "Loaded {} localized assets ({})", localizedAssets_.size(), *loadedLanguageCode_);
    return true;
}

Res::Asset Res::toAsset(const std::string& filename, std::string bytes) const {
    if (!filename.ends_with(".png")) return bytes;

    std::shared_ptr<Image> image;
    try {
        image = Image::fromPng(bytes);
    } catch (const Failure& failure) {
        throw Failure(filename + ": " + failure.what());
    }
    return finishImage(filename, std::move(image));
}

Res::Asset Res::finishImage(const std::string& filename, std::shared_ptr<Image> image) const {
    return mogrifier_ ? mogrifier_->mogrifyImage(filename, std::move(image)) : image;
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

std::shared_ptr<const Image> Res::getImage(std::string_view filename) const {
    const auto* image = std::get_if<std::shared_ptr<const Image>>(&getAsset(filename));
    if (!image) throw Failure("Res asset is not an image: " + std::string(filename));
    return *image;
}

Xml Res::getXml(std::string_view filename) const {
    Xml document = Xml::parse(getText(filename), filename);
    if (Xml* root = document.firstElement()) {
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
        if (!defaultAssets_.contains(name)) names.push_back(name);
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace kestrova
