/*
 * Formats and reads numbers with std::to_chars and std::from_chars. For floating-point values,
 * ScaledDigits does the rounding on decimal text, and NumberText splits its digits into whole part
 * and decimals, then adds sign and marks; the fixed and French forms only choose a style. Whole
 * numbers are grouped from their own digits, without passing through double. The parsers share one
 * template.
 */
#include "base/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/text.h"

namespace pelmora {

namespace {

// A double keeps any decimal number of 15 digits, so this hides the binary error: 1.005 is stored
// slightly too low but still gives 1.00500000000000.
constexpr int SignificantDigits = 15;
constexpr std::string_view NoBreakSpace = "\u00A0";

/// The digits of magnitude x 10^decimals, rounded, with at least one digit before the decimals.
std::string ScaledDigits(double magnitude, int decimals) {
    char buffer[32];
    const char* end = std::to_chars(buffer, std::end(buffer), magnitude, std::chars_format::scientific,
                                    SignificantDigits - 1)
                          .ptr;
    const std::string_view scientific(buffer, end);  // d.dddddddddddddde±xx
    // Skips 15 digits, the point and the "e". ParseInt takes the "+" of "e+02".
    const int exponent = ParseInt(scientific.substr(SignificantDigits + 2)).value_or(0);

    // The leading zeros take the carry of the rounding and pad a value below one.
    const int zeros = 1 + std::max(0, -exponent);
    std::string digits(zeros, '0');
    digits += scientific[0];
    digits += scientific.substr(2, SignificantDigits - 1);

    // Takes 1.005 with two decimals: the digits are "01005...", four are kept, and the 5 after
    // them turns "0100" into "0101". Past the 15 digits nothing is rounded and zeros fill up.
    const std::size_t kept = zeros + exponent + 1 + decimals;
    const bool roundsUp = kept < digits.size() && digits[kept] >= '5';
    digits.resize(kept, '0');
    if (roundsUp) {
        // The leading zero guarantees a digit other than 9: 9.99 with one decimal goes from "099"
        // to "100".
        const std::size_t last = digits.find_last_not_of('9');
        ++digits[last];
        std::fill(digits.begin() + last + 1, digits.end(), '0');
    }
    // Leaves one digit before the decimals: 0.05 with one decimal is "001" here and becomes "01",
    // read as 0.1.
    digits.erase(0, std::min(digits.find_first_not_of('0'), kept - decimals - 1));
    return digits;
}

void AppendGrouped(std::string& text, std::string_view digits, std::string_view groupMark) {
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Counts from the right: 1234567 gets marks before the 2 and the 5.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += groupMark;
        text += digits[i];
    }
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars refuses a leading "+". "+-5" keeps its plus, so that it fails and is not read as
    // -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses "12abc"; isfinite refuses "inf" and "nan", which from_chars accepts.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

std::string NumberText(double value, const NumberStyle& style) {
    // These must leave early, since to_chars writes them as words, without the digits that
    // ScaledDigits cuts up.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

    const std::string digits = ScaledDigits(std::abs(value), style.maxDecimals);
    const std::string_view whole = std::string_view(digits).substr(0, digits.size() - style.maxDecimals);
    std::string_view decimals = std::string_view(digits).substr(whole.size());
    while (std::ssize(decimals) > style.minDecimals && decimals.back() == '0') decimals.remove_suffix(1);

    std::string text;
    // Looks at the rounded digits: -0.004 with two decimals has only zeros left and gets no sign.
    if (value < 0 && digits.find_first_not_of('0') != std::string::npos) text += '-';
    AppendGrouped(text, whole, style.groupMark);
    if (!decimals.empty()) text.append(style.decimalMark).append(decimals);
    return text;
}

std::string FixedText(double value, int decimals) {
    return NumberText(value, {.minDecimals = decimals, .maxDecimals = decimals});
}

std::string FrenchText(double value, int minDecimals, int maxDecimals) {
    return NumberText(value, {.minDecimals = minDecimals, .maxDecimals = maxDecimals, .decimalMark = ","});
}

std::string FrenchGroupedText(std::int64_t value) {
    const std::string plain = std::to_string(value);
    std::string text = value < 0 ? "-" : "";
    // The length of text, 1 or 0, skips the sign. Nothing is negated, so the lowest value works
    // too.
    AppendGrouped(text, std::string_view(plain).substr(text.size()), NoBreakSpace);
    return text;
}

std::string CountText(std::int64_t count, std::string_view singular, std::string_view plural) {
    return std::to_string(count).append(" ").append(CountNoun(count, singular, plural));
}

std::string_view CountNoun(std::int64_t count, std::string_view singular, std::string_view plural) {
    // Comparing both ways avoids std::abs, which overflows on the lowest value.
    return count < 2 && count > -2 ? singular : plural;
}

std::string_view BoolText(bool value) {
    return value ? "True" : "False";
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

}  // namespace pelmora
