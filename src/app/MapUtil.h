#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/Maps.h"
#include "app/Xml.h"

/// Typed access to a StringMap, and the two forms in which such maps are stored. A fallback serves only when the key
/// is absent, not when its value is unreadable. MapFields.h moves whole records in and out of a map.
namespace kestrova::MapUtil {

/// Only the exact text "true" is true.
bool getBool(const StringMap& map, std::string_view key, bool fallback = false);
int getInt(const StringMap& map, std::string_view key, int fallback = 0);
double getFloat(const StringMap& map, std::string_view key, double fallback = 0);
std::string getString(const StringMap& map, std::string_view key, std::string_view fallback = {});
/// An absent or empty value gives no elements.
std::vector<std::string> getStringArray(const StringMap& map, std::string_view key, std::string_view separator = ";");

StringMap& setBool(StringMap& map, std::string_view key, bool value);
StringMap& setInt(StringMap& map, std::string_view key, int value);
StringMap& setFloat(StringMap& map, std::string_view key, double value);
StringMap& setString(StringMap& map, std::string_view key, std::string value);
StringMap& setStringArray(StringMap& map, std::string_view key, std::span<const std::string> array,
                          std::string_view separator = ";");

/// `a` with every entry of `b` stored over it.
StringMap combine(StringMap a, const StringMap& b);
std::string getSerializeKey(std::string_view prefix, bool properCase, std::string_view fieldName);

/// An element of that name with an `<entry key val/>` for each key.
Xml toXml(const StringMap& map, std::string name);
/// Throws for a text node, and for an entry that lacks an attribute.
StringMap fromXml(const Xml& node);

/// "key=value" pairs. Neither keys nor values may hold the separator.
std::string toSimpleString(const StringMap& map, std::string_view separator);
/// Skips parts without "=".
StringMap fromSimpleString(std::string_view text, std::string_view separator);

}  // namespace kestrova::MapUtil
