#include "core/json/json_record.h"

#include "base/text.h"

namespace pelmora::json {

namespace {

constexpr int MaxNesting = 64;

/// Looks at brackets alone, ahead of the parser, whose own hook for this halves its speed.
bool IsNestedTooDeeply(std::string_view text) {
    std::ptrdiff_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && depth <= MaxNesting; ++i) {
        switch (text[i]) {
            case '\\': ++i; break;
            case '"': inString = !inString; break;
            case '[':
            case '{': depth += inString ? 0 : 1; break;
            case ']':
            case '}': depth -= inString ? 0 : 1; break;
        }
    }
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
        throw JsonError("nombre trop grand");
    }
}

std::string Text(const Output& value) {
    constexpr int NoIndent = -1;
    return value.dump(NoIndent, ' ', /*ensure_ascii=*/false, Output::error_handler_t::replace);
}

const Input* FindMember(const Input& object, std::string_view name) {
    if (const auto exact = object.find(name); exact != object.end()) return &*exact;
    for (auto member = object.begin(); member != object.end(); ++member) {
        if (EqualsIgnoringCase(member.key(), name)) return &*member;
    }
    return nullptr;
}

void Require(bool holds, std::string_view expected) {
    if (!holds) throw JsonError(std::string(expected) + " attendu");
}

}  // namespace pelmora::json
