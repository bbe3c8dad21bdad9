#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace kestrova {

class CsvTable;
class TabParser;
class TextEntry;
class Xml;

/// A language pack: a zip of files that replace whole assets, and a table that translates single strings inside the
/// data files.
class Pack {
public:
    /// Nothing, and a line of trace, when the archive is not a usable pack.
    static std::optional<Pack> load(std::span<const std::uint8_t> zipBytes);

    /// Like `load`, but throws the reason.
    explicit Pack(std::span<const std::uint8_t> zipBytes);

    /// The bytes of every replacement, by asset path.
    const std::map<std::string, std::string>& files() const { return files_; }
    int curLocVersion() const { return curLocVersion_; }

    /// Translate a parsed data file in place. A string without a translation stays English.
    void localizeCsv(CsvTable& table, std::string_view filename) const;
    void localizeXml(Xml& document, std::string_view filename) const;
    void localizeTab(TabParser& parser, std::string_view filename) const;
    void localize(std::string_view context, TextEntry& entry) const;

    /// The translation from the first context that has one, else the text itself.
    std::string localizeFromAnyContext(std::string_view text) const;

    /// What an English text is filed under. Only its letters, digits and "@" count, so that mending the punctuation
    /// or the line breaks of a text does not lose its translations.
    static std::int32_t makeEnKey(std::string_view text);

private:
    void readStrings(std::string_view csvText);

    std::map<std::string, std::string> files_;
    std::map<std::string, std::unordered_map<std::int32_t, std::string>, std::less<>> strings_;
    int curLocVersion_ = 0;
};

}  // namespace kestrova
