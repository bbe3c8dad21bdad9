/*
 * Reads a zip held in memory and applies its translations to parsed data files. Every entry is
 * copied into a map by asset path, then the string table is taken out of that map and filed by
 * context and key. To translate a file, the extractors registered under its name walk the parsed
 * data and hand each string back to `localize`, which replaces it when the table has a match. The
 * table's English column and the strings found must go through the same key function, or they no
 * longer meet.
 */
#include "data/loc/Pack.h"

#include <zip.h>

#include <memory>

#include "app/Digest.h"
#include "app/Failure.h"
#include "app/Num.h"
#include "app/StringUtil.h"
#include "app/Trace.h"
#include "data/formats/CsvTable.h"
#include "data/formats/TabParser.h"
#include "data/loc/Extractors.h"
#include "data/loc/Lang.h"

namespace kestrova {
namespace {

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The archive reads straight from `bytes` without copying or owning them, so they must outlive it.
// The source belongs to the archive only once opening succeeds; after a failure it has to be freed
// here.
Zip openZip(std::span<const std::uint8_t> bytes) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
    if (!zip) {
        zip_source_free(source);
        throw Failure("This language pack is not a zip archive.");
    }
    return {zip, zip_discard};
}

// "/data/Loc.csv", "./data/Loc.csv" and "data/Loc.csv" all become "assets/data/Loc.csv", the form
// that the look-ups use.
std::string assetPathOf(std::string_view entryName) {
    if (entryName.starts_with('/')) entryName.remove_prefix(1);
    if (entryName.starts_with("./")) entryName.remove_prefix(2);
    return "assets/" + std::string(entryName);
}

std::string readEntry(zip_t* zip, const zip_stat_t& entry, std::size_t archiveSize) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip, entry.index, 0), zip_fclose);
    // Entries are stored uncompressed, so a size beyond that of the whole archive means damage.
    // The test comes before the buffer is allocated, so that such a size never reaches it.
    if (file && entry.size <= archiveSize) {
        std::string bytes(entry.size, '\0');
        // The checksum is compared only by a read that meets the end.
        char beyond = 0;
        if (zip_fread(file.get(), bytes.data(), bytes.size()) == std::ssize(bytes) &&
            zip_fread(file.get(), &beyond, 1) == 0) {
            return bytes;
        }
    }
    throw Failure("This language pack has a damaged entry: " + std::string(entry.name));
}

std::map<std::string, std::string> readFiles(std::span<const std::uint8_t> zipBytes) {
    const Zip zip = openZip(zipBytes);
    std::map<std::string, std::string> files;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip.get(), 0); ++i) {
        zip_stat_t entry;
        if (zip_stat_index(zip.get(), i, 0, &entry) != 0) throw Failure("This language pack has a damaged index.");
        if (entry.comp_method != ZIP_CM_STORE) {
            throw Failure("This language pack has compressed entries, which are not supported.");
        }
        files[assetPathOf(entry.name)] = readEntry(zip.get(), entry, zipBytes.size());
    }
    return files;
}

/// The length of the escaped line break, tag or entity that `text` starts with; 0 when it starts with none.
std::size_t markupLength(std::string_view text) {
    // Needs a non-empty text, since it looks at the first character. A "<" or "&" that is never
    // closed counts as plain text.
    if (text.starts_with("\\n") || text.starts_with("\\N")) return 2;
    const auto close = text[0] == '<' ? text.find('>') : text[0] == '&' ? text.find(';') : text.npos;
    return close == text.npos ? 0 : close + 1;
}

bool countsForKey(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '@';
}

template <class Extractor, class Data>
void localizeWith(const Pack& pack, std::span<const Extractor> extractors, Data& data, std::string_view filename) {
    for (const Extractor& extractor : extractors) {
        // Several extractors may name one file, and each of them runs; a file that none names
        // stays as it was.
        if (extractor.filename != filename) continue;
        extractor.run(data, [&](const std::string& context, TextEntry& entry) { pack.localize(context, entry); });
    }
}

}  // namespace

std::optional<Pack> Pack::load(std::span<const std::uint8_t> zipBytes) {
    try {
        return Pack(zipBytes);
    } catch (const Failure& failure) {
        Trace::info("Pack", "{}", failure.what());
        return std::nullopt;
    }
}

Pack::Pack(std::span<const std::uint8_t> zipBytes) : files_(readFiles(zipBytes)) {
    // Taking the table out leaves `files_` without it, and the extracted node keeps its text alive
    // until the strings are read.
    const auto table = files_.extract("assets/data/Loc.csv");
    if (!table) throw Failure("Loc.csv not found.");
    const auto version = files_.find("assets/data/LocVersion.txt");
    if (version == files_.end()) throw Failure("Unknown language pack version.");
    curLocVersion_ = Num::parseInt(version->second);
    readStrings(table.mapped());
}

void Pack::readStrings(std::string_view csvText) {
    const CsvTable table(csvText);
    for (const CsvTable::Row& row : table.rows()) {
        if (row.size() < 3) throw Failure("Loc.csv has a row without a translation: " + StringUtil::join(row, ","));
        // The English side needs no cleaning, because its key skips markup. A later row with the
        // same context and key replaces the earlier one.
        strings_[row[0]][makeEnKey(row[1])] = Lang::cleanHtml(row[2]);
    }
}

void Pack::localizeCsv(CsvTable& table, std::string_view filename) const {
    localizeWith(*this, Extractors::csv(), table, filename);
}

void Pack::localizeXml(Xml& document, std::string_view filename) const {
    localizeWith(*this, Extractors::xml(), document, filename);
}

void Pack::localizeTab(TabParser& parser, std::string_view filename) const {
    localizeWith(*this, Extractors::tab(), parser.root, filename);
}

void Pack::localize(std::string_view context, TextEntry& entry) const {
    const auto translations = strings_.find(context);
    if (translations == strings_.end()) return;
    const std::string english = entry.text();
    // An empty string would share its key with texts that are all punctuation, and could pick up
    // their translation.
    if (english.empty()) return;
    const auto found = translations->second.find(makeEnKey(english));
    if (found != translations->second.end()) entry.setText(found->second);
}

std::string Pack::localizeFromAnyContext(std::string_view text) const {
    const std::int32_t key = makeEnKey(text);
    for (const auto& [context, translations] : strings_) {
        if (const auto found = translations.find(key); found != translations.end()) return found->second;
    }
    return std::string(text);
}

// Markup is skipped whole; otherwise the "n" of an escaped line break would count as a letter. So
// "Go\non, 2!" yields the letters "Goon2" before the checksum. At least one byte is removed in
// each round, which ends the loop. Case counts: "Stop" and "stop" are different letters to the
// checksum.
std::int32_t Pack::makeEnKey(std::string_view text) {
    std::string letters;
    while (!text.empty()) {
        if (countsForKey(text[0])) letters += text[0];
        text.remove_prefix(std::max<std::size_t>(markupLength(text), 1));
    }
    return static_cast<std::int32_t>(Digest::crc32(letters));
}

}  // namespace kestrova
