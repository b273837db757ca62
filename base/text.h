#pragma once

#include <string>
#include <string_view>
#include <vector>

// UTF-8 text. Letter case covers the Latin letters that French uses.
namespace pelmora {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Takes the first code point off a text that is not empty. A bad byte gives `ReplacementCharacter`.
char32_t TakeCodePoint(std::string_view& text);
void AppendCodePoint(std::string& text, char32_t codePoint);
bool IsValidUtf8(std::string_view text);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// With its first letter in upper case, and the rest as it is.
std::string Capitalize(std::string_view text);

bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool Contains(std::string_view text, std::string_view fragment);

/// Without the ASCII blanks at either end.
std::string_view Trim(std::string_view text);

/// The pieces between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

}  // namespace pelmora
