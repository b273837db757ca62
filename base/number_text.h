#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers to and from text. Nothing here looks at the process locale, and nothing writes "-0".
namespace pelmora {

struct NumberStyle {
    int minDecimals = 0;  ///< Zeros are dropped from the end down to this many decimals.
    int maxDecimals = 0;
    std::string_view decimalMark = ".";
    std::string_view groupMark = {};  ///< Written between thousands.
};

/// Rounds as a reader of the decimal number would: its first 15 digits count, and a half goes away from
/// zero, so 1.005 with two decimals is "1.01". Writes "NaN", "Infinity" or "-Infinity" for those.
std::string NumberText(double value, const NumberStyle& style);

/// Exactly `decimals` decimals after a point: "3.50".
std::string FixedText(double value, int decimals);

/// A decimal comma and no grouping: (3.5, 0, 2) is "3,5" and (3.5, 2, 2) is "3,50".
std::string FrenchText(double value, int minDecimals, int maxDecimals);

/// A whole number with its thousands set apart by no-break spaces.
std::string FrenchGroupedText(std::int64_t value);

/// "1 copie", "12 copies": a count and its noun, which French leaves in the singular below two.
std::string CountText(std::int64_t count, std::string_view singular, std::string_view plural);
/// The noun alone, for a count written otherwise.
std::string_view CountNoun(std::int64_t count, std::string_view singular, std::string_view plural);

/// "True" or "False".
std::string_view BoolText(bool value);

/// These read the whole text, less the blanks around it; a leading "+" is allowed. Anything else,
/// a value out of range and a value that is not finite give nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace pelmora
