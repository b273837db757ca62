/*
 * Decodes and encodes UTF-8 one code point at a time, over views that shrink from the front as
 * they are read. The strict decoder takes a whole sequence or leaves the view alone. Validation
 * stops at its first refusal, while case mapping and comparison put a replacement character there
 * and step one byte on, so they accept malformed text. Trimming and splitting work on bytes and
 * return views into the caller's text, which must outlive them.
 */
#include "base/text.h"

#include <optional>

namespace pelmora {

namespace {

/// Takes one well-formed sequence off the text, or nothing.
std::optional<char32_t> TakeSequence(std::string_view& text) {
    // Indexed by sequence length, to refuse overlong forms: C0 80 decodes to 0, which is below the
    // 0x80 that two bytes start at.
    constexpr char32_t SmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xC0 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (length == 0 || length > text.size() || lead > 0xF4) return std::nullopt;

    // The mask keeps the lead's payload bits. For é, C3 A9, 0xC3 & 0x1F is 3, and 3 << 6 | 0x29 is
    // 0xE9.
    char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    const bool isSurrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < SmallestOfLength[length] || codePoint > 0x10FFFF || isSurrogate) return std::nullopt;
    // The view moves only on success, so `TakeCodePoint` can still drop exactly one byte after a
    // refusal.
    text.remove_prefix(length);
    return codePoint;
}

constexpr char32_t CaseDistance = U'a' - U'A';

char32_t UpperOf(char32_t letter) {
    if (letter == U'œ') return U'Œ';
    if (letter == U'ÿ') return U'Ÿ';
    // ÷ sits inside the lower-case range, 32 above ×, and neither is a letter. ß comes just before
    // à and stays as it is.
    const bool isLower = (letter >= U'a' && letter <= U'z') || (letter >= U'à' && letter <= U'þ');
    return isLower && letter != U'÷' ? letter - CaseDistance : letter;
}

char32_t LowerOf(char32_t letter) {
    if (letter == U'Œ') return U'œ';
    if (letter == U'Ÿ') return U'ÿ';
    const bool isUpper = (letter >= U'A' && letter <= U'Z') || (letter >= U'À' && letter <= U'Þ');
    return isUpper && letter != U'×' ? letter + CaseDistance : letter;
}

std::string MapLetters(std::string_view text, char32_t (*map)(char32_t)) {
    std::string mapped;
    // Enough for well-formed text, since these mappings keep a letter's byte length. A bad byte
    // grows to three.
    mapped.reserve(text.size());
    while (!text.empty()) AppendCodePoint(mapped, map(TakeCodePoint(text)));
    return mapped;
}

}  // namespace

char32_t TakeCodePoint(std::string_view& text) {
    if (const auto codePoint = TakeSequence(text)) return *codePoint;
    text.remove_prefix(1);
    return ReplacementCharacter;
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
    constexpr unsigned char LeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    const int followers = codePoint < 0x80 ? 0 : codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
    text += static_cast<char>(LeadMarks[followers] | codePoint >> (6 * followers));
    for (int i = followers - 1; i >= 0; --i) text += static_cast<char>(0x80 | (codePoint >> (6 * i) & 0x3F));
}

bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        if (!TakeSequence(text)) return false;
    }
    return true;
}

std::string ToUpper(std::string_view text) {
    return MapLetters(text, UpperOf);
}

std::string ToLower(std::string_view text) {
    return MapLetters(text, LowerOf);
}

std::string Capitalize(std::string_view text) {
    std::string_view rest = text;
    if (!rest.empty()) TakeCodePoint(rest);
    // What was taken off `rest` is the first code point's length in bytes, two for the é of
    // "élan".
    return ToUpper(text.substr(0, text.size() - rest.size())).append(rest);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    while (!a.empty() && !b.empty()) {
        if (UpperOf(TakeCodePoint(a)) != UpperOf(TakeCodePoint(b))) return false;
    }
    // Both must run out together, or a mere prefix would count as equal.
    return a.empty() && b.empty();
}

bool Contains(std::string_view text, std::string_view fragment) {
    return text.find(fragment) != std::string_view::npos;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // "a,,b" gives "a", "" and "b", and an empty text gives one empty piece.
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

}  // namespace pelmora
