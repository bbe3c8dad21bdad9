/*
 * Turns a Value tree into compact text and back. Each value starts with a one-character code;
 * containers then hold their contents up to a closing mark or for a stated count. Writer and
 * Reader both recurse over the tree and number texts in the order they first appear, so that a
 * repeat shrinks to a number; any change to the order of writing must therefore be matched in
 * reading. Reader also numbers objects, for references that Writer itself does not produce.
 * Malformed text and excessive depth surface as a Failure, which abandons the whole pass.
 */
#include "app/ObjectText.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include <fmt/format.h>

#include "app/ArrayUtil.h"
#include "app/Failure.h"
#include "app/Maps.h"
#include "app/Num.h"
#include "app/StringUtil.h"

namespace kestrova::ObjectText {
namespace {

using Kind = Value::Kind;

// A digit's position here is its value. The last two differ from the usual "+" and "/", and no "="
// padding is written, so an ordinary Base64 codec does not fit.
constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789%:";

/// Regroups a stream of `fromBits`-wide digits into `toBits`-wide ones. Spare bits are padded out, or else dropped.
std::string regroupBits(std::string_view digits, int fromBits, int toBits, bool pad) {
    const uint32_t mask = (1u << toBits) - 1;
    std::string result;
    uint32_t buffer = 0;
    int held = 0;
    // Unsigned, so that a byte of 0x80 or more does not spread its sign bit over the buffer.
    for (unsigned char digit : digits) {
        // Old bits may run off the top, as fewer than `toBits` of them are still unread.
        buffer = buffer << fromBits | digit;
        for (held += fromBits; held >= toBits; held -= toBits) {
            result += static_cast<char>(buffer >> (held - toBits) & mask);
        }
    }
    // Byte 0x41 gives the 6-bit digit 16 and leaves the bits 01, padded to 010000, another 16.
    // Reading those two digits back gives 0x41 and four spare bits, which are dropped.
    if (pad && held > 0) result += static_cast<char>(buffer << (toBits - held) & mask);
    return result;
}

std::string toBase64(std::string_view bytes) {
    std::string text = regroupBits(bytes, 8, 6, true);
    for (char& digit : text) digit = kBase64[digit];
    return text;
}

std::string fromBase64(std::string text) {
    for (char& digit : text) {
        const size_t index = kBase64.find(digit);
        if (index == std::string_view::npos) throw Failure("Invalid bytes");
        digit = static_cast<char>(index);
    }
    return regroupBits(text, 6, 8, false);
}

// Also demands the int range: 3e9 saturates in `toInt` and so differs, and NaN gives 0, which it
// does not equal.
bool isInt(double number) {
    return Num::toInt(number) == number;
}

// One Writer makes one text, as its text numbers start from 0. `run` moves the buffer out and so
// can be called only on an rvalue.
class Writer {
public:
    std::string run(const Value& value) && {
        write(value);
        return std::move(out_);
    }

private:
    void write(const Value& value) {
        // Bounds the recursion, and with it the use of the stack. A throw leaves the count raised,
        // which does no harm because the writer is then discarded.
        if (++depth_ > kMaxDepth) throw Failure("Cannot serialize a value nested this deeply");
        switch (value.kind) {
            case Kind::Null: out_ += 'n'; break;
            case Kind::Bool: out_ += value.asBool() ? 't' : 'f'; break;
            case Kind::Number: writeNumber(value.number); break;
            case Kind::Text: writeText(value.text); break;
            case Kind::Array: writeArray(value.items); break;
            case Kind::List: writeList(value.items); break;
            case Kind::Record: put('o').writePairs(value).put('g'); break;
            case Kind::Instance: put('c').writeText(value.text).writePairs(value).put('g'); break;
            case Kind::Enum: writeEnum(value); break;
            case Kind::StringMap: put('b').writePairs(value).put('h'); break;
            case Kind::IntMap: writeIntMap(value); break;
            case Kind::ObjectMap: put('M').writePairs(value).put('h'); break;
            case Kind::Date: out_ += 'v' + Num::toString(value.number); break;
            // The count is of Base64 digits, not of bytes, and the result does not join the text
            // table.
            case Kind::Bytes: writeCounted('s', toBase64(value.text)); break;
            case Kind::ClassType: put('A').writeText(value.text); break;
            case Kind::EnumType: put('B').writeText(value.text); break;
        }
        --depth_;
    }

    Writer& put(char code) {
        out_ += code;
        return *this;
    }

    // NaN and the infinities come first because the digit codes cannot carry them. An int has at
    // most ten digits, too few for `toString` to use an exponent, so `readDigits` can take it
    // whole; 3e9 goes out under 'd'.
    void writeNumber(double number) {
        if (std::isnan(number)) {
            put('k');
        } else if (std::isinf(number)) {
            put(number < 0 ? 'm' : 'p');
        } else if (number == 0) {
            put('z');
        } else {
            out_ += (isInt(number) ? 'i' : 'd') + Num::toString(number);
        }
    }

    void writeCounted(char code, std::string_view text) { out_ += fmt::format("{}{}:{}", code, text.size(), text); }

    // A new text is numbered by the table's size before it goes in, so the first is 0. The array
    // "ab", "cd", "ab" becomes "ay2:aby2:cdR0h". Class names, enum names and text keys share this
    // table with ordinary texts. The count written is that of the encoded text, not the original.
    Writer& writeText(const std::string& text) {
        const auto [entry, isNew] = texts_.try_emplace(text, texts_.size());
        if (isNew) {
            writeCounted('y', StringUtil::urlEncode(text));
        } else {
            out_ += fmt::format("R{}", entry->second);
        }
        return *this;
    }

    void writeArray(const std::vector<Value>& items) {
        put('a');
        for (size_t i = 0; i < items.size();) {
            // A lone null goes out as 'n', and only a longer run is counted: [null, null, null, 5]
            // becomes "au3i5h".
            size_t nulls = 0;
            while (i + nulls < items.size() && items[i + nulls].isNull()) ++nulls;
            if (nulls >= 2) {
                out_ += fmt::format("u{}", nulls);
                i += nulls;
            } else {
                write(items[i++]);
            }
        }
        put('h');
    }

    void writeList(const std::vector<Value>& items) {
        put('l');
        for (const Value& item : items) write(item);
        put('h');
    }

    // Relies on `keys` and `items` running in parallel. The closing mark is left to the caller, as
    // it differs between objects and maps.
    Writer& writePairs(const Value& value) {
        for (size_t i = 0; i < value.items.size(); ++i) {
            write(value.keys.at(i));
            write(value.items[i]);
        }
        return *this;
    }

    // Keys are bare digits behind a colon, which also tells the reader that another pair follows:
    // {5: 7} becomes "q:5i7h".
    void writeIntMap(const Value& value) {
        put('q');
        for (size_t i = 0; i < value.items.size(); ++i) {
            out_ += fmt::format(":{}", value.keys.at(i).asInt());
            write(value.items[i]);
        }
        put('h');
    }

    // `keys[0]` holds the case, by name or by index. There is no closing mark, so the number of
    // parameters is stated even when it is 0: case 1 of "Side" becomes "jy4:Side:1:0".
    void writeEnum(const Value& value) {
        const Value& which = value.keys.at(0);
        if (which.kind == Kind::Text) {
            put('w').writeText(value.text).writeText(which.text);
        } else {
            put('j').writeText(value.text);
            out_ += fmt::format(":{}", which.asInt());
        }
        out_ += fmt::format(":{}", value.items.size());
        for (const Value& item : value.items) write(item);
    }

    std::string out_;
    NameMap<size_t> texts_;
    int depth_ = 0;
};

// Reads by recursive descent, with `pos_` at the next character to read. The viewed text must
// outlive the reader, while the values made from it own their texts.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    Value read() {
        if (++depth_ > kMaxDepth) throw Failure("Object text is nested too deeply");
        // Counts every value read, those replayed through a reference included.
        spend(1, 0);
        Value value = readByCode();
        --depth_;
        return value;
    }

private:
    /// Marks an object whose own text has not ended yet, and which therefore cannot be referred to.
    static constexpr size_t kUnfinished = std::string_view::npos;

    Value readByCode() {
        // A reference reads an object again from its code onwards, so the position before the code
        // is kept.
        const size_t start = pos_;
        const char code = peek();
        ++pos_;
        switch (code) {
            case 'n': return {};
            case 't': return Value::ofBool(true);
            case 'f': return Value::ofBool(false);
            case 'z': return Value::ofNumber(0);
            case 'k': return Value::ofNumber(NAN);
            case 'm': return Value::ofNumber(-INFINITY);
            case 'p': return Value::ofNumber(INFINITY);
            case 'i': return Value::ofNumber(readDigits());
            case 'd': return Value::ofNumber(readFloat());
            case 'y': return readNewText();
            case 'R': return readTextReference();
            case 'r': return readObjectReference();
            case 'A': return {Kind::ClassType, 0, read().asText()};
            case 'B': return {Kind::EnumType, 0, read().asText()};
            case 'C': throw Failure("Class not found " + read().asText());
            // `text` is taken without a check of the kind, so that a stored error of another kind
            // still ends in this message.
            case 'x': throw Failure("Stored error: " + read().text);
            case 'w':
            case 'j': {
                // Unlike the other objects, an enumeration value is numbered after its contents.
                Value value = readEnum(code == 'j');
                if (!replaying_) objectStarts_.push_back(start);
                return value;
            }
            // The end of the text lands here too, as code '\0', and is refused in `readObject`.
            default: return readNumberedObject(code, start);
        }
    }

    Value readNumberedObject(char code, size_t start) {
        // Numbers were given out on the first reading; a second set would shift the ones that
        // later references count on.
        if (replaying_) return readObject(code, start);
        // The number is taken before the contents are read, so a container comes before what it
        // holds. In "aahr1h" the outer array is 0 and the inner one 1, and the result holds two
        // empty arrays; "ar0h" fails, as array 0 is unfinished. An index is kept because nested
        // objects grow the vector and may move its elements.
        const size_t index = objectStarts_.size();
        objectStarts_.push_back(kUnfinished);
        Value value = readObject(code, start);
        objectStarts_[index] = start;
        return value;
    }

    Value readObject(char code, size_t start) {
        switch (code) {
            case 'a': return readSequence(Kind::Array);
            case 'l': return readSequence(Kind::List);
            case 'o': return readFields({Kind::Record});
            case 'c': return readFields({Kind::Instance, 0, read().asText()});
            case 'b': return readMap(Kind::StringMap);
            case 'M': return readMap(Kind::ObjectMap);
            case 'q': return readIntMap();
            case 'v': return {Kind::Date, readFloat()};
            case 's': return {Kind::Bytes, 0, fromBase64(std::string(readCounted("Invalid bytes length")))};
            default: throw Failure(fmt::format("Invalid char {} at position {}", text_.substr(start, 1), start));
        }
    }

    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

    bool take(char expected) {
        if (peek() != expected) return false;
        ++pos_;
        return true;
    }

    /// References and runs of nulls let a short text stand for a huge tree, so what is built is counted.
    void spend(size_t values, size_t bytes) {
        valueCount_ += values;
        byteCount_ += bytes;
        if (valueCount_ > kMaxValues || byteCount_ > kMaxTextBytes) throw Failure("Object text is too large");
    }

    // No digits give 0, as in a bare "i". The scan stops at an "x", so `tryParseInt` never gets to
    // its hexadecimal form here. Digits that do not fit an int throw.
    int readDigits() {
        const size_t start = pos_;
        take('-');
        const size_t firstDigit = pos_;
        while (peek() >= '0' && peek() <= '9') ++pos_;
        if (pos_ == firstDigit) return 0;
        if (const auto number = Num::tryParseInt(text_.substr(start, pos_ - start))) return *number;
        throw Failure(fmt::format("Invalid integer at position {}", start));
    }

    double readFloat() {
        const std::string_view rest = text_.substr(pos_);
        // No value code or closing mark is among these characters, so the number ends where the
        // next value begins. The whole run is consumed, even where `parseFloat` stops sooner.
        const std::string_view digits = rest.substr(0, rest.find_first_not_of("+,-./0123456789eE"));
        pos_ += digits.size();
        return Num::parseFloat(digits);
    }

    std::string_view readCounted(const char* error) {
        const int length = readDigits();
        // The colon must be stepped over first, so that the last test measures only what follows
        // it.
        if (!take(':') || length < 0 || std::cmp_greater(length, text_.size() - pos_)) throw Failure(error);
        spend(0, length);
        pos_ += length;
        return text_.substr(pos_ - length, length);
    }

    Value readNewText() {
        std::string text = StringUtil::urlDecode(readCounted("Invalid string length"));
        // The table gets its own copy, as the text itself is moved into the result below. A replay
        // adds nothing, for its texts were numbered the first time.
        if (!replaying_) texts_.push_back(text);
        return {Kind::Text, 0, std::move(text)};
    }

    Value readTextReference() {
        const int index = readDigits();
        if (index < 0 || std::cmp_greater_equal(index, texts_.size())) throw Failure("Invalid string reference");
        spend(0, texts_[index].size());
        return Value::ofText(texts_[index]);
    }

    /// Values are trees, so a reference gives a copy: the object's text is simply read again.
    Value readObjectReference() {
        const int index = readDigits();
        // Refusing an unfinished object stops a container from holding itself, which would replay
        // it down to the depth limit.
        if (index < 0 || std::cmp_greater_equal(index, objectStarts_.size()) || objectStarts_[index] == kUnfinished) {
            throw Failure("Invalid reference");
        }
        const size_t resumeAt = std::exchange(pos_, objectStarts_[index]);
        // The old flag is kept because a replayed object may hold references of its own. Setting
        // it to false after an inner one would restart numbering in the middle of the outer
        // replay.
        const bool wasReplaying = std::exchange(replaying_, true);
        Value value = read();
        // Must come before `pos_` is restored, while it still marks the end of the replayed text.
        spend(0, pos_ - objectStarts_[index]);
        replaying_ = wasReplaying;
        pos_ = resumeAt;
        return value;
    }

    Value readSequence(Kind kind) {
        Value value{kind};
        // At the end of the text `take` fails and `read` throws, so a missing 'h' cannot keep the
        // loop going.
        while (!take('h')) {
            if (kind == Kind::Array && take('u')) {
                const int nulls = readDigits();
                if (nulls < 0) throw Failure("Invalid null count");
                // Charged before the resize, so that a huge count fails without allocating.
                spend(nulls, 0);
                value.items.resize(value.items.size() + nulls);
            } else {
                value.items.push_back(read());
            }
        }
        return value;
    }

    Value readFields(Value record) {
        while (!take('g')) {
            if (pos_ >= text_.size()) throw Failure("Invalid object");
            readPair(record, true);
        }
        return record;
    }

    // Only a StringMap insists on text keys; those of an ObjectMap may be of any kind.
    Value readMap(Kind kind) {
        Value map{kind};
        while (!take('h')) readPair(map, kind == Kind::StringMap);
        return map;
    }

    void readPair(Value& owner, bool needsTextKey) {
        // Key before item: both may add to the tables, so the order must match that of
        // `writePairs`.
        owner.keys.push_back(read());
        if (needsTextKey && owner.keys.back().kind != Kind::Text) throw Failure("Invalid object key");
        owner.items.push_back(read());
    }

    Value readIntMap() {
        Value map{Kind::IntMap};
        while (take(':')) {
            map.keys.push_back(Value::ofNumber(readDigits()));
            map.items.push_back(read());
        }
        if (!take('h')) throw Failure("Invalid IntMap format");
        return map;
    }

    Value readEnum(bool byIndex) {
        Value value{Kind::Enum, 0, read().asText()};
        value.keys.push_back(byIndex ? Value::ofNumber(readEnumNumber()) : read().expect(Kind::Text));
        // A count of 0 or less reads no parameters. There is no closing mark to check the count
        // against.
        for (int left = readEnumNumber(); left > 0; --left) value.items.push_back(read());
        return value;
    }

    int readEnumNumber() {
        if (!take(':')) throw Failure("Invalid enum format");
        return readDigits();
    }

    std::string_view text_;
    size_t pos_ = 0;
    std::vector<std::string> texts_;
    // Indexed by object number. Holds the position of each object's code, or `kUnfinished`.
    std::vector<size_t> objectStarts_;
    bool replaying_ = false;
    int depth_ = 0;
    // Running totals for the whole text, never lowered, unlike `depth_`.
    size_t valueCount_ = 0;
    size_t byteCount_ = 0;
};

}  // namespace

Value Value::ofEnum(std::string_view enumName, std::string_view caseName, std::vector<Value> params) {
    return {Kind::Enum, 0, std::string(enumName), {ofText(caseName)}, std::move(params)};
}

// Appends without looking for an equal key, so duplicates stay and the order of the calls is kept.
Value& Value::add(std::string_view key, Value item) {
    keys.push_back(ofText(key));
    items.push_back(std::move(item));
    return *this;
}

const Value& Value::expect(Kind expected) const {
    if (kind != expected) throw Failure("Wrong object type.");
    return *this;
}

// 2.5, NaN and 3e9 throw here, rather than being truncated or saturated by `toInt`.
int Value::asInt() const {
    if (!isInt(asDouble())) throw Failure("Not an integer: " + Num::toString(number));
    return Num::toInt(number);
}

// Either form of the case gives its position in `cases`: with LEFT and RIGHT, both "RIGHT" and 1
// give 1, while 2 throws. Parameters are left for the caller to check.
int Value::enumCase(std::string_view enumName, const std::vector<std::string_view>& cases) const {
    if (expect(Kind::Enum).text != enumName) throw Failure("Enum not found " + text);
    const Value& which = keys.at(0);
    if (which.kind == Kind::Text) {
        const int index = ArrayUtil::indexOf(cases, which.text);
        if (index < 0) throw Failure(fmt::format("Unknown enum case {}.{}", text, which.text));
        return index;
    }
    const int index = which.asInt();
    if (index < 0 || std::cmp_greater_equal(index, cases.size())) {
        throw Failure(fmt::format("Unknown enum index {}@{}", text, index));
    }
    return index;
}

std::string print(const Value& value) {
    return Writer().run(value);
}

// Reads one value from the start; text after it is not looked at.
Value parse(std::string_view text) {
    return Reader(text).read();
}

}  // namespace kestrova::ObjectText
