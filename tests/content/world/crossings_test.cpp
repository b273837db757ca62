#include "content/world/crossings.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "content/islands/asie/plan.h"
#include "content/islands/islands.h"
#include "content/kit/painting.h"
#include "content/world/ground.h"
#include "content/world/island.h"
#include "engine/render/material.h"
#include "game/world/decor/ground_blend.h"

namespace pelmora {
namespace {

using IslandGrid::Half;

constexpr int Pixels = 1024;  // 16 a metre
constexpr float Scan = 0.005f, Inset = 0.05f;

Island Described(ZoneId zone) {
    return std::ranges::find(AllIslands(), zone, &IslandEntry::zone)->describe();
}

Vec2 OriginOf(ZoneId zone) {
    return {WorldLayout::Origin(zone).x, WorldLayout::Origin(zone).z};
}

/// One side of a frontier: an island, its side on the edge, and the way along the edge in the world's terms,
/// eastward or northward, which both sides share.
struct Bank {
    ZoneId zone;
    Island island;
    Side side;

    Vec2 Along() const { return glm::abs(OnSide(side, 0, 1)); }
    /// In the island's own metres: `along` from the middle of the edge, `inwards` from it.
    Vec2 Point(float along, float inwards) const { return OnSide(side, Half - inwards) + Along() * along; }
};

struct Span {
    float from;
    float to;
};

/// Where the island's paths cover the edge, within the corridor that its gate stands in.
std::vector<Span> PathsOnTheEdge(const Bank& bank) {
    std::vector<Span> spans;
    bool inside = false;
    for (float along = -IslandGrid::CorridorHalfWidth; along <= IslandGrid::CorridorHalfWidth;
         along += Scan) {
        const bool on = bank.island.terrain.DistanceToPath(bank.Point(along, Inset)) < 0;
        if (on && !inside) spans.push_back({along, along});
        if (on) spans.back().to = along;
        inside = on;
    }
    return spans;
}

/// The rows of the island's ground about the crossing, painted as the island finishes them.
Painting PaintedAbout(const Bank& bank, Span span) {
    const Rect near{glm::min(bank.Point(span.from, 0), bank.Point(span.to, 1)),
                    glm::max(bank.Point(span.from, 0), bank.Point(span.to, 1))};
    const auto row = [](float z) { return int((z + Half) / (2 * Half) * Pixels); };
    const int first = std::clamp(row(near.min.y) - 2, 0, Pixels - 1);
    const int last = std::clamp(row(near.max.y) + 2, 0, Pixels - 1);
    Painting ground(Int2(Pixels), IslandGrid::Cell, bank.island.ground.color, first, last - first + 1);
    if (bank.island.ground.paint) bank.island.ground.paint(ground, bank.island.terrain);
    PathCrossings::Pave(ground, bank.zone, bank.island.terrain);
    return ground;
}

float Gap(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

/// As the frontier's sheet is drawn, over the world's x and z: how much its clearings leave it covering.
float Covered(const Material& sheet, Vec2 world) {
    float covered = 1;
    for (const Material::Clearing& clearing : sheet.clearings) {
        const Vec2 line = clearing.to - clearing.from;
        const float t = std::clamp(Dot(world - clearing.from, line) / Dot(line, line), 0.0f, 1.0f);
        const float beyond = Length(world - clearing.from - line * t) - clearing.radius;
        const float x = std::clamp(beyond / clearing.fade, 0.0f, 1.0f);
        covered *= x * x * (3 - 2 * x);
    }
    return covered;
}

TEST(PathCrossing, BothIslandsPathsMeetOnTheEdgeAsWideAndAlikeAndTheSheetLeavesThemUncovered) {
    const Ref<Material> sheet = GroundMeetingMaterial();
    for (const WorldLink& link : WorldLayout::Links()) {
        const Bank a{link.A, Described(link.A), WorldLayout::SideOf(link.A, link)};
        const Bank b{link.B, Described(link.B), WorldLayout::SideOf(link.B, link)};
        const std::string name = fmt::format("{} to {}", NameOf(link.A), NameOf(link.B));
        const std::vector<Span> fromA = PathsOnTheEdge(a), fromB = PathsOnTheEdge(b);
        ASSERT_EQ(fromA.size(), 1u) << name;
        ASSERT_EQ(fromB.size(), 1u) << name;
        const Span path = fromA.front();
        EXPECT_NEAR(path.from, fromB.front().from, 2 * Scan) << name;
        EXPECT_NEAR(path.to, fromB.front().to, 2 * Scan) << name;

        const Painting groundA = PaintedAbout(a, path), groundB = PaintedAbout(b, path);
        const Vec2 edgeOfA = OriginOf(link.A) + a.Point(0, 0);
        const float width = path.to - path.from;
        for (float share = 0.1f; share < 0.95f; share += 0.1f) {
            const float along = path.from + share * width;
            const std::string where = fmt::format("{} at {:.2f}", name, along);
            EXPECT_LT(Gap(groundA.At(a.Point(along, Inset)), groundB.At(b.Point(along, Inset))), 0.05f)
                << where;
            // Laid on the edge, the sheet is wholly clear over the path.
            const Vec2 world = edgeOfA + a.Along() * along;
            EXPECT_EQ(GroundBlend::AlphaAt(0) * Covered(*sheet, world), 0) << where;
        }
        // And whole again beside it, where it hides the change of grain between the two grounds.
        for (const float beside : {path.from - 0.6f, path.to + 0.6f})
            EXPECT_GT(Covered(*sheet, edgeOfA + a.Along() * beside), 0.99f)
                << name << " beside, at " << beside;
    }
}

TEST(PathCrossing, TheSharedPavingIsNoDullGreyBetweenTwoFarApart) {
    // Between a blue and an orange, or a cream and a dark stone, the plain mean has hardly any colour left.
    const auto colourful = [](Color color) {
        return std::max({color.r, color.g, color.b}) - std::min({color.r, color.g, color.b});
    };
    for (const PathCrossing& crossing : PathCrossings::All()) {
        const Color a = PathCrossings::PavingOf(crossing.a), b = PathCrossings::PavingOf(crossing.b);
        const Color shared = crossing.Paving();
        EXPECT_GE(colourful(shared), 0.5f * std::max(colourful(a), colourful(b)))
            << NameOf(crossing.a) << " to " << NameOf(crossing.b);
        // Still between the two, channel by channel.
        for (const float Color::*channel : {&Color::r, &Color::g, &Color::b}) {
            EXPECT_GE(shared.*channel, std::min(a.*channel, b.*channel) - 1e-5f);
            EXPECT_LE(shared.*channel, std::max(a.*channel, b.*channel) + 1e-5f);
        }
    }
}

TEST(PathCrossing, TheTownsKerbsGiveOutShortOfTheEdgeEachAtItsOwnPlace) {
    // The town's streets have a light kerb just beyond their edges. Carried on to the edge, the kerbs of a
    // street would end there together, in a line across it.
    const Island town = Described(ZoneId::Ville);
    Painting ground(Int2(Pixels), IslandGrid::Cell, town.ground.color);
    town.ground.paint(ground, town.terrain);
    PathCrossings::Pave(ground, ZoneId::Ville, town.terrain);
    const auto light = [](Color color) { return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b; };
    constexpr float Kerb = 0.15f, Lighter = 0.1f, Deep = 12;
    std::vector<float> ends;
    for (const WorldLink& link : WorldLayout::Links()) {
        if (link.A != ZoneId::Ville && link.B != ZoneId::Ville) continue;
        const Bank bank{ZoneId::Ville, town, WorldLayout::SideOf(ZoneId::Ville, link)};
        float end[2] = {Deep, Deep};  // Where each kerb is first seen, coming in from the edge.
        for (float inwards = 0.05f; inwards < Deep; inwards += 0.05f) {
            std::optional<Span> street;
            for (float along = -IslandGrid::CorridorHalfWidth; along <= IslandGrid::CorridorHalfWidth;
                 along += 0.02f) {
                if (town.terrain.DistanceToPath(bank.Point(along, inwards)) >= 0) continue;
                if (!street) street = Span{along, along};
                street->to = along;
            }
            ASSERT_TRUE(street) << NameOf(link.A) << " to " << NameOf(link.B) << " at " << inwards;
            const float road = light(ground.At(bank.Point(Lerp(street->from, street->to, 0.25f), inwards)));
            const float rims[] = {street->from - Kerb, street->to + Kerb};
            for (int side = 0; side < 2; ++side) {
                if (end[side] == Deep && light(ground.At(bank.Point(rims[side], inwards))) > road + Lighter)
                    end[side] = inwards;
            }
        }
        ends.insert(ends.end(), std::begin(end), std::end(end));
    }
    ASSERT_EQ(ends.size(), 6u);
    for (const float end : ends) {
        EXPECT_GT(end, 1.5f);
        EXPECT_LT(end, 8) << "a kerb that is not there at all";
    }
    EXPECT_GT(std::ranges::max(ends) - std::ranges::min(ends), 0.5f)
        << "the kerbs end together: " << ::testing::PrintToString(ends);
}

TEST(PathCrossing, APathThatCrossesBendsToItOnItsLastMetresAndOthersStayAsTheyAre) {
    // The Potager's northern edge, where its crossing to the Bonbons lies in the middle.
    const PathCrossing crossing = PathCrossings::Of(ZoneId::Potager).at(1);
    ASSERT_EQ(crossing.b, ZoneId::Bonbons);
    const std::vector<Track> paths{
        {{{1, 16}, {1, 34}}, 1.6f},       // crosses off the middle, and narrower
        {{{-20, 30}, {-5, 30}}, 1.5f},    // runs along the edge
        {{{-20, 16}, {-20, 34}}, 1.5f}};  // leaves the island far from the crossing
    const std::vector<Track> joined = PathCrossings::Joined(ZoneId::Potager, paths);
    ASSERT_EQ(joined.size(), paths.size());
    for (const float z : {Half - 1, Half - 0.01f, Half + 1}) {
        EXPECT_NEAR(joined[0].Distance({crossing.width / 2, z}), 0, 0.01f) << z;
        EXPECT_NEAR(joined[0].Distance({-crossing.width / 2, z}), 0, 0.01f) << z;
    }
    // Farther in than the bend reaches, as it was.
    const float within = Half - PathCrossings::Reach - 1;
    EXPECT_NEAR(joined[0].Distance({1.8f, within}), 0, 0.01f);
    EXPECT_NEAR(joined[0].Distance({0.2f, within}), 0, 0.01f);
    for (std::size_t i = 1; i < paths.size(); ++i) EXPECT_EQ(joined[i].Line(), paths[i].Line()) << i;
}

TEST(PathCrossing, APathsVergeFadesOutOverItsLastMetresAndNoneIsLeftOnTheEdge) {
    // The glow beside a path, carried to the edge, would stop there in a line across the ground, where the
    // neighbour's path has a glow of another colour or none.
    // So would the thin rim along its edge, which ends on it, on one side or both, when only the verge fades.
    constexpr Color Plain{0.5f, 0.6f, 0.3f}, Verge{0.95f, 0.85f, 0.9f}, Rim{0.7f, 0.15f, 0.1f};
    constexpr float Beside = 0.3f, OnTheRim = 0.075f, Pixel = 64.0f / Pixels;
    for (const PathCrossing& crossing : PathCrossings::All()) {
        for (const ZoneId zone : {crossing.a, crossing.b}) {
            const Vec2 center = crossing.Center() - OriginOf(zone);
            const Vec2 outward = crossing.Across() * (zone == crossing.a ? 1.0f : -1.0f);
            const Vec2 along{outward.y, -outward.x};
            Terrain terrain;
            terrain.paths.push_back({{center - outward * 20.0f, center + outward * 2.0f}, crossing.width});
            // About the crossing's last metres, at the island's own pixels.
            const Rect about{center - 17.0f, center + 17.0f};
            Painting ground(Int2(about.Size() / Pixel), about, Plain);
            PaintPaths(ground, terrain, {Verge, Rim, Plain, Plain, 0}, PathCrossings::VergeFades(zone));
            const std::string name = fmt::format("{} towards {}", NameOf(zone),
                                                 NameOf(zone == crossing.a ? crossing.b : crossing.a));
            for (const auto& [off, what] : {std::pair{Beside, "verge"}, {OnTheRim, "rim"}}) {
                const auto at = [&](float inwards, float sign) {
                    return ground.At(center - outward * inwards +
                                     along * (sign * (crossing.width / 2 + off)));
                };
                for (const float sign : {-1.0f, 1.0f}) {
                    EXPECT_LT(Gap(at(Pixel / 2, sign), Plain), 1e-3f) << name << ", " << what;
                    EXPECT_LT(Gap(at(1, sign), Plain), 1e-3f) << name << ", " << what;
                    EXPECT_GT(Gap(at(14, sign), Plain), 0.2f) << name << ", " << what;
                    // By degrees, over metres.
                    for (float inwards = Pixel / 2; inwards < 14; inwards += Pixel)
                        EXPECT_LT(Gap(at(inwards, sign), at(inwards + Pixel, sign)), 0.03f)
                            << name << ", " << what << " at " << inwards;
                }
            }
        }
    }
}

TEST(PathCrossing, ThePavingKeepsToTheCrossingPathsNearTheEdgeAndOffTheFloors) {
    constexpr int Coarse = 256;
    for (const IslandEntry& entry : AllIslands()) {
        const Island island = entry.describe();
        Painting own(Int2(Coarse), IslandGrid::Cell, island.ground.color);
        if (island.ground.paint) island.ground.paint(own, island.terrain);
        Painting paved = own;
        PathCrossings::Pave(paved, entry.zone, island.terrain);
        const auto stays = [&](Vec2 point) {
            // The widest arena and camp floors, farther in than any crossing's paving, and off the paths.
            if (Distance(point, IslandGrid::Arena) < 6.6f || Distance(point, IslandGrid::Camp) < 3.3f)
                return true;
            const float inwards = Half - std::max(std::abs(point.x), std::abs(point.y));
            return inwards > 2 * PathCrossings::Reach || island.terrain.DistanceToPath(point) > 1;
        };
        int changed = 0, wrongly = 0;
        for (float z = -Half + 0.125f; z < Half; z += 0.25f) {
            for (float x = -Half + 0.125f; x < Half; x += 0.25f) {
                if (own.At({x, z}) == paved.At({x, z})) continue;
                ++changed;
                if (stays({x, z})) ++wrongly;
            }
        }
        EXPECT_EQ(wrongly, 0) << NameOf(entry.zone);
        EXPECT_GT(changed, 0) << NameOf(entry.zone);
    }
}

TEST(PathCrossing, TheAsiesFlagsThinOutInRaggedBaysBeforeEachOfItsCrossings) {
    // Laid on to where the shared paving covers them, the flags would end together in a row across the path.
    const Island asie = Described(ZoneId::Asie);
    Painting ground(Int2(Pixels), IslandGrid::Cell, asie.ground.color);
    asie.ground.paint(ground, asie.terrain);
    const auto light = [](Color color) { return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b; };
    constexpr float Stone = 0.5f, Deep = 12, Step = 1.0f / 16;  // Joints are darker, flags lighter.
    int crossings = 0;
    for (const PathCrossing& crossing : PathCrossings::Of(ZoneId::Asie)) {
        ++crossings;
        const Vec2 center = crossing.Center() - OriginOf(ZoneId::Asie);
        const Vec2 outward = crossing.Across() * (crossing.a == ZoneId::Asie ? 1.0f : -1.0f);
        const Vec2 along{outward.y, -outward.x};
        const std::string_view name = NameOf(crossing.a == ZoneId::Asie ? crossing.b : crossing.a);
        // For each line along the path, how far in its first flag lies, coming in from the edge.
        std::vector<float> ends;
        for (float aside = -crossing.width / 3; aside <= crossing.width / 3; aside += Step) {
            float end = Deep;
            for (float inwards = Step / 2; inwards < Deep && end == Deep; inwards += Step) {
                if (light(ground.At(center - outward * inwards + along * aside)) > Stone) end = inwards;
            }
            ends.push_back(end);
        }
        const auto [nearest, farthest] = std::ranges::minmax(ends);
        // Where the arena's rim lies within the paving's reach, the short path between has no room for the
        // flags to thin out: a flag there would stand, half paved or not at all, as a bar against the paving.
        const float rim = Half - Dot(IslandGrid::Arena, outward) - Asie::ArenaRadius;
        if (rim < PathCrossings::Reach) {
            EXPECT_GT(nearest, rim) << name << ": a flag between the arena and the crossing";
            continue;
        }
        EXPECT_GT(nearest, 1) << name << ": flags on the last metre";
        EXPECT_LT(farthest, 9) << name << ": a line with no flag near the edge";
        EXPECT_GT(farthest - nearest, 1.5f)
            << name << ": the flags end together, " << ::testing::PrintToString(ends);
    }
    EXPECT_EQ(crossings, 2);
}

}  // namespace
}  // namespace pelmora
