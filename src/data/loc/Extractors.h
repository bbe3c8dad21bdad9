#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kestrova {

class CsvTable;
class Xml;
struct Node;

/// One translatable string where it lies in a parsed data file. It is valid only during the call that hands it out.
class TextEntry {
public:
    virtual ~TextEntry() = default;
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
};

/// Receives each string with the context that its translation is filed under.
using ExtractedFunc = std::function<void(const std::string& context, TextEntry& entry)>;

/// Finds the strings of a tab-indented file. The context is the prefix and the first token of the top-level line.
struct TabExtractor {
    /// The tokens of a line that make up its text.
    struct Match {
        std::size_t begin = 0;
        std::size_t end = 0;
        /// The text stays one token however many blanks its translation holds.
        bool quoted = false;
    };

    std::string_view filename;
    std::string_view contextPrefix;
    std::optional<Match> (*matchFunc)(const Node& node) = nullptr;

    void run(Node& root, const ExtractedFunc& extractedFunc) const;
};

/// Finds the strings in the attributes of an XML file. The context is the prefix and the target element's id.
struct XmlExtractor {
    std::string_view filename;
    std::string_view contextPrefix;
    /// Element names, joined by "/", from the root to the targets; empty for the root itself.
    std::string_view rootPath;
    /// Element names from a target downwards, and last an attribute's name.
    std::string_view attrPath;
    /// Null accepts every text.
    bool (*filterFunc)(std::string_view text) = nullptr;

    void run(Xml& document, const ExtractedFunc& extractedFunc) const;
};

/// Finds the bulletin pages of a day table. The context is the prefix, the day, and "A" or "B" for the page.
struct CsvExtractor {
    std::string_view filename;
    std::string_view contextPrefix;
    bool twoPages = false;

    void run(CsvTable& table, const ExtractedFunc& extractedFunc) const;
};

/// Which strings of which data files are translated. The game and the tool that lists them for translators share it.
namespace Extractors {

std::span<const TabExtractor> tab();
std::span<const XmlExtractor> xml();
std::span<const CsvExtractor> csv();

}  // namespace Extractors

}  // namespace kestrova
