/*
 * Checks how numbers, countdowns and stick positions are turned into what the player sees.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "core/interface/number_format.h"
#include "core/interface/stick_math.h"

namespace pelmora {

TEST(NumberFormat, ShortCutsToThreeDigits) {
    // From a thousand up digits are cut, not rounded (1999 is 1,99K), while below it 999.6 rounds
    // to 1 000.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},          {-0.001, "0"},         {2.5, "2,5"},          {-50.25, "-50,25"},
        {150.4, "150"},    {999.6, "1\u00A0000"}, {1150, "1,15K"},       {1999, "1,99K"},
        {999'999, "999K"}, {1e6, "1M"},           {12'345'678, "12,3M"}, {2.5e9, "2,5Md"},
        {1e13, "10000Md"}, {-1500, "-1,5K"},      {-12'345, "-12,35K"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(NumberFormat::Short(value), text) << value;
}

TEST(NumberFormat, CountdownRoundsUp) {
    // Seconds round up below an hour and minutes from an hour on, so 7170 s, or 119.5 minutes,
    // shows 2 h 00. Infinity must end at a finite value instead of overflowing.
    const std::pair<double, const char*> cases[] = {
        {-5, "0:00"},     {NAN, "0:00"},    {59.2, "1:00"},
        {125, "2:05"},    {3599, "59:59"},  {3600, "1 h 00"},
        {3601, "1 h 01"}, {7170, "2 h 00"}, {INFINITY, "2562047788015215 h 30"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(NumberFormat::Countdown(seconds), text) << seconds;
}

TEST(StickMath, TheKnobStaysWithinTheRadius) {
    using testing::FieldsAre;
    EXPECT_THAT(StickMath::Knob(3, 4, 10), FieldsAre(3, 4));
    // (30, -40) is 50 long, so it is scaled by 10/50.
    EXPECT_THAT(StickMath::Knob(30, -40, 10), FieldsAre(6, -8));
    EXPECT_THAT(StickMath::Knob(3, 4, -1), FieldsAre(0, 0));
    EXPECT_THAT(StickMath::Value(30, 40, 10), FieldsAre(0.6, 0.8));
    EXPECT_THAT(StickMath::Value(3, 4, 0), FieldsAre(0, 0));
}

}  // namespace pelmora
