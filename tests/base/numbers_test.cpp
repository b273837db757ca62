/*
 * Pins down the edge cases of number conversion, saturating arithmetic, number text and calendar
 * dates. Most tests run a table of inputs with their expected results, chosen at ties, limits and
 * signs, where a simpler calculation would go wrong.
 */
#include <tuple>

#include <gtest/gtest.h>

#include "base/calendar.h"
#include "base/number_text.h"
#include "base/numeric.h"

namespace pelmora {

constexpr std::int64_t Most = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Least = std::numeric_limits<std::int64_t>::min();

TEST(Numeric, HalvesRoundToEven) {
    // A tie goes to the even neighbour, so 1.5 and 2.5 both give 2, while 12.5001 is past the tie
    // and gives 13.
    for (auto [value, rounded] : {std::pair{0.5, 0}, {1.5, 2}, {2.5, 2}, {-3.5, -4}, {12.5001, 13}}) {
        EXPECT_EQ(RoundToInt(value), rounded) << value;
    }
}

TEST(Numeric, ConversionsAndArithmeticStopAtTheLimits) {
    // `0x1p63` is one more than `Most`, which a double cannot hold exactly, so a check against
    // `Most` converted to double could let it through. `-0x1p63` is exactly `Least`.
    const std::pair<double, std::int64_t> conversions[] = {{NAN, 0},       {INFINITY, Most}, {-1e300, Least},
                                                           {0x1p63, Most}, {-0x1p63, Least}, {-2.9, -2}};
    for (auto [value, integer] : conversions)
        EXPECT_EQ(SaturatingCast<std::int64_t>(value), integer) << value;
    EXPECT_EQ(SaturatingCast<int>(Least), std::numeric_limits<int>::min());
    EXPECT_EQ(SaturatingCast<unsigned>(-1.5), 0u);
    EXPECT_EQ(SaturatingAdd(Most, 1), Most);
    EXPECT_EQ(SaturatingAdd(Least, -1), Least);
    // The true result is `Most` + 1, because the negative range reaches one further than the
    // positive.
    EXPECT_EQ(SaturatingSubtract(std::int64_t{0}, Least), Most);
    EXPECT_EQ(SaturatingMultiply(Most, -2), Least);
}

TEST(NumberText, WritesDecimalsAsAReaderRoundsThem) {
    // Each row holds the value, the least and most decimals, and the text. The double nearest to
    // 1.005 lies slightly below it, yet the text must round up as the written number would. Ties
    // go away from zero, and a result of zero loses its minus sign.
    const std::tuple<double, int, int, std::string_view> cases[] = {{0, 0, 2, "0"},
                                                                    {3.5, 2, 2, "3,50"},
                                                                    {3.5, 0, 2, "3,5"},
                                                                    {1.005, 0, 2, "1,01"},
                                                                    {999.6, 0, 0, "1000"},
                                                                    {0.004, 0, 2, "0"},
                                                                    {0.005, 0, 2, "0,01"},
                                                                    {-0.004, 2, 2, "0,00"},
                                                                    {-12.5, 0, 0, "-13"},
                                                                    {1e-300, 1, 1, "0,0"},
                                                                    {1e17, 0, 1, "100000000000000000"}};
    for (auto [value, least, most, text] : cases) EXPECT_EQ(FrenchText(value, least, most), text);
    // 0.25 is an exact tie in binary; rounding to even would give 0.2.
    EXPECT_EQ(FixedText(0.25, 1), "0.3");
    EXPECT_EQ(FrenchGroupedText(-1234567), "-1\u00A0234\u00A0567");
    EXPECT_EQ(FrenchGroupedText(999), "999");
    for (auto [count, text] : {std::pair{0, "0 copie"}, {1, "1 copie"}, {2, "2 copies"}, {-3, "-3 copies"}})
        EXPECT_EQ(CountText(count, "copie", "copies"), text);
}

TEST(NumberText, ParsesOnlyWholeFiniteNumbers) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-1.5e1"), -15.0f);
    // The last text is a whole number, but too large for an int.
    for (auto text : {"", "1x", "1.5", "+-1", "99999999999"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (auto text : {"1,5", "inf", "nan", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Calendar, DatesFollowUtcForAnyMoment) {
    const UnixSeconds leapDayEnd = Date{2024, 2, 29}.At(23, 59, 59);
    EXPECT_EQ(leapDayEnd, 1709251199);
    EXPECT_EQ(Date::Of(leapDayEnd).IsoText(), "2024-02-29");
    EXPECT_EQ(Date::Of(leapDayEnd + 1).MonthText(), "202403");
    // One second before 1970 belongs to the day before, so the division into days must round down,
    // not toward zero.
    EXPECT_EQ(Date::Of(-1).CompactText(), "19691231");
    // Moments beyond the years 1 to 9999 stop at the first or last day.
    EXPECT_EQ(Date::Of(Most).IsoText(), "9999-12-31");
    EXPECT_EQ(Date::Of(Least).IsoText(), "0001-01-01");
}

}  // namespace pelmora
