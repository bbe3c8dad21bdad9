#include "pack/Packer.h"

#include <zip.h>

#include <algorithm>
#include <memory>

#include "app/BuildSettings.h"
#include "app/Failure.h"
#include "app/plat/Archive.h"
#include "app/plat/Files.h"
#include "app/plat/PlatformDisk.h"
#include "app/vis/Image.h"
#include "data/loc/Pack.h"

namespace kestrova::pack {
namespace {

namespace fs = std::filesystem;

/// Midnight on 1 January 1980, the earliest date that a zip can hold.
constexpr zip_uint16_t kDosTime = 0;
constexpr zip_uint16_t kDosDate = 1 << 5 | 1;

void addStored(zip_t* zip, const std::string& name, const std::string& bytes) {
    zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = source ? zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) zip_source_free(source);
    if (index < 0 || zip_set_file_compression(zip, index, ZIP_CM_STORE, 0) != 0 ||
        zip_file_set_dostime(zip, index, kDosTime, kDosDate, 0) != 0) {
        throw Failure("Cannot zip " + name + ": " + zip_strerror(zip));
    }
}

std::string readAll(zip_source_t* source) {
    zip_stat_t stat;
    if (zip_source_stat(source, &stat) != 0 || zip_source_open(source) != 0) throw Failure("Cannot read the zip back");
    std::string bytes(stat.size, '\0');
    const zip_int64_t count = zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    if (count != static_cast<zip_int64_t>(bytes.size())) throw Failure("Cannot read the zip back");
    return bytes;
}

/// The game checks only the checksums of a picture as it starts, and decodes it when a scene first asks for it, which
/// may be in the middle of a day; so whatever would not decode is refused here.
void checkPictures(const FileMap& files, std::string_view folder) {
    for (const auto& [path, bytes] : files) {
        if (!path.ends_with(".png")) continue;
        try {
            Image::checkPng(bytes);
            Image::fromPng(bytes);
        } catch (const Failure& failure) {
            throw Failure(std::string(folder) + path + ": " + failure.what());
        }
    }
}

void writeIfChanged(const fs::path& path, const std::string& bytes) {
    if (files::read(path) != bytes) files::replace(path, bytes);
}

void writeLanguage(const std::string& code, const FileMap& files, const fs::path& outDir) {
    try {
        if (std::ranges::count(PlatformDisk::kBuiltinLangCodes, code) == 0) {
            throw Failure("the game offers no language of this code");
        }
        writeIfChanged(outDir / PlatformDisk::languagePackName(code), makeLanguagePack(files));
    } catch (const Failure& failure) {
        throw Failure("loc/" + code + ": " + failure.what());
    }
}

}  // namespace

std::string makeArchive(const FileMap& assets) {
    checkPictures(assets, "assets/");
    std::vector<Archive::File> files;
    for (const auto& [path, bytes] : assets) files.push_back({"assets/" + path, bytes});
    return Archive::pack(files, build::kArchiveKey);
}

std::string makeZip(const FileMap& files) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip(
        memory ? zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr) : nullptr, zip_discard);
    if (!zip) throw Failure("Cannot start a zip");
    // The zip takes over one reference to its source, and the bytes are needed after it is closed.
    zip_source_keep(memory.get());

    for (const auto& [name, bytes] : files) addStored(zip.get(), name, bytes);
    if (zip_close(zip.get()) != 0) throw Failure(std::string("Cannot finish the zip: ") + zip_strerror(zip.get()));
    static_cast<void>(zip.release());
    return readAll(memory.get());
}

std::string makeLanguagePack(FileMap files) {
    files.try_emplace(std::string(kLocTable), kLocTableHeader);
    files.try_emplace("data/LocVersion.txt", "1\n");
    checkPictures(files, "");
    std::string zip = makeZip(files);

    // The game passes over a faulty pack in silence, so the build has to be the one that complains.
    const Pack loaded({reinterpret_cast<const std::uint8_t*>(zip.data()), zip.size()});
    return zip;
}

void writeContent(const Content& content, const fs::path& outDir) {
    writeIfChanged(outDir / PlatformDisk::kArchiveName, makeArchive(content.assets));

    auto languages = content.languages;
    languages.try_emplace("en");
    for (const auto& [code, files] : languages) writeLanguage(code, files, outDir);
    for (std::string_view code : PlatformDisk::kBuiltinLangCodes) {
        if (!languages.contains(std::string(code))) fs::remove(outDir / PlatformDisk::languagePackName(code));
    }
}

}  // namespace kestrova::pack
