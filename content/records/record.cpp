/*
 * Reads JSON strictly, so that a mistake in a record stops with a message that names its file and
 * field. Read parses the text into a Document and hands its root to the caller's reader, which
 * walks down with operator[] and Elements and takes values through the checked getters. Every
 * Record made on the way shares that Document and carries its own path. Each lookup by name is
 * noted in the Document, and once the reader returns, RejectUnreadMembers walks the whole tree and
 * fails on the first member that was not looked up.
 */
#include "content/records/record.h"

#include <charconv>
#include <unordered_set>

#include <fmt/core.h>

#include "core/json/json_record.h"
#include "engine/platform/assets.h"

namespace pelmora {

namespace {

// The check finds a throw in the JSON value's constructor on a branch that an empty value never takes.
struct Document {  // NOLINT(bugprone-exception-escape)
    std::string file;
    // Must not change once parsed: each Place refers into it, and asked holds addresses of its
    // members.
    json::Input root;
    std::unordered_set<const json::Input*> asked;  ///< The members that the reader knows.
};

// Stands for every member that was left out. It is recognised by its address, not its value, so a
// null written in the file counts as present and fails the type checks instead of taking the
// fallback.
const json::Input Absent(json::Input::value_t::discarded);

// Names only the bounds that were narrowed: 1 to 9 gives "entier >= 1 et <= 9", and a low bound of
// 1 alone gives "entier >= 1".
template <class Value>
std::string Describe(std::string_view kind, Allowed<Value> allowed) {
    constexpr Allowed<Value> Any;
    std::string text(kind);
    if (allowed.low != Any.low) text += fmt::format(" >= {}", allowed.low);
    if (allowed.low != Any.low && allowed.high != Any.high) text += " et";
    if (allowed.high != Any.high) text += fmt::format(" <= {}", allowed.high);
    return text;
}

template <class Value>
bool IsWithin(const json::Input& value, Allowed<Value> allowed) {
    if (!value.is_number()) return false;
    const double number = value.get<double>();
    // Must come before the casts below, which are undefined for a number that Value cannot hold,
    // such as 3000000000 for a 32-bit int.
    if (number < Allowed<Value>{}.low || number > Allowed<Value>{}.high) return false;
    // Compared at the width of the bounds: as a double, 0.1 lies below 0.1f.
    return static_cast<Value>(number) >= allowed.low && static_cast<Value>(number) <= allowed.high;
}

std::optional<Color> ParseHexColour(std::string_view text) {
    const bool hasAlpha = text.size() == std::string_view("#RRGGBBAA").size();
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view("#RRGGBB").size())) return {};
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so "#12G456" ends early and is
    // refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return {};
    // With alpha, the low byte is split off: "#FF800080" gives the colour FF8000 and an alpha of
    // 128 / 255, about 0.5.
    return hasAlpha ? Color::Hex(bits >> 8, (bits & 0xFF) / 255.0f) : Color::Hex(bits);
}

}  // namespace

// The shared document keeps value alive, so a Record may outlast the call to Read.
struct Record::Place {
    std::shared_ptr<Document> document;
    const json::Input& value;
    std::string path;  ///< "sfx[2].volume"; empty for the root.
};

Record::Record(Place place) : _place(std::make_shared<Place>(std::move(place))) {}

void Record::Read(std::string_view file, std::string_view text, const Reader& read) {
    const auto document = std::make_shared<Document>();
    document->file = file;
    // Made before the parse so that a syntax error can go through Fail as well. The parse then
    // assigns to the same object that root refers to.
    const Record root({document, document->root, ""});
    try {
        document->root = json::Parse(text);
    } catch (const JsonError& error) {
        root.Fail(error.what());
    }
    read(root);
    root.RejectUnreadMembers();
}

void Record::ReadAsset(std::string_view name, const Reader& read) {
    Read(name, pelmora::ReadAsset(name), read);
}

Record Record::operator[](std::string_view name) const {
    const auto& [document, value, path] = *_place;
    // An absent object passes, and its members come out absent too, so a whole optional group can
    // be read with fallbacks. Their paths still grow, which lets a missing required field be named
    // in full.
    Expect(value.is_object() || !IsPresent(), "objet");
    const auto found = value.find(name);
    const json::Input& member = found == value.end() ? Absent : *found;
    document->asked.insert(&member);
    return Record({document, member, fmt::format("{}{}{}", path, path.empty() ? "" : ".", name)});
}

std::vector<Record> Record::Elements() const {
    if (!IsPresent()) return {};
    const auto& [document, value, path] = *_place;
    Expect(value.is_array(), "tableau");
    std::vector<Record> elements;
    for (const json::Input& element : value)
        elements.push_back(Record({document, element, fmt::format("{}[{}]", path, elements.size())}));
    return elements;
}

bool Record::IsPresent() const {
    return &_place->value != &Absent;
}

int Record::Integer(Allowed<int> allowed, std::optional<int> fallback) const {
    // The fallback is returned as given, without a check against the allowed range.
    if (fallback && !IsPresent()) return *fallback;
    Expect(_place->value.is_number_integer() && IsWithin(_place->value, allowed),
           Describe("entier", allowed));
    return _place->value.get<int>();
}

float Record::Number(Allowed<float> allowed, std::optional<float> fallback) const {
    if (fallback && !IsPresent()) return *fallback;
    Expect(IsWithin(_place->value, allowed), Describe("nombre", allowed));
    return _place->value.get<float>();
}

double Record::Double(Allowed<double> allowed, std::optional<double> fallback) const {
    if (fallback && !IsPresent()) return *fallback;
    Expect(IsWithin(_place->value, allowed), Describe("nombre", allowed));
    return _place->value.get<double>();
}

std::string Record::Text(std::optional<std::string_view> fallback) const {
    if (fallback && !IsPresent()) return std::string(*fallback);
    Expect(_place->value.is_string(), "texte");
    return _place->value.get<std::string>();
}

Vec3 Record::Vector3(std::optional<Vec3> fallback) const {
    if (fallback && !IsPresent()) return *fallback;
    // Exactly three numbers are required, so the indices below are in range.
    const std::vector<float> numbers = Numbers(3, 3, {});
    return {numbers[0], numbers[1], numbers[2]};
}

Color Record::Colour(std::optional<Color> fallback) const {
    if (fallback && !IsPresent()) return *fallback;
    if (_place->value.is_array()) {
        const std::vector<float> channels = Numbers(3, 4, {.low = 0});
        return {channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1};
    }
    const std::optional<Color> colour = _place->value.is_string() ? ParseHexColour(Text()) : std::nullopt;
    // A required colour that was left out also arrives here empty, and Expect then reports it as
    // missing.
    Expect(colour.has_value(), "#RRGGBB, #RRGGBBAA ou tableau de canaux");
    return *colour;
}

void Record::Fail(std::string_view problem) const {
    const auto& [document, value, path] = *_place;
    throw RecordError(fmt::format("{} : {}{}{}", document->file, path, path.empty() ? "" : " : ", problem));
}

std::size_t Record::IndexAmong(std::span<const std::string_view> names) const {
    const auto found = std::find(names.begin(), names.end(), Text());
    if (found != names.end()) return found - names.begin();
    std::string list;
    for (std::string_view name : names) list.append(list.empty() ? "" : ", ").append(name);
    // Does not return, so no index is needed for an unknown name.
    Fail("nom attendu parmi " + list);
}

std::vector<float> Record::Numbers(std::size_t fewest, std::size_t most, Allowed<float> allowed) const {
    const json::Input& value = _place->value;
    Expect(value.is_array() && value.size() >= fewest && value.size() <= most,
           fmt::format("tableau de {}{} nombres", fewest, most > fewest ? fmt::format(" à {}", most) : ""));
    std::vector<float> numbers;
    // Going through Elements gives each number its own path, so a bad one is reported as, say,
    // "tint[1]".
    for (const Record& element : Elements()) numbers.push_back(element.Number(allowed));
    return numbers;
}

void Record::Expect(bool holds, std::string_view expected) const {
    if (!holds) Fail(IsPresent() ? fmt::format("{} attendu", expected) : "champ manquant");
}

void Record::RejectUnreadMembers() const {
    const json::Input& value = _place->value;
    if (value.is_array()) {
        for (const Record& element : Elements()) element.RejectUnreadMembers();
    } else if (value.is_object()) {
        for (auto entry = value.begin(); entry != value.end(); ++entry) {
            // Asked before the lookup on the next line, since operator[] itself adds the member to
            // asked and would make every name look known.
            const bool known = _place->document->asked.contains(&*entry);
            const Record member = (*this)[entry.key()];
            if (!known) member.Fail("champ inconnu");
            // Looking a member up does not vouch for what is inside it, so the walk goes on: in
            // {"sfx": [{"volum": 1}]} it fails at "sfx[0].volum".
            member.RejectUnreadMembers();
        }
    }
}

}  // namespace pelmora
