#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "app/ArrayUtil.h"
#include "app/MapUtil.h"
#include "app/ObjectCodec.h"
#include "app/TypeName.h"

/// Moves chosen fields of a record in and out of a StringMap, by way of its `ObjectText::Record` field list.
namespace kestrova::MapUtil {

using FieldNames = std::vector<std::string_view>;

namespace detail {

template <class T, class Visit>
void forFields(T& record, const FieldNames& names, Visit visit) {
    ObjectText::Record<std::remove_const_t<T>>::fields(record, [&](std::string_view name, auto& field) {
        if (ArrayUtil::contains(names, name)) visit(name, field);
    });
}

template <class Field>
void store(StringMap& map, const std::string& key, const Field& field) {
    if constexpr (std::is_same_v<Field, std::string>) {
        setString(map, key, field);
    } else if constexpr (std::is_same_v<Field, int> || std::is_same_v<Field, double>) {
        setFloat(map, key, field);
    } else if constexpr (std::is_same_v<Field, std::vector<std::string>>) {
        setStringArray(map, key, field);
    } else if constexpr (requires { field.has_value(); }) {
        if (field) store(map, key, *field);
    } else {
        throw Failure("Can't serialize field type: " + typeName(typeid(Field)));
    }
}

template <class Field>
void load(const StringMap& map, const std::string& key, Field& field) {
    if constexpr (std::is_same_v<Field, std::string>) {
        field = getString(map, key);
    } else if constexpr (std::is_same_v<Field, int>) {
        field = getInt(map, key);
    } else if constexpr (std::is_same_v<Field, double>) {
        field = getFloat(map, key);
    } else if constexpr (std::is_same_v<Field, std::vector<std::string>>) {
        field = getStringArray(map, key);
    } else if constexpr (requires { field.has_value(); }) {
        if (field) load(map, key, *field);
    } else {
        throw Failure("Can't unserialize field type: " + typeName(typeid(Field)));
    }
}

}  // namespace detail

/// Stores each named field as object text under prefix + name.
template <class T>
void encode(StringMap& map, const T& record, std::string_view prefix, const FieldNames& names) {
    detail::forFields(record, names, [&](std::string_view name, const auto& field) {
        map[getSerializeKey(prefix, false, name)] = ObjectText::print(ObjectText::toValue(field));
    });
}

/// Reads back what `encode` stored. A field without an entry keeps its value.
template <class T>
void decode(const StringMap& map, T& record, std::string_view prefix, const FieldNames& names) {
    detail::forFields(record, names, [&]<class Field>(std::string_view name, Field& field) {
        const auto entry = map.find(getSerializeKey(prefix, false, name));
        if (entry != map.end()) field = ObjectText::read<Field>(entry->second);
    });
}

/// Stores each named field that holds a value as plain text. Only texts, numbers and arrays of texts will do.
template <class T>
void serialize(StringMap& map, const T& record, std::string_view prefix, bool properCase, const FieldNames& names) {
    detail::forFields(record, names, [&](std::string_view name, const auto& field) {
        detail::store(map, getSerializeKey(prefix, properCase, name), field);
    });
}

/// Reads back what `serialize` stored, into the fields that hold a value now.
template <class T>
void unserialize(const StringMap& map, T& record, std::string_view prefix, bool properCase, const FieldNames& names) {
    detail::forFields(record, names, [&](std::string_view name, auto& field) {
        const std::string key = getSerializeKey(prefix, properCase, name);
        if (map.contains(key)) detail::load(map, key, field);
    });
}

}  // namespace kestrova::MapUtil
