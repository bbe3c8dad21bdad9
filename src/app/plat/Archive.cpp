/*
 * Writes a list of named files as one enciphered block and reads it back. pack() puts a two-byte
 * length and a printed index before the joined bytes, then pads and enciphers. unpack() deciphers
 * and lets readFiles() cut the pieces off the front in the same order. No offsets are stored, so
 * the order of the index must be that of the contents.
 */
#include "app/plat/Archive.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/BuildSettings.h"
#include "app/Failure.h"
#include "app/ObjectText.h"
#include "app/XXTea.h"
#include "app/plat/PlatformDisk.h"

namespace kestrova::Archive {
namespace {

using ObjectText::Value;

constexpr std::size_t kHeaderSize = 2;
constexpr std::size_t kCipherWordSize = 4;

std::string printIndex(const std::vector<File>& files) {
    Value index{Value::Kind::Array};
    for (const File& file : files) {
        Value& entry = index.items.emplace_back(Value{Value::Kind::Record});
        entry.add("name", Value::ofText(file.name));
        entry.add("size", Value::ofNumber(static_cast<double>(file.bytes.size())));
    }
    return ObjectText::print(index);
}

const Value& field(const Value& entry, std::string_view name) {
    // The keys and items run in parallel, so a key's place is also that of its value.
    const auto& keys = entry.expect(Value::Kind::Record).keys;
    const auto found = std::ranges::find(keys, name, &Value::text);
    if (found == keys.end()) throw Failure(fmt::format("an entry has no {}", name));
    return entry.items.at(found - keys.begin());
}

/// Cuts `count` bytes off the front of `rest`.
std::string_view take(std::string_view& rest, std::size_t count, std::string_view what) {
    // A damaged size may ask for more than is left, and remove_prefix() past the end is undefined.
    if (count > rest.size()) throw Failure(fmt::format("it ends in the middle of {}", what));
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
}

std::vector<File> readFiles(std::string_view rest) {
    const std::string_view header = take(rest, kHeaderSize, "the header");
    // Low byte first: 0x2C and 0x01 give 300. The casts keep a byte above 0x7F from being extended
    // as a negative number.
    const std::size_t indexSize = static_cast<unsigned char>(header[0]) | static_cast<unsigned char>(header[1]) << 8;
    // Two bytes reach 65535, but the stored number is signed, so anything above 32767 counts as
    // negative.
    if (indexSize > kMaxIndexSize) throw Failure("the length of the index is negative");

    const Value index = ObjectText::parse(take(rest, indexSize, "the index"));
    std::vector<File> files;
    for (const Value& entry : index.expect(Value::Kind::Array).items) {
        const std::string& name = field(entry, "name").asText();
        const int size = field(entry, "size").asInt();
        // An empty file is listed in the index but dropped here, so a list that holds one does not
        // come back equal. The padding after the last file is left unread.
        if (size > 0) files.push_back({name, std::string(take(rest, size, name))});
    }
    return files;
}

}  // namespace

std::string pack(const std::vector<File>& files, std::string_view key) {
    const std::string index = printIndex(files);
    // Must be checked before the length is cut into two bytes, which would lose its higher bits.
    if (index.size() > kMaxIndexSize) {
        throw Failure(fmt::format("The index of the asset archive needs {} bytes for {} files and may have {}: "
                                  "use fewer files or shorter names",
                                  index.size(), files.size(), kMaxIndexSize));
    }
    std::string archive{static_cast<char>(index.size() & 0xFF), static_cast<char>(index.size() >> 8)};
    archive += index;
    for (const File& file : files) archive += file.bytes;

    // The cipher skips bytes after the last whole word, and damage to those would go unnoticed.
    while (archive.size() % kCipherWordSize != 0) archive += '\0';
    XXTea::encryptInPlace(archive, key);
    return archive;
}

std::vector<File> unpack(std::string archive, std::string_view key) {
    XXTea::decryptInPlace(archive, key);
    try {
        return readFiles(archive);
    } catch (const Failure& failure) {
        // The reason may quote deciphered garbage.
        std::string reason = failure.what();
        // Anything outside printable ASCII becomes a question mark, line breaks included, so the
        // message stays on one line.
        std::ranges::replace_if(
            reason, [](char c) { return c < ' ' || c > '~'; }, '?');
        throw Failure("The asset archive assets/Art.dat is damaged or belongs to another build (" + reason + ")");
    }
}

std::vector<File> readFrom(const PlatformDisk& disk) {
    const auto bytes = disk.getAssetBytes(PlatformDisk::kArchiveName);
    if (!bytes) throw Failure("The asset archive cannot be read: " + std::string(PlatformDisk::kArchiveName));
    return unpack(std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size()), build::kArchiveKey);
}

}  // namespace kestrova::Archive
