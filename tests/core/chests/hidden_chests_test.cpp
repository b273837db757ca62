/*
 * Fixes the places, keys and contents of the hidden chests, together with the random generator
 * behind the places. A place follows from a sequence of draws and tests, so the generator is
 * checked first, to the last bit, and the places after it. The remaining tests cover small
 * islands, the ground kept free around gates, and the growth of the rewards by tier.
 */
#include "core/chests/hidden_chests.h"

#include <limits>

#include <gtest/gtest.h>

#include "core/chests/subtractive_random.h"
#include "core/errors.h"

namespace pelmora {

using enum ZoneId;

namespace {

// An island with nothing but an id and a shape, so that its size alone decides how many places
// fit.
std::vector<GroundPoint> PositionsOnSquare(float half) {
    return HiddenChests::Positions({.Id = Potager, .Shape = Footprint::Square(half)});
}

}  // namespace

TEST(SubtractiveRandom, GivesItsCheckValues) {
    EXPECT_EQ(SubtractiveRandom(0).NextUnit(), 0.7262432699679598);
    // A seed and its negative give the same sequence. The values are compared exactly, as a tiny
    // difference could tip a later test of a place.
    for (int seed : {7932, -7932}) {
        SubtractiveRandom random(seed);
        for (double expected :
             {0.6038354181702413, 0.21380008394541222, 0.14076315757854058, 0.5874865951889597})
            EXPECT_EQ(random.NextUnit(), expected);
    }
}

TEST(SubtractiveRandom, AnySeedDrawsWithinTheUnitRange) {
    using Limits = std::numeric_limits<std::int32_t>;
    // The step divides the range evenly into 255 parts, so both the lowest and the highest seed
    // are tried. The lowest has no positive counterpart in 32 bits. Counting in 64 bits lets the
    // loop pass the highest without overflow.
    for (std::int64_t seed = Limits::min(); seed <= Limits::max(); seed += 0x01010101) {
        SubtractiveRandom random(static_cast<std::int32_t>(seed));
        for (int draw = 0; draw < 200; ++draw) {
            const double unit = random.NextUnit();
            ASSERT_TRUE(unit >= 0 && unit < 1) << "seed " << seed << " drew " << unit;
        }
    }
}

// Saves depend on these. An island's last candidate follows from every draw and every test before it.
TEST(HiddenChests, StandWhereSavesExpectThem) {
    const struct {
        ZoneId zone;
        std::size_t index;
        GroundPoint expected;
    } cases[] = {{Potager, 0, {-22.991f, 5.599f}},  {Potager, 1, {-12.901f, -18.726f}},
                 {Potager, 2, {-22.367f, 21.121f}}, {Lave, 0, {-13.802f, 6.768f}},
                 {Potager, 7, {19.633f, 8.888f}},   {Glace, 7, {15.842f, 4.213f}},
                 {Sable, 7, {24.870f, 19.460f}},    {Ville, 7, {20.275f, 3.891f}},
                 {Lave, 7, {10.463f, 10.961f}},     {Cimetiere, 7, {1.868f, -4.003f}},
                 {Bonbons, 7, {10.745f, 10.604f}},  {Asie, 7, {22.917f, -17.944f}},
                 {Foret, 7, {11.827f, 14.816f}}};
    for (const auto& [zone, index, expected] : cases) {
        const std::vector<GroundPoint> positions = HiddenChests::Positions(WorldMapData::Island(zone));
        // Stops the test before an index of 7 could read past a shorter list.
        ASSERT_EQ(positions.size(), 8u);
        EXPECT_LT((positions[index] - expected).Length(), 0.001f) << NameOf(zone) << " " << index;
    }
    // The number in a key counts from 0.
    EXPECT_EQ(HiddenChests::Key(Cimetiere, 2), "Cimetiere#2");
}

TEST(HiddenChests, ACrampedIslandAllowsThemNearerTheShore) {
    // The number of places is not fixed: a square of half-width 3 has room for one and a square of
    // 2 for none, so the list may be short or empty.
    EXPECT_EQ(PositionsOnSquare(3).size(), 1u);
    EXPECT_TRUE(PositionsOnSquare(2).empty());
}

TEST(HiddenChests, KeepAwayOnlyFromTheIslandsOwnGates) {
    const WorldIsland& glace = WorldMapData::Island(Glace);
    // The kept ground begins between 22 and 22.1 on this side. The point at -32 is on the opposite
    // side, where Glace has no gate, and stays free.
    EXPECT_TRUE(HiddenChests::NearAnchor(glace, 22.1f, 0));
    EXPECT_TRUE(HiddenChests::NearAnchor(glace, 0, -22.1f));
    EXPECT_FALSE(HiddenChests::NearAnchor(glace, 22, 0));
    EXPECT_FALSE(HiddenChests::NearAnchor(glace, -32, 0));
}

TEST(HiddenChests, HoldMoreAtHigherTiers) {
    // 60 spices, times 1.6 for each tier above the first: 96, then 153.6 rounded to 154, and 2577
    // at tier 9. Tier 0 counts as tier 1.
    for (auto [tier, spices] : {std::pair{0, 60}, {1, 60}, {2, 96}, {3, 154}, {9, 2577}})
        EXPECT_EQ(HiddenChests::Spices(tier), spices) << tier;
    EXPECT_EQ(HiddenChests::Gains(9), StatBlock::Of({{StatType::Health, 1620}, {StatType::Damage, 170}}));
    // A tier past the last is refused, not cut down to 9.
    EXPECT_THROW(HiddenChests::Gains(10), ArgumentOutOfRangeError);
}

}  // namespace pelmora
