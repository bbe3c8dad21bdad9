#pragma once

#include <algorithm>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "app/Failure.h"
#include "app/ObjectText.h"

namespace kestrova::ObjectText {

/// Specialise this to store a record. One field list, in declaration order, serves both reading and writing:
///
///     template <>
///     struct ObjectText::Record<Citation> {
///         static constexpr std::string_view name = "data.Citation";  // Empty for an anonymous record.
///         static void fields(auto& record, auto&& field) {
///             field("type", record.type);
///             field("message", record.message);
///         }
///     };
template <class T>
struct Record;

/// Specialise this to store an enumeration whose cases count up from 0 and have no parameters:
///
///     template <>
///     struct ObjectText::Enum<Side> {
///         static constexpr std::string_view name = "data.Side";
///         static constexpr std::string_view cases[] = {"LEFT", "RIGHT"};
///     };
template <class T>
struct Enum;

/// Turns a T into a Value and back. Ready-made for bool, int, double, std::string, std::optional, std::shared_ptr,
/// std::vector (an array), std::list (a linked list), maps with text keys, Records and Enums. Specialise it for
/// anything else, such as an enumeration with parameters.
template <class T>
struct Codec;

template <class T>
Value toValue(const T& object) {
    return Codec<T>::toValue(object);
}

/// Throws when the value does not have the shape of a T.
template <class T>
T fromValue(const Value& value) {
    return Codec<T>::fromValue(value);
}

/// None when the object cannot be written.
template <class T>
std::optional<std::string> write(const T& object) {
    try {
        return print(toValue(object));
    } catch (const Failure&) {
        return std::nullopt;
    }
}

/// Throws on malformed text, and on a class, case or field that a T does not have. Absent fields are zero.
template <class T>
T read(std::string_view text) {
    return fromValue<T>(parse(text));
}

template <>
struct Codec<Value> {
    static Value toValue(const Value& value) { return value; }
    static Value fromValue(const Value& value) { return value; }
};

template <>
struct Codec<bool> {
    static Value toValue(bool flag) { return Value::ofBool(flag); }
    static bool fromValue(const Value& value) { return value.asBool(); }
};

template <>
struct Codec<int> {
    static Value toValue(int number) { return Value::ofNumber(number); }
    static int fromValue(const Value& value) { return value.asInt(); }
};

template <>
struct Codec<double> {
    static Value toValue(double number) { return Value::ofNumber(number); }
    static double fromValue(const Value& value) { return value.asDouble(); }
};

template <>
struct Codec<std::string> {
    static Value toValue(const std::string& text) { return Value::ofText(text); }
    static std::string fromValue(const Value& value) { return value.isNull() ? std::string() : value.asText(); }
};

template <class T>
struct Codec<std::optional<T>> {
    static Value toValue(const std::optional<T>& object) { return object ? Codec<T>::toValue(*object) : Value(); }
    static std::optional<T> fromValue(const Value& value) {
        if (value.isNull()) return std::nullopt;
        return Codec<T>::fromValue(value);
    }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
    using Target = std::remove_const_t<T>;

    static Value toValue(const std::shared_ptr<T>& object) {
        return object ? Codec<Target>::toValue(*object) : Value();
    }
    static std::shared_ptr<T> fromValue(const Value& value) {
        return value.isNull() ? nullptr : std::make_shared<Target>(Codec<Target>::fromValue(value));
    }
};

template <class Sequence, Value::Kind kind>
struct SequenceCodec {
    using Item = typename Sequence::value_type;

    static Value toValue(const Sequence& sequence) {
        Value value{kind};
        for (const Item& item : sequence) value.items.push_back(Codec<Item>::toValue(item));
        return value;
    }
    static Sequence fromValue(const Value& value) {
        Sequence sequence;
        if (value.isNull()) return sequence;
        for (const Value& item : value.expect(kind).items) sequence.push_back(Codec<Item>::fromValue(item));
        return sequence;
    }
};

template <class T>
struct Codec<std::vector<T>> : SequenceCodec<std::vector<T>, Value::Kind::Array> {};

template <class T>
struct Codec<std::list<T>> : SequenceCodec<std::list<T>, Value::Kind::List> {};

template <class Map>
requires std::is_same_v<typename Map::key_type, std::string>
struct Codec<Map> {
    using Item = typename Map::mapped_type;

    static Value toValue(const Map& map) {
        Value value{Value::Kind::StringMap};
        for (const auto& [key, item] : map) value.add(key, Codec<Item>::toValue(item));
        return value;
    }
    static Map fromValue(const Value& value) {
        Map map;
        if (value.isNull()) return map;
        value.expect(Value::Kind::StringMap);
        for (size_t i = 0; i < value.items.size(); ++i) {
            map.insert_or_assign(value.keys[i].asText(), Codec<Item>::fromValue(value.items[i]));
        }
        return map;
    }
};

template <class T>
requires requires {
    Enum<T>::name;
}
struct Codec<T> {
    static Value toValue(T item) { return Value::ofEnum(Enum<T>::name, Enum<T>::cases[static_cast<size_t>(item)]); }
    static T fromValue(const Value& value) {
        const int index = value.enumCase(Enum<T>::name, {std::begin(Enum<T>::cases), std::end(Enum<T>::cases)});
        if (!value.items.empty()) throw Failure("Invalid enum format");
        return static_cast<T>(index);
    }
};

template <class T>
requires requires {
    Record<T>::name;
}
struct Codec<T> {
    static constexpr std::string_view kName = Record<T>::name;
    static constexpr Value::Kind kKind = kName.empty() ? Value::Kind::Record : Value::Kind::Instance;

    static Value toValue(const T& record) {
        Value value{kKind, 0, std::string(kName)};
        Record<T>::fields(
            record, [&](std::string_view name, const auto& field) { value.add(name, ObjectText::toValue(field)); });
        if (kKind == Value::Kind::Instance) {
            std::ranges::reverse(value.keys);
            std::ranges::reverse(value.items);
        }
        return value;
    }

    static T fromValue(const Value& value) {
        if (value.expect(kKind).text != kName) throw Failure("Class not found " + value.text);
        T record{};
        // A default member value must not pass for one that was stored: a missing version, above all.
        Record<T>::fields(record, []<class Field>(std::string_view, Field& field) { field = Field(); });
        for (size_t i = 0; i < value.items.size(); ++i) setField(record, value.keys[i].asText(), value.items[i]);
        return record;
    }

private:
    static void setField(T& record, const std::string& key, const Value& item) {
        bool found = false;
        Record<T>::fields(record, [&]<class Field>(std::string_view name, Field& field) {
            if (name != key) return;
            field = Codec<Field>::fromValue(item);
            found = true;
        });
        if (!found) throw Failure("Field not found " + key);
    }
};

}  // namespace kestrova::ObjectText
