/*
 * Checks the data of the world map and the geometry derived from it. Plan copies the real islands
 * and links, so that each validation case can spoil a copy of its own. The layout tests read the
 * real map, a 3 by 3 grid of cells 64 units wide with Potager centred on the origin, which is
 * where their coordinates come from. Only the corridor test brings its own link, since the real
 * ones leave no gap.
 */
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/zones/world_layout.h"
#include "core/zones/world_map_data.h"

namespace pelmora {

using enum ZoneId;

namespace {

struct Plan {
    std::vector<WorldIsland> islands{WorldMapData::Islands().begin(), WorldMapData::Islands().end()};
    std::vector<WorldLink> links{WorldMapData::Links().begin(), WorldMapData::Links().end()};
};

// Another kind of exception passes through and fails the calling test; "none" means that nothing
// was thrown.
template <class Call>
std::string RefusedParameter(Call call) {
    try {
        call();
    } catch (const ArgumentOutOfRangeError& error) {
        return error.Parameter();
    }
    return "none";
}

}  // namespace

TEST(WorldMapData, ValidationReportsTheFirstProblem) {
    const std::pair<void (*)(Plan&), std::string> cases[] = {
        {[](Plan& plan) { plan.islands[2].Id = Glace; }, "île en double : Glace"},
        {[](Plan& plan) {
             plan.islands[1].Shape = Footprint({{0, 0}, {1, 1}});
         },
         "Glace : un contour d'île demande au moins 3 points (il en a 2)"},
        {[](Plan& plan) { plan.islands.pop_back(); }, "lien vers une île absente : Asie - Foret"},
        {[](Plan& plan) { plan.links[0].B = ZoneId{12}; }, "lien vers une île absente : Potager - 12"},
        {[](Plan& plan) { plan.links[0].AX = 20; },
         "l'ancre du lien Potager - Sable n'est pas sur le contour de Potager"},
        {[](Plan& plan) { plan.links[0].BX = -34; },
         "l'ancre du lien Potager - Sable n'est pas sur le contour de Sable"},
        {[](Plan& plan) { plan.links[0].AX = 32.5f; }, ""},
        {[](Plan& plan) { std::erase_if(plan.links, [](WorldLink link) { return link.Touches(Lave); }); },
         "Lave n'a aucun lien"},
        {[](Plan& plan) {
             // Potager, Sable, Ville and Lave remain, joined in two pairs. Each still has a link,
             // so the check for islands without one passes and the world is refused for being in
             // two pieces.
             plan.islands.erase(plan.islands.begin() + 5, plan.islands.end());
             plan.islands.erase(plan.islands.begin() + 1);
             plan.links = {plan.links[0], plan.links[4]};
         },
         "le monde n'est pas d'un seul tenant : Ville, Lave sont coupées du reste"},
        {[](Plan& plan) {
             plan = {{}, {}};
         },
         ""}};
    std::string error;
    for (const auto& [change, expected] : cases) {
        // Each case gets a fresh copy, but `error` is shared, so a success must clear what the
        // last failure left.
        Plan plan;
        change(plan);
        EXPECT_EQ(WorldMapData::Validate(plan.islands, plan.links, error), expected.empty());
        EXPECT_EQ(error, expected);
    }
    EXPECT_TRUE(WorldMapData::Validate(error)) << error;
}

TEST(WorldLayout, AValueThatIsNoZoneIsRefused) {
    EXPECT_EQ(RefusedParameter([] { WorldLayout::Cell(ZoneId{9}); }), "zone");
    EXPECT_EQ(RefusedParameter([] { WorldLayout::Origin(ZoneId{9}); }), "id");
    // UnlockIndex answers -1 for the value that makes the two calls above throw.
    EXPECT_EQ(WorldLayout::UnlockIndex(ZoneId{9}), -1);
}

TEST(WorldLayout, NeighboursAreTheAdjacentCells) {
    // Written as on a map, north first, while rows count up towards the north from Potager at (0,
    // 0): Sable, in column 1 and row 0, is grid[1][2].
    const ZoneId grid[3][3] = {{Glace, Bonbons, Cimetiere}, {Foret, Potager, Sable}, {Asie, Ville, Lave}};
    for (ZoneId zone : AllZones) {
        const auto [column, row] = WorldLayout::Cell(zone);
        EXPECT_EQ(grid[1 - row][1 + column], zone);
        // For zones on the rim this also asks for cells off the grid, where both calls must agree.
        EXPECT_EQ(WorldLayout::Neighbor(zone, Side::North), WorldLayout::At(column, row + 1));
        EXPECT_EQ(WorldLayout::Neighbor(zone, Side::East), WorldLayout::At(column + 1, row));
        EXPECT_EQ(WorldLayout::Neighbor(zone, Side::South), WorldLayout::At(column, row - 1));
        EXPECT_EQ(WorldLayout::Neighbor(zone, Side::West), WorldLayout::At(column - 1, row));
    }
    std::vector<ZoneId> linked;
    for (const WorldLink& link : WorldLayout::LinksOf(Potager)) linked.push_back(link.OtherEnd(Potager));
    EXPECT_EQ(linked, (std::vector{Sable, Bonbons, Ville, Foret}));
}

TEST(WorldLayout, SharedEdgesBelongToTheFirstZone) {
    // (32, 32) touches four islands and (64, 32) two; the zone with the lowest value wins.
    const std::pair<GroundPoint, std::optional<ZoneId>> cases[] = {
        {{0, 0}, Potager}, {{32, 0}, Potager}, {{32, 32}, Potager}, {{32.01f, 0}, Sable},
        {{64, 32}, Sable}, {{96.5f, 0}, {}},   {{-97, -97}, {}}};
    for (const auto& [point, zone] : cases)
        EXPECT_EQ(WorldLayout::ZoneAt(point.x, point.z), zone) << point.x << ", " << point.z;
}

TEST(WorldLayout, MeasuresIslandsWhereTheyStand) {
    EXPECT_EQ(WorldLayout::DistanceToIsland(Sable, 0, 0), 32);
    EXPECT_EQ(WorldLayout::DistanceToIsland(Lave, 74, -54), 0);
    // Lave is centred on (64, -64), so the point is 10 off the centre both ways and 32 - 10 = 22
    // from the edge.
    EXPECT_EQ(WorldLayout::DistanceToOutline(Lave, 74, -54), 22);
    EXPECT_EQ(WorldLayout::WorldBounds(Glace), (GroundBounds{-96, -32, 32, 96}));
}

TEST(WorldLayout, EveryLinkMeetsAtTheMiddleOfASharedEdge) {
    const std::vector<ZoneFrontier> frontiers = WorldLayout::Frontiers();
    // Three rows and three columns have two shared edges each.
    ASSERT_EQ(frontiers.size(), 12u);
    EXPECT_EQ(frontiers.front(), (ZoneFrontier{Potager, Sable, Side::East}));
    EXPECT_EQ(frontiers.back(), (ZoneFrontier{Foret, Glace, Side::North}));
    for (const WorldLink& link : WorldLayout::Links()) {
        EXPECT_EQ(WorldLayout::LinkGap(link), 0);
        EXPECT_EQ(WorldLayout::LinkDirection(link),
                  (WorldLayout::Origin(link.B) - WorldLayout::Origin(link.A)) / 64);
        EXPECT_EQ(WorldLayout::SideOf(link.B, link),
                  WorldLayout::Opposite(WorldLayout::SideOf(link.A, link)));
    }
    // With a gap of 0 there is no corridor, not even at the anchor of a link.
    EXPECT_FALSE(WorldLayout::OnLinkCorridor(32, 0, 1));
}

TEST(WorldLayout, ALinkWithAGapHasACorridor) {
    const WorldLink bridge[] = {{Foret, Sable, 32, 0, -32, 0, 10, LinkKind::Bridge}};
    EXPECT_EQ(WorldLayout::LinkGap(bridge[0]), 64);
    EXPECT_EQ(WorldLayout::LinkDirection(bridge[0]), (GroundPoint{1, 0}));
    // The bridge runs from x = -32 to x = 32 and is 10 wide. With the margin of 1 it reaches 5 + 1
    // = 6 sideways and 33 lengthways.
    const std::pair<GroundPoint, bool> cases[] = {{{0, 6}, true},   {{0, -6.1f}, false},
                                                  {{33, 0}, true},  {{33.1f, 0}, false},
                                                  {{-33, 0}, true}, {{-33.1f, 0}, false}};
    for (const auto& [point, onIt] : cases)
        EXPECT_EQ(WorldLayout::OnLinkCorridor(point.x, point.z, 1, bridge), onIt)
            << point.x << ", " << point.z;
}

TEST(WorldLayout, WeightsBlendNearAFrontierOnly) {
    // The expected shares fit a smoothstep over twice the half band: 2 units from Sable, 2 / 24
    // gives 0.01968, so Sable counts 0.98032 against 1, or 0.49503 of the sum. A half band of 1
    // must give the same as 12. Outside the world the nearest island counts alone, and (500, 32),
    // as near to Cimetiere as to Sable, goes to Sable.
    const struct {
        GroundPoint point;
        float halfBand;
        ZoneWeights expected;
    } cases[] = {{{30, 0}, 12, {0.50497, 0, 0.49503}}, {{30, 0}, 1, {0.50497, 0, 0.49503}},
                 {{16, 0}, 16, {2.0 / 3, 0, 1.0 / 3}}, {{0, 0}, 12, {1}},
                 {{500, 500}, 12, {0, 0, 0, 0, 0, 1}}, {{500, 32}, 12, {0, 0, 1}}};
    // Reused by all cases, so each call must overwrite the shares of the one before.
    ZoneWeights weights{};
    for (const auto& [point, halfBand, expected] : cases) {
        WorldLayout::Weights(point.x, point.z, halfBand, weights);
        for (std::size_t zone = 0; zone < ZoneCount; ++zone)
            EXPECT_NEAR(weights[zone], expected[zone], 1e-5)
                << point.x << ", " << point.z << " zone " << zone;
    }
}

}  // namespace pelmora
