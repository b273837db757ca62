#include "content/world/ground.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "content/islands/asie/plan.h"
#include "content/islands/bonbons/plan.h"
#include "content/islands/foret/plan.h"
#include "content/islands/glace/plan.h"
#include "content/islands/lave/plan.h"
#include "content/islands/potager/plan.h"
#include "content/islands/sable/plan.h"
#include "content/islands/ville/plan.h"
#include "content/kit/painting.h"
#include "content/world/ambiences.h"
#include "content/world/layout.h"
#include "engine/render/material.h"
#include "game/world/decor/ground_blend.h"

namespace pelmora {
namespace {

using IslandGrid::Half;

constexpr Color Marked{0.9f, 0.1f, 0.15f};  // far from every ground's colour, as a path or a floor is
constexpr float MarkRadius = 1.2f;
// The most that a ground's colour changes over a pixel as it fades, as a share of all the way it goes.
constexpr float Step = 0.15f;

float Gap(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

Color GroundColor(ZoneId zone) {
    return AmbienceOf(zone)->groundColor;
}

/// A ground of the zone's mean colour, with a mark beside the middle of each side, painted as its island
/// paints it towards its neighbours.
Painting MetGround(ZoneId zone) {
    Painting ground(Int2(256), IslandGrid::Cell, GroundColor(zone));
    for (const Side side : AllSides) ground.Disc(OnSide(side, Half - MarkRadius, 12), MarkRadius, {Marked});
    PaintMeetings(ground, zone);
    return ground;
}

TEST(GroundMeeting, BothGroundsTakeTheBlendsColourOnTheEdgeFadingInwardsAndKeepWhatStandsOut) {
    for (const WorldLink& link : WorldLayout::Links()) {
        const Color mid = GroundBlend::Mid(GroundColor(link.A), GroundColor(link.B));
        for (const ZoneId zone : {link.A, link.B}) {
            const Painting ground = MetGround(zone);
            const Side side = WorldLayout::SideOf(zone, link);
            const Color own = GroundColor(zone);
            const std::string name = fmt::format("{} towards {}", NameOf(zone), NameOf(link.OtherEnd(zone)));
            for (float along = -9; along <= 9; along += 3) {  // clear of the corners, and of the marks
                EXPECT_LT(Gap(ground.At(OnSide(side, Half - 0.1f, along)), mid), 0.01f) << name << along;
                const Color halfway = ground.At(OnSide(side, Half - 7, along));
                EXPECT_GT(Gap(halfway, mid), 1e-4f) << name << along;
                EXPECT_GT(Gap(halfway, own), 1e-4f) << name << along;
                EXPECT_EQ(ground.At(OnSide(side, Half - 27, along)), own) << name << along;
                // No ruled line anywhere on the way in.
                for (float inwards = 0.25f; inwards < 27; inwards += 0.25f) {
                    const Color here = ground.At(OnSide(side, Half - inwards, along));
                    EXPECT_LT(Gap(here, ground.At(OnSide(side, Half - inwards + 0.25f, along))),
                              Step * Gap(own, mid))
                        << name << along << " " << inwards;
                }
            }
            EXPECT_LT(Gap(ground.At(OnSide(side, Half - MarkRadius, 12)), Marked), 1e-4f) << name;
        }
    }
    for (const ZoneId zone : WorldLayout::All) {
        const Painting ground = MetGround(zone);
        for (const Side side : AllSides) {
            if (WorldLayout::Neighbor(zone, side)) continue;
            EXPECT_EQ(ground.At(OnSide(side, Half - 0.1f, 0)), GroundColor(zone)) << NameOf(zone);
        }
    }
}

TEST(GroundMeeting, AVergeOfItsOwnColourAlongAnEdgeTakesTheBlendsColourThere) {
    // A ground whose mean lies far from what it shows along its edges, as a paved town with grass verges.
    constexpr Color Verge{0.3f, 0.55f, 0.2f};
    constexpr float VergeDepth = 4;
    for (const WorldLink& link : WorldLayout::Links()) {
        const Color mid = GroundBlend::Mid(GroundColor(link.A), GroundColor(link.B));
        const ZoneId zone = link.A;
        Painting ground(Int2(256), IslandGrid::Cell, GroundColor(zone));
        ground.Mark(
            IslandGrid::Cell,
            [](Vec2 point) { return Half - VergeDepth - std::max(std::abs(point.x), std::abs(point.y)); },
            {Verge});
        PaintMeetings(ground, zone);
        const Side side = WorldLayout::SideOf(zone, link);
        for (float along = -9; along <= 9; along += 3) {
            EXPECT_LT(Gap(ground.At(OnSide(side, Half - 0.1f, along)), mid), 0.01f) << NameOf(zone) << along;
            // Behind the verge, the ground of the mean colour drifts as well.
            EXPECT_GT(Gap(ground.At(OnSide(side, Half - 6, along)), GroundColor(zone)), 1e-4f)
                << NameOf(zone) << along;
        }
        EXPECT_EQ(ground.At({0, 0}), GroundColor(zone)) << NameOf(zone);
    }
}

TEST(GroundMeeting, EachEdgeKeepsItsOwnBlendsColourUpToACornerWhereTwoMeet) {
    // Where two of an island's sides meet a neighbour each, neither side's drift may run along the other's
    // edge, or the blend laid there would show as a pale band towards the corner.
    int corners = 0;
    for (const ZoneId zone : WorldLayout::All) {
        const Painting ground = MetGround(zone);
        for (const WorldLink& link : WorldLayout::LinksOf(zone)) {
            const Side side = WorldLayout::SideOf(zone, link);
            const Color mid = GroundBlend::Mid(GroundColor(zone), GroundColor(link.OtherEnd(zone)));
            for (const WorldLink& other : WorldLayout::LinksOf(zone)) {
                const Side across = WorldLayout::SideOf(zone, other);
                const float towards = Dot(OnSide(across, 1), OnSide(side, 0, 1));
                if (std::abs(towards) < 0.5f) continue;  // the same side, or the opposite one
                ++corners;
                for (const float short_ : {0.5f, 1.0f, 3.0f, 8.0f}) {
                    const Vec2 at = OnSide(side, Half - 0.1f, towards * (Half - short_));
                    EXPECT_LT(Gap(ground.At(at), mid), 0.02f)
                        << NameOf(zone) << " towards " << NameOf(link.OtherEnd(zone)) << ", " << short_
                        << " m short of the corner with " << NameOf(other.OtherEnd(zone));
                }
            }
        }
    }
    EXPECT_GT(corners, 0);
}

TEST(GroundMeeting, AVergeThatChangesAlongItsEdgeTakesTheBlendsColourAllAlong) {
    // A spill of one colour along one half of a side and of another along the rest, as where the spill of a
    // second neighbour's ground begins towards a corner.
    constexpr Color First{0.3f, 0.55f, 0.2f}, Second{0.45f, 0.42f, 0.5f};
    constexpr float VergeDepth = 4;
    for (const WorldLink& link : WorldLayout::Links()) {
        const ZoneId zone = link.A;
        const Side side = WorldLayout::SideOf(zone, link);
        const Color mid = GroundBlend::Mid(GroundColor(zone), GroundColor(link.B));
        Painting ground(Int2(256), IslandGrid::Cell, GroundColor(zone));
        for (const auto& [colour, sign] : {std::pair{First, -1.0f}, std::pair{Second, 1.0f}}) {
            const Vec2 inner = OnSide(side, Half - VergeDepth, 0), outer = OnSide(side, Half, sign * Half);
            ground.Polygon(
                {inner, OnSide(side, Half - VergeDepth, sign * Half), outer, OnSide(side, Half, 0)},
                {colour});
        }
        PaintMeetings(ground, zone);
        for (const float along : {-24.0f, -12.0f, 12.0f, 24.0f}) {
            EXPECT_LT(Gap(ground.At(OnSide(side, Half - 0.1f, along)), mid), 0.02f) << NameOf(zone) << along;
        }
    }
}

TEST(GroundMeeting, TheDriftEndsInRaggedBaysRatherThanAlongALine) {
    // How deep into the ground the drift still shows, metre by metre along the middle of each shared edge.
    constexpr float Pixel = 64.0f / 256;
    for (const WorldLink& link : WorldLayout::Links()) {
        for (const ZoneId zone : {link.A, link.B}) {
            const Painting ground = MetGround(zone);
            const Side side = WorldLayout::SideOf(zone, link);
            std::vector<float> ends;
            for (float along = -20; along <= 20; along += 1) {
                float end = 0;
                for (float inwards = Pixel / 2; inwards < Half; inwards += Pixel) {
                    if (Gap(ground.At(OnSide(side, Half - inwards, along)), GroundColor(zone)) > 2e-3f)
                        end = inwards;
                }
                ends.push_back(end);
            }
            const auto [shallowest, deepest] = std::ranges::minmax(ends);
            EXPECT_GT(deepest - shallowest, 4) << NameOf(zone) << " towards " << NameOf(link.OtherEnd(zone));
        }
    }
}

TEST(GroundMeeting, TheBlendCoversTheEdgeWhollyAndNoCampOrArenaNearIt) {
    const Ref<Material> blend = GroundMeetingMaterial();
    ASSERT_EQ(blend->blend, Blend::Alpha);
    // As drawn: the strip's alpha runs straight between its rows of vertices.
    const auto shown = [&](float fromEdge) {
        const float row = std::floor(fromEdge / GroundBlend::AcrossStep) * GroundBlend::AcrossStep;
        const float alpha =
            Lerp(GroundBlend::AlphaAt(row), GroundBlend::AlphaAt(row + GroundBlend::AcrossStep),
                 (fromEdge - row) / GroundBlend::AcrossStep);
        return std::clamp(alpha * blend->opacity + blend->opacityShift, 0.0f, 1.0f);
    };
    EXPECT_NEAR(shown(0), 1, 1e-4f);
    EXPECT_GT(shown(0.25f), 0.5f);
    // Gone within a stride, so that a path painted to the edge on both sides reads as one across it.
    for (float at = 0.1f; at < 0.55f; at += 0.1f) EXPECT_LT(shown(at), shown(at - 0.1f)) << at;
    for (float at = 0.75f; at < GroundBlend::Width; at += 0.25f) EXPECT_EQ(shown(at), 0) << at;

    // The floors nearest a linked side: the arenas by the northern one, the camps by the southern.
    const float arena = std::max({Asie::ArenaRadius, Foret::ArenaRadius, Lave::ArenaRadius,
                                  Potager::ArenaRadius, Sable::ArenaFloor.radius, Ville::ArenaRadius});
    EXPECT_EQ(shown(Half - IslandGrid::Arena.y - arena), 0);
    const float camp =
        std::max({Bonbons::CampRadius, Glace::CampRadius, Lave::CampRadius, Sable::CampFloor.radius});
    EXPECT_EQ(shown(Half + IslandGrid::Camp.y - camp), 0);
}

}  // namespace
}  // namespace pelmora
