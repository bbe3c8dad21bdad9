/*
 * Reads typed values out of a text-to-text map, stores them back, and converts whole maps to XML
 * or flat text. Each getter looks its key up once and turns to its fallback only if that lookup
 * finds nothing; the text is parsed again on every call. The typed setters all end in one function
 * that overwrites the old text, so the map keeps no trace of a value's type.
 */
#include "app/MapUtil.h"

#include <utility>

#include "app/Failure.h"
#include "app/Num.h"
#include "app/StringUtil.h"
#include "app/Trace.h"

namespace kestrova::MapUtil {
namespace {

// The pointer leads into the map, so it serves only until the entry is erased. Null means absent,
// which callers must tell apart from a stored empty text.
const std::string* find(const StringMap& map, std::string_view key) {
    const auto entry = map.find(key);
    return entry == map.end() ? nullptr : &entry->second;
}

}  // namespace

bool getBool(const StringMap& map, std::string_view key, bool fallback) {
    const std::string* value = find(map, key);
    return value ? *value == "true" : fallback;
}

// Number text is read from its start, so "12px" gives 12, and "px" gives 0 even when the fallback
// is 5.
int getInt(const StringMap& map, std::string_view key, int fallback) {
    const std::string* value = find(map, key);
    return value ? Num::parseInt(*value) : fallback;
}

double getFloat(const StringMap& map, std::string_view key, double fallback) {
    const std::string* value = find(map, key);
    return value ? Num::parseFloat(*value) : fallback;
}

std::string getString(const StringMap& map, std::string_view key, std::string_view fallback) {
    const std::string* value = find(map, key);
    return value ? *value : std::string(fallback);
}

std::vector<std::string> getStringArray(const StringMap& map, std::string_view key, std::string_view separator) {
    const std::string* value = find(map, key);
    return value && !value->empty() ? StringUtil::split(*value, separator) : std::vector<std::string>();
}

StringMap& setBool(StringMap& map, std::string_view key, bool value) {
    return setString(map, key, value ? "true" : "false");
}

StringMap& setInt(StringMap& map, std::string_view key, int value) {
    return setString(map, key, std::to_string(value));
}

// Keeps 15 significant digits, so a double that needs more comes back slightly changed.
StringMap& setFloat(StringMap& map, std::string_view key, double value) {
    return setString(map, key, Num::toString(value));
}

StringMap& setString(StringMap& map, std::string_view key, std::string value) {
    map.insert_or_assign(std::string(key), std::move(value));
    return map;
}

StringMap& setStringArray(StringMap& map, std::string_view key, std::span<const std::string> array,
                          std::string_view separator) {
    return setString(map, key, StringUtil::join(array, separator));
}

// Works on its own copy of `a`: {x=1, y=2} with {y=3} gives {x=1, y=3}.
StringMap combine(StringMap a, const StringMap& b) {
    for (const auto& [key, value] : b) a.insert_or_assign(key, value);
    return a;
}

// Prefix "item" and field "count" give "itemCount" in proper case, "itemcount" otherwise.
std::string getSerializeKey(std::string_view prefix, bool properCase, std::string_view fieldName) {
    const std::string first = StringUtil::substr(fieldName, 0, 1);
    return std::string(prefix) + (properCase ? StringUtil::toUpper(first) : first) + StringUtil::substr(fieldName, 1);
}

Xml toXml(const StringMap& map, std::string name) {
    Xml node = Xml::createElement(std::move(name));
    for (const auto& [key, value] : map) node.addElement("entry").set("key", key).set("val", value);
    return node;
}

StringMap fromXml(const Xml& node) {
    if (node.type() == Xml::Type::Text) throw Failure("Invalid nodeType Text");
    StringMap map;
    // Child elements of other names are passed over, and of two entries with the same key the
    // later wins.
    for (const Xml* entry : node.elementsNamed("entry")) {
        const std::string& key = entry->att("key");
        map.insert_or_assign(key, entry->att("val"));
    }
    return map;
}

std::string toSimpleString(const StringMap& map, std::string_view separator) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : map) pairs.push_back(key + "=" + value);
    return StringUtil::join(pairs, separator);
}

StringMap fromSimpleString(std::string_view text, std::string_view separator) {
    StringMap map;
    if (text.empty()) return map;
    for (const std::string& pair : StringUtil::split(text, separator)) {
        // Cuts at the first "=", so "a=b=c" gives key "a" with value "b=c". Values may hold "=",
        // keys must not.
        if (const size_t equals = pair.find('='); equals != std::string::npos) {
            map.insert_or_assign(pair.substr(0, equals), pair.substr(equals + 1));
        } else {
            Trace::info("MapUtil", "Invalid simplestring hash item: \"{}\"", text);
        }
    }
    return map;
}

}  // namespace kestrova::MapUtil
