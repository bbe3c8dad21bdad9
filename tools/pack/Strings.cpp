/*
 * Runs the tab, XML and CSV extractors over the asset files, pairs each string they report with
 * the translation that a language already has, and writes the rows as CSV. The two sides meet only
 * through RowKey, so both have to build its number with Pack::makeEnKey().
 */
#include "pack/Strings.h"

#include <set>

#include "app/StringUtil.h"
#include "app/Xml.h"
#include "data/formats/CsvTable.h"
#include "data/formats/TabParser.h"
#include "data/loc/Extractors.h"
#include "data/loc/Pack.h"
#include "pack/Packer.h"

namespace kestrova::pack {
namespace {

/// What a row is filed under: its context and the key of its English text.
using RowKey = std::pair<std::string, std::int32_t>;

std::map<RowKey, std::string> readTranslations(const FileMap& language) {
    std::map<RowKey, std::string> translations;
    const auto file = language.find(std::string(kLocTable));
    if (file == language.end()) return translations;

    const CsvTable table(file->second);
    for (const auto& cells : table.rows()) {
        // Rows with fewer than three cells are passed over, and of two rows with the same key the
        // later one wins.
        if (cells.size() >= 3) translations[{cells[0], Pack::makeEnKey(cells[1])}] = cells[2];
    }
    return translations;
}

const std::string* findAsset(const FileMap& assets, std::string_view filename) {
    // Cuts the first folder off, since the map's keys lack it: "assets/data/A.xml" is looked up as
    // "data/A.xml". Without a slash, npos + 1 wraps to 0 and the name stays whole.
    const auto found = assets.find(std::string(filename.substr(filename.find('/') + 1)));
    return found == assets.end() ? nullptr : &found->second;
}

void runExtractors(const FileMap& assets, const ExtractedFunc& extracted) {
    for (const TabExtractor& extractor : Extractors::tab()) {
        // An extractor whose file is not among the assets is skipped without an error.
        if (const std::string* text = findAsset(assets, extractor.filename)) {
            TabParser parser(*text);
            extractor.run(parser.root, extracted);
        }
    }
    for (const XmlExtractor& extractor : Extractors::xml()) {
        if (const std::string* text = findAsset(assets, extractor.filename)) {
            Xml root = Xml::parseRoot(*text, extractor.filename);
            extractor.run(root, extracted);
        }
    }
    for (const CsvExtractor& extractor : Extractors::csv()) {
        if (const std::string* text = findAsset(assets, extractor.filename)) {
            CsvTable table(*text);
            extractor.run(table, extracted);
        }
    }
}

std::string toCell(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == text.npos) return text;
    // Quotes inside a quoted cell are doubled: a"b becomes "a""b".
    return '"' + StringUtil::replace(text, "\"", "\"\"") + '"';
}

}  // namespace

std::vector<Translatable> listStrings(const FileMap& assets, const FileMap& language) {
    auto translations = readTranslations(language);
    std::set<RowKey> listed;
    std::vector<Translatable> rows;
    runExtractors(assets, [&](const std::string& context, TextEntry& entry) {
        const std::string english = entry.text();
        const RowKey key(context, Pack::makeEnKey(english));
        // The first of several strings with one key keeps its place. A key without a translation
        // yields an empty string here.
        if (!english.empty() && listed.insert(key).second) rows.push_back({context, english, translations[key]});
    });
    return rows;
}

std::string toCsv(const std::vector<Translatable>& rows) {
    std::string csv(kLocTableHeader);
    for (const Translatable& row : rows) {
        csv += toCell(row.context) + ',' + toCell(row.english) + ',' + toCell(row.translation) + '\n';
    }
    return csv;
}

}  // namespace kestrova::pack
