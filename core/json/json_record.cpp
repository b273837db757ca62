/*
 * Parses JSON text into a tree and appends JSON to a string that the caller owns. `Parse` bounds
 * the nesting first, then lets the library read the text and recasts its exceptions as
 * `JsonError`. On the way out, `Writer` keeps one flag, `_first`, that tells whether the next
 * value needs a comma. Each value method and `Open` go through `BeforeValue` once for that, while
 * `Key` and `Close` set the flag for what follows.
 */
#include "core/json/json_record.h"

#include <array>
#include <charconv>
#include <cmath>

#include "base/text.h"

namespace pelmora::json {

namespace {

constexpr int MaxNesting = 64;

/// Looks at brackets alone, ahead of the parser, whose own hook for this halves its speed.
bool IsNestedTooDeeply(std::string_view text) {
    // Signed, because stray closing brackets take it below zero; such a text is left for the
    // parser to refuse.
    std::ptrdiff_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && depth <= MaxNesting; ++i) {
        switch (text[i]) {
            // Skips the escaped byte, so that the quote in \" does not end the string.
            case '\\': ++i; break;
            case '"': inString = !inString; break;
            case '[':
            case '{': depth += inString ? 0 : 1; break;
            case ']':
            case '}': depth -= inString ? 0 : 1; break;
        }
    }
    // 64 open brackets pass; the 65th ends the loop and gives true.
    return depth > MaxNesting;
}

}  // namespace

Input Parse(std::string_view text) {
    if (IsNestedTooDeeply(text)) throw JsonError("JSON trop imbriqué");
    // The parser's own messages quote the text, which may be huge or not UTF-8.
    try {
        return Input::parse(text);
    } catch (const Input::parse_error& error) {
        throw JsonError("JSON mal formé à l'octet " + std::to_string(error.byte));
    } catch (const Input::out_of_range&) {
        // Reached by a number beyond the range of a double, such as 1e999.
        throw JsonError("nombre trop grand");
    }
}

std::string Text(const Output& value) {
    constexpr int NoIndent = -1;
    return value.dump(NoIndent, ' ', /*ensure_ascii=*/false, Output::error_handler_t::replace);
}

void Writer::Null() {
    BeforeValue();
    _text += "null";
}

void Writer::Bool(bool value) {
    BeforeValue();
    _text += value ? "true" : "false";
}

void Writer::Integer(std::int64_t value) {
    BeforeValue();
    // The longest value, -9223372036854775808, takes 20 characters, so the conversion cannot run
    // out of room.
    std::array<char, 24> digits;
    _text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr);
}

void Writer::Number(double value) {
    // Must come before `BeforeValue`, which `Null` calls itself; a second call would add a stray
    // comma.
    if (!std::isfinite(value)) return Null();
    BeforeValue();
    // The very digits that `Text` writes: the shortest that read back as the same number, and ".0" after a
    // whole one.
    std::array<char, 64> digits;
    _text.append(digits.data(),
                 nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value));
}

void Writer::String(std::string_view text) {
    BeforeValue();
    if (!IsValidUtf8(text)) {
        _text += Text(Output(std::string(text)));  // rare enough to be left to the library
        return;
    }
    _text += '"';
    for (const char byte : text) {
        switch (byte) {
            case '"': _text += "\\\""; break;
            case '\\': _text += "\\\\"; break;
            case '\b': _text += "\\b"; break;
            case '\f': _text += "\\f"; break;
            case '\n': _text += "\\n"; break;
            case '\r': _text += "\\r"; break;
            case '\t': _text += "\\t"; break;
            default:
                // Where char is signed, the bytes of a multi-byte UTF-8 character are negative;
                // without the cast they would pass for control characters.
                if (static_cast<unsigned char>(byte) >= 0x20) {
                    _text += byte;
                } else {
                    constexpr std::string_view Hex = "0123456789abcdef";
                    _text += "\\u00";
                    _text += Hex[byte >> 4];
                    _text += Hex[byte & 0xF];
                }
        }
    }
    _text += '"';
}

void Writer::Key(std::string_view name) {
    String(name);
    _text += ':';
    // `String` has just cleared the flag; setting it again keeps a comma from going between the
    // colon and the value.
    _first = true;
}

void Writer::Open(char bracket) {
    BeforeValue();
    _text += bracket;
    _first = true;
}

void Writer::Close(char bracket) {
    _text += bracket;
    // The closed object or array is itself a value of the one around it, so whatever follows needs
    // a comma. This holds for an empty one too, and spares a stack of flags.
    _first = false;
}

void Writer::BeforeValue() {
    if (!std::exchange(_first, false)) _text += ',';
}

const Input* FindMember(const Input& object, std::string_view name) {
    if (const auto exact = object.find(name); exact != object.end()) return &*exact;
    // Among several names that differ only by case, the first in key order wins. The pointer
    // returned leads into `object` and lasts no longer than it.
    for (auto member = object.begin(); member != object.end(); ++member) {
        if (EqualsIgnoringCase(member.key(), name)) return &*member;
    }
    return nullptr;
}

void Require(bool holds, std::string_view expected) {
    if (!holds) throw JsonError(std::string(expected) + " attendu");
}

}  // namespace pelmora::json
