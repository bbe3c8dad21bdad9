#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/Maps.h"
#include "data/facts/Fact.h"

namespace kestrova {

class Xml;

/// Facts by path, in the order in which they were first stored. It holds a traveller's papers, and is also the
/// key-value store of the day, the story and the family. A copy is independent of its original.
///
/// A getter returns its default only for an absent fact, never for one that is empty or holds no number.
class FactSet {
public:
    /// Null when absent. The pointer stays good while further facts are stored.
    const FactValue* getValue(std::string_view path) const;
    bool has(std::string_view path) const { return getValue(path) != nullptr; }

    std::string getValueText(std::string_view path, std::string_view def = {}) const;
    /// The text without a copy, empty when absent; good until that fact is set again.
    std::string_view viewValueText(std::string_view path) const;
    std::string getValueLocalizedText(std::string_view path, std::string_view def = {}) const;
    /// 0 when the text holds no integer.
    int getValueInt(std::string_view path, int def = 0) const;
    /// NaN when the text holds no number.
    double getValueFloat(std::string_view path, double def = 0) const;
    /// An empty text is the empty list; an empty item between two separators stays an item.
    std::vector<std::string> getValueStringArray(std::string_view path, std::string_view separator = ";") const;

    void set(std::string_view path, FactValue value);
    void add(Fact fact) { set(fact.path, std::move(fact.value)); }
    void setValueText(std::string_view path, std::string_view value);
    void setValueInt(std::string_view path, int value);
    void setValueFloat(std::string_view path, double value);
    void setValueStringArray(std::string_view path, std::span<const std::string> items,
                             std::string_view separator = ";");
    /// An absent fact, or one that holds no integer, counts as 0.
    void incInt(std::string_view path, int delta = 1);

    /// All facts of `a`, followed by those of `b` whose paths `a` lacks.
    static FactSet combine(FactSet a, const FactSet& b);

    /// The saved form, `<facts><f p="path" v="text"/></facts>`. Only texts are kept.
    Xml toXmlDoc() const;
    /// Takes a document or an element with a child `facts`; throws when that or an attribute is missing.
    static FactSet fromXmlDoc(const Xml& xml);
    /// The MD5 digest of the saved form.
    std::string getHash() const;

    /// Walk it as `for (const auto& [path, value] : facts)`.
    auto begin() const { return facts_.begin(); }
    auto end() const { return facts_.end(); }
    std::size_t size() const { return facts_.size(); }
    bool empty() const { return facts_.empty(); }

private:
    OrderedMap<FactValue> facts_;
};

}  // namespace kestrova
