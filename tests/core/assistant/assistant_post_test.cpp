/*
 * Checks how an assistant's post turns elapsed time into kills. The fixture posts one at a fixed
 * start, and AccrueAt moves the clock to an offset from it, so each call pays for the time since
 * the one before. The post keeps its state between calls, which makes the order of the lines part
 * of each test.
 */
#include "core/assistant/assistant_post.h"

#include <limits>

#include <gtest/gtest.h>

#include "core/zones/zone_progress.h"

namespace pelmora {

namespace {

// The pace of a chef who deals no damage: no kill is ever finished.
constexpr double Never = std::numeric_limits<double>::infinity();

struct PostedAssistant : testing::Test {
    int AccrueAt(std::int64_t secondsAfterStart, double killSeconds) {
        return post.Accrue(start + secondsAfterStart, killSeconds);
    }

    // One in the morning, so the next midnight is 23 hours later.
    const UnixSeconds start = Date{2026, 12, 18}.At(1);
    AssistantPost post{ZoneId::Potager, start, std::nullopt, 0};
    int changes = 0;
    // Declared after the post and the counter, so it is destroyed before either of them.
    Connection connection = post.Changed.Connect([this] { ++changes; });
};

}  // namespace

// 30 seconds at 20 a kill pay one and leave half a kill. The two calls without a usable pace pay
// nothing but keep that half, so 10 more seconds complete it. Only the two calls that paid raised
// Changed.
TEST_F(PostedAssistant, CarriesPartOfAKillOverTimeThatIsNotPaid) {
    EXPECT_EQ(AccrueAt(30, 20), 1);
    EXPECT_EQ(AccrueAt(500, Never), 0);
    EXPECT_EQ(AccrueAt(600, 0), 0);
    EXPECT_EQ(AccrueAt(610, 20), 1);
    EXPECT_EQ(AccrueAt(629, 20), 0);
    EXPECT_EQ(changes, 2);
}

// An hour holds 3600 / 61 = 59.02 kills. Rounding each minute down on its own would give none, so
// the remainder has to be carried.
TEST_F(PostedAssistant, EarnsAsMuchMinuteByMinuteAsInOneAbsence) {
    for (int minute = 1; minute <= 60; ++minute) AccrueAt(minute * SecondsPerMinute, 61);
    EXPECT_EQ(post.KillsToday, 59);
    EXPECT_EQ(AccrueAt(2 * SecondsPerHour, 61), 59);
}

// 10000 seconds would be 500 kills, cut to 150. The 39 seconds across midnight then give one kill;
// with the 19 seconds before them carried over, 58 would give two.
TEST_F(PostedAssistant, StopsAtTheDailyCapAndCarriesNothingPastIt) {
    const std::int64_t midnight = 23 * SecondsPerHour;
    EXPECT_EQ(AccrueAt(10000, 20), 150);
    EXPECT_EQ(AccrueAt(midnight - 20, 20), 0);
    EXPECT_EQ(AccrueAt(midnight - 1, 20), 0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(AccrueAt(midnight + 38, 20), 1);
    EXPECT_EQ(post.Day, "2026-12-19");
    EXPECT_EQ(post.KillsToday, 1);
}

// The earliest possible time would overflow a plain subtraction, yet pays just 8 hours. A pace
// that is not a number pays nothing, and a tiny one, whose quotient is infinite, pays what the cap
// has left: 150 - 8 = 142.
TEST_F(PostedAssistant, CountsEightHoursAtMostWhateverWasSaved) {
    post.SinceUnix = std::numeric_limits<UnixSeconds>::min();
    EXPECT_EQ(AccrueAt(0, SecondsPerHour), 8);
    EXPECT_EQ(AccrueAt(1, std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(AccrueAt(2, 1e-320), 142);
}

// The count of 149 survives the step back to an earlier day. The next 100 seconds are worth 5
// kills, but one is left under the cap.
TEST_F(PostedAssistant, FollowsAClockSetBackWithoutRenewingTheCap) {
    EXPECT_EQ(AccrueAt(149 * 20, 20), 149);
    EXPECT_EQ(AccrueAt(-SecondsPerDay, 20), 0);
    EXPECT_EQ(post.SinceUnix, start - SecondsPerDay);
    EXPECT_EQ(AccrueAt(-SecondsPerDay + 100, 20), 1);
}

// The 19 seconds of the first post are dropped by Assign: added to the 19 of the second they would
// have made a kill. The second Recall changes nothing and raises no signal.
TEST_F(PostedAssistant, StartsAfreshAtEachPostAndRestsOnceRecalled) {
    EXPECT_EQ(AccrueAt(19, 20), 0);
    post.Assign(ZoneId::Ville, start + 100);
    EXPECT_EQ(AccrueAt(119, 20), 0);
    post.Recall();
    post.Recall();
    EXPECT_EQ(AccrueAt(1000, 20), 0);
    EXPECT_EQ(post.SinceUnix, start + 119);
    EXPECT_EQ(changes, 2);
}

// Without any progress to read, posting is refused. However great the damage, a kill takes at
// least 20 seconds.
TEST(AssistantPost, HuntsWhereTheBossIsDownAtAPaceSetByDamage) {
    const ZoneProgress zones({"Potager"});
    EXPECT_TRUE(AssistantPost::CanPost(&zones, ZoneId::Potager));
    EXPECT_FALSE(AssistantPost::CanPost(&zones, ZoneId::Ville));
    EXPECT_FALSE(AssistantPost::CanPost(nullptr, ZoneId::Potager));

    EXPECT_EQ(AssistantPost::KillSeconds(0, 1), Never);
    EXPECT_DOUBLE_EQ(AssistantPost::KillSeconds(8.854, 2), 41.5);
    EXPECT_EQ(AssistantPost::KillSeconds(1e9, 9), 20);
    EXPECT_EQ(AssistantPost::ElitesAmong(25, true), 2);
    EXPECT_EQ(AssistantPost::ElitesAmong(25, false), 0);
}

}  // namespace pelmora
