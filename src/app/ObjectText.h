#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A one-line text form for trees of values, used by the archive's index and the interrupted-day snapshot.
/// This header has the untyped tree; ObjectCodec.h maps records to and from it.
namespace kestrova::ObjectText {

/// One stored value. Which members count depends on its kind.
struct Value {
    enum class Kind {
        Null,
        Bool,       ///< `number` is 0 or 1
        Number,     ///< `number`
        Text,       ///< `text`
        Array,      ///< `items`
        List,       ///< `items`
        Record,     ///< anonymous: field names in `keys`, their values in `items`
        Instance,   ///< as Record, with the class's full name in `text`
        Enum,       ///< full name in `text`, the case (a name or an index) as the only key, parameters in `items`
        StringMap,  ///< `keys` and `items`
        IntMap,     ///< `keys` and `items`
        ObjectMap,  ///< `keys` and `items`
        Date,       ///< milliseconds in `number`
        Bytes,      ///< `text`
        ClassType,  ///< full name in `text`
        EnumType,   ///< full name in `text`
    };

    Kind kind = Kind::Null;
    double number = 0;
    std::string text;
    std::vector<Value> keys;
    std::vector<Value> items;

    static Value ofBool(bool value) { return {Kind::Bool, value ? 1.0 : 0.0}; }
    static Value ofNumber(double value) { return {Kind::Number, value}; }
    static Value ofText(std::string_view value) { return {Kind::Text, 0, std::string(value)}; }
    static Value ofEnum(std::string_view enumName, std::string_view caseName, std::vector<Value> params = {});

    /// Appends a field, or an entry with a text key.
    Value& add(std::string_view key, Value item);

    bool isNull() const { return kind == Kind::Null; }
    /// These throw when the value is of another kind.
    const Value& expect(Kind expected) const;
    bool asBool() const { return expect(Kind::Bool).number != 0; }
    double asDouble() const { return expect(Kind::Number).number; }
    int asInt() const;
    const std::string& asText() const { return expect(Kind::Text).text; }
    /// Which of `cases` this is. Throws unless it is a value of the named enumeration.
    int enumCase(std::string_view enumName, const std::vector<std::string_view>& cases) const;

    bool operator==(const Value&) const = default;
};

/// Limits that keep a damaged or hostile text from exhausting the stack or the memory.
inline constexpr int kMaxDepth = 64;
inline constexpr size_t kMaxValues = 200'000;
inline constexpr size_t kMaxTextBytes = 16 << 20;

/// Throws when the tree is deeper than `kMaxDepth`.
std::string print(const Value& value);
/// Reads the first value and ignores what follows. Throws on malformed text.
Value parse(std::string_view text);

}  // namespace kestrova::ObjectText
