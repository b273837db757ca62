#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/json/json_error.h"

// Plain records to and from JSON, driven by one table of members for each record. This header is heavy:
// only the source file that holds a record's table includes it.
namespace pelmora::json {

using Input = nlohmann::json;           ///< Finds a member quickly, however many a hostile text has.
using Output = nlohmann::ordered_json;  ///< Keeps members in the order written.

/// Throws `JsonError` for a text that is malformed, is not UTF-8 or is nested too deeply.
Input Parse(std::string_view text);

/// Compact. Bytes that are not UTF-8 are replaced, so that the result can always be read back.
std::string Text(const Output& value);

/// The member of exactly that name, else one whose name differs only by case, else null.
const Input* FindMember(const Input& object, std::string_view name);

/// Throws the `JsonError` for a value that is not `expected`, unless `holds`.
void Require(bool holds, std::string_view expected);

/// Appends the values given to it to a text that the caller keeps, byte for byte as `Text` writes them, so
/// that a text written again into the room of the last one allocates nothing. A key goes before each value of
/// an object, and commas go in by themselves.
class Writer {
public:
    explicit Writer(std::string& text) : _text(text) {}

    void Null();
    void Bool(bool value);
    void Integer(std::int64_t value);
    /// Null when it is not finite.
    void Number(double value);
    /// Bytes that are not UTF-8 are replaced, as by `Text`.
    void String(std::string_view text);
    void Key(std::string_view name);

    /// `bracket` is '{' or '['.
    void Open(char bracket);
    void Close(char bracket);

private:
    void BeforeValue();

    std::string& _text;
    bool _first = true;  ///< Nothing yet in the innermost object or array, or a key just written.
};

template <class Record>
struct Member {
    std::string_view name;
    void (*read)(const Input&, Record&);  ///< Null for a member that is only written.
    void (*write)(Writer&, const Record&);
};

/// Specialised for each record, with `Members`: an array of `Member<Record>` in written order.
template <class Record>
struct Layout;

/// How one type is read and written. Reading throws `JsonError` for a value of another kind. A null text or
/// collection reads as an empty one, and a null inside a collection is dropped. This is the case of a record:
/// members that the text lacks keep their defaults, and unknown ones are skipped.
template <class Record>
struct Codec {
    static Record Read(const Input& value) {
        Require(value.is_object(), "objet");
        Record record;
        for (const auto& member : Layout<Record>::Members) {
            const Input* found = member.read ? FindMember(value, member.name) : nullptr;
            try {
                if (found) member.read(*found, record);
            } catch (const JsonError& error) {
                throw JsonError(std::string(member.name) + " : " + error.what());
            }
        }
        return record;
    }

    static void Write(Writer& out, const Record& record) {
        out.Open('{');
        for (const auto& member : Layout<Record>::Members) {
            out.Key(member.name);
            member.write(out, record);
        }
        out.Close('}');
    }
};

template <>
struct Codec<bool> {
    static bool Read(const Input& value) {
        Require(value.is_boolean(), "booléen");
        return value.get<bool>();
    }
    static void Write(Writer& out, bool flag) { out.Bool(flag); }
};

template <std::signed_integral Integer>
struct Codec<Integer> {
    static Integer Read(const Input& value) {
        Require(value.is_number_integer(), "entier");
        Require(value.is_number_unsigned() ? std::in_range<Integer>(value.get<std::uint64_t>())
                                           : std::in_range<Integer>(value.get<std::int64_t>()),
                "entier plus petit");
        return value.get<Integer>();
    }
    static void Write(Writer& out, Integer number) { out.Integer(number); }
};

template <>
struct Codec<double> {
    static double Read(const Input& value) {
        Require(value.is_number(), "nombre");
        return value.get<double>();
    }
    static void Write(Writer& out, double number) { out.Number(number); }
};

template <>
struct Codec<std::string> {
    static std::string Read(const Input& value) {
        if (value.is_null()) return {};
        Require(value.is_string(), "texte");
        return value.get<std::string>();
    }
    static void Write(Writer& out, const std::string& text) { out.String(text); }
};

template <class Value>
struct Codec<std::optional<Value>> {
    static std::optional<Value> Read(const Input& value) {
        if (value.is_null()) return std::nullopt;
        return Codec<Value>::Read(value);
    }
    static void Write(Writer& out, const std::optional<Value>& value) {
        if (value) return Codec<Value>::Write(out, *value);
        out.Null();
    }
};

template <class Element>
struct Codec<std::vector<Element>> {
    static std::vector<Element> Read(const Input& value) {
        Require(value.is_array() || value.is_null(), "tableau");
        std::vector<Element> elements;
        elements.reserve(value.size());
        for (const Input& element : value) {
            if (!element.is_null()) elements.push_back(Codec<Element>::Read(element));
        }
        return elements;
    }

    static void Write(Writer& out, const std::vector<Element>& elements) {
        out.Open('[');
        for (const Element& element : elements) Codec<Element>::Write(out, element);
        out.Close(']');
    }
};

template <class Value, class Order>
struct Codec<std::map<std::string, Value, Order>> {
    using Map = std::map<std::string, Value, Order>;

    static Map Read(const Input& value) {
        Require(value.is_object() || value.is_null(), "objet");
        Map map;
        for (auto entry = value.begin(); entry != value.end(); ++entry) {
            if (!entry->is_null()) map.emplace_hint(map.end(), entry.key(), Codec<Value>::Read(*entry));
        }
        return map;
    }

    static void Write(Writer& out, const Map& map) {
        out.Open('{');
        for (const auto& [key, value] : map) {
            out.Key(key);
            Codec<Value>::Write(out, value);
        }
        out.Close('}');
    }
};

template <class Pointer>
struct FieldTraits;

template <class Owner, class Value>
struct FieldTraits<Value Owner::*> {
    using Record = Owner;
    using Type = Value;
};

/// The table row of a stored field. `FieldCodec` is for a field with rules of its own.
template <auto Pointer, class FieldCodec = Codec<typename FieldTraits<decltype(Pointer)>::Type>>
constexpr auto Field(std::string_view name) {
    using Record = typename FieldTraits<decltype(Pointer)>::Record;
    return Member<Record>{
        .name = name,
        .read = [](const Input& value, Record& record) { record.*Pointer = FieldCodec::Read(value); },
        .write = [](Writer& out, const Record& record) { FieldCodec::Write(out, record.*Pointer); },
    };
}

/// Nothing for a text that is just "null".
template <class Record>
std::optional<Record> ReadRecord(std::string_view text) {
    return Codec<std::optional<Record>>::Read(Parse(text));
}

/// Replaces what `text` held.
template <class Record>
void WriteRecord(const Record& record, std::string& text) {
    text.clear();
    Writer out(text);
    Codec<Record>::Write(out, record);
}

}  // namespace pelmora::json
