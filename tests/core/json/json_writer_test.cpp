/*
 * Checks that the JSON writer gives the same bytes as the library's dump. Written runs the codec
 * for one value into a fresh string, and that text is compared with the library's for numbers and
 * strings picked at the edges. The other tests fix where commas go and that a record replaces the
 * old text.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "core/json/json_record.h"

namespace pelmora::json {
namespace {

/// What the writer makes of one value, alone.
template <class Value>
std::string Written(const Value& value) {
    std::string text;
    Writer out(text);
    Codec<Value>::Write(out, value);
    return text;
}

// Save files written before the writer must read the same, and the next ones must be the same bytes.
TEST(JsonWriter, WritesValuesAsTheLibraryDumpsThem) {
    // The values sit at edges: negative zero, sizes where the notation may switch to an exponent,
    // the largest and smallest doubles, and NaN and infinity, for which JSON has no number.
    for (const double number : {0.0,
                                -0.0,
                                1.0,
                                -3.0,
                                0.1,
                                2.5,
                                1.0 / 3,
                                5e7,
                                1e15,
                                1e16,
                                1.5e17,
                                1e21,
                                1e-4,
                                1e-5,
                                1.5e-7,
                                123456.789,
                                std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::denorm_min(),
                                std::nan(""),
                                std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(Written(number), Text(Output(number))) << number;
    }
    // The minimum has no positive counterpart in 64 bits, so a writer that negates first would
    // overflow.
    for (const std::int64_t number :
         {std::int64_t{0}, std::int64_t{-7}, std::numeric_limits<std::int64_t>::min(),
          std::numeric_limits<std::int64_t>::max()}) {
        EXPECT_EQ(Written(number), Text(Output(number))) << number;
    }
    using namespace std::string_literals;
    // The s suffix keeps the bytes after the NUL. Five rows are broken UTF-8: a lone byte, an
    // overlong form, a surrogate, a code point past U+10FFFF and a cut sequence; both writers must
    // treat them alike.
    for (const std::string& text :
         {""s, "knife"s, "Forêt enchantée"s, "« guillemets »"s, "a\"b\\c/d"s, "\b\f\n\r\t"s, "\x01\x1F\x7F"s,
          "nul\0!"s, "a\xFF"s, "\xC0\xAF"s, "\xED\xA0\x80"s, "\xF4\x90\x80\x80"s, "\xE2\x82"s,
          "soupe \xF0\x9F\x8D\xB2"s}) {
        EXPECT_EQ(Written(text), Text(Output(text))) << text;
    }
}

TEST(JsonWriter, PutsCommasOnlyBetweenValues) {
    using Nested = std::map<std::string, std::vector<std::optional<std::vector<int>>>>;
    const Nested value{
        {"a", {}}, {"b", {std::nullopt, std::vector<int>{}, std::vector<int>{1, 2}}}, {"c", {{{3}}}}};
    EXPECT_EQ(Written(value), R"({"a":[],"b":[null,[],[1,2]],"c":[[3]]})");
    EXPECT_EQ(Written(Nested{}), "{}");
}

TEST(JsonWriter, WritesOverWhatTheTextHeld) {
    // The old text is longer than the record, so a tail left behind would show.
    std::string text = "a longer text from before, which must not stay at the end";
    WriteRecord(std::map<std::string, int>{{"x", 1}}, text);
    EXPECT_EQ(text, R"({"x":1})");
}

}  // namespace
}  // namespace pelmora::json
