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
#include "content/kit/shapes.h"
#include "content/world/ambiences.h"
#include "content/world/layout.h"
#include "content/world/terrain.h"
#include "engine/render/material.h"
#include "game/world/decor/ground_blend.h"

namespace pelmora {
namespace {

using IslandGrid::CorridorHalfWidth;
using IslandGrid::CorridorStart;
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

TEST(GroundMeeting, ASoftBorderOfAVergeStaysSoftAsTheGroundDrifts) {
    // A verge of the neighbour's own ground along the edge, whose inner border fades softly into the ground
    // a little way in: the drift may not turn that fade into a step ruled along the edge.
    constexpr float VergeDepth = 2.4f, Softness = 0.8f, Pixel = 64.0f / 512;
    for (const WorldLink& link : WorldLayout::Links()) {
        for (const ZoneId zone : {link.A, link.B}) {
            const Side side = WorldLayout::SideOf(zone, link);
            Painting bare(Int2(512), IslandGrid::Cell, GroundColor(zone));
            bare.Mark(IslandGrid::Cell,
                      [&](Vec2 point) { return Half - VergeDepth - Dot(point, OnSide(side, 1)); },
                      {GroundColor(link.OtherEnd(zone)), Softness});
            Painting ground = bare, plain(bare.Size(), IslandGrid::Cell, GroundColor(zone));
            PaintMeetings(ground, zone);
            // What the drift alone changes from pixel to pixel, on a plain ground.
            PaintMeetings(plain, zone);
            const std::string name = fmt::format("{} towards {}", NameOf(zone), NameOf(link.OtherEnd(zone)));
            for (float along = -12; along <= 12; along += 4) {
                for (float inwards = Pixel / 2; inwards < 8; inwards += Pixel) {
                    const Vec2 here = OnSide(side, Half - inwards, along),
                               next = OnSide(side, Half - inwards - Pixel, along);
                    EXPECT_LT(Gap(ground.At(here), ground.At(next)),
                              1.5f * Gap(bare.At(here), bare.At(next)) + Gap(plain.At(here), plain.At(next)) +
                                  0.005f)
                        << name << " " << along << " " << inwards;
                }
            }
        }
    }
}

TEST(GroundMeeting, TheSoftBorderOfABedNearAnEdgeFadesStraightIntoTheDriftedGround) {
    // A bed of earth a colour apart from the ground, a little way in, whose rim fades softly into it: across
    // that fade each pixel lies between the drifted ground and the bed, and takes no colour of its own,
    // as a glow round the bed would, some 0.15 off the way.
    constexpr Vec3 Earth{0.2f, -0.16f, 0.03f};  // from the ground's mean to the bed's colour
    constexpr float BedRadius = 3, Softness = 1.2f, Pixel = 64.0f / 512;
    for (const WorldLink& link : WorldLayout::Links()) {
        for (const ZoneId zone : {link.A, link.B}) {
            const Side side = WorldLayout::SideOf(zone, link);
            const Color own = GroundColor(zone);
            const Color bed{std::clamp(own.r + Earth.x, 0.0f, 1.0f), std::clamp(own.g + Earth.y, 0.0f, 1.0f),
                            std::clamp(own.b + Earth.z, 0.0f, 1.0f)};
            const Vec2 center = OnSide(side, Half - 1.5f - BedRadius, 4);
            Painting ground(Int2(512), IslandGrid::Cell, own), plain = ground;
            ground.Disc(center, BedRadius, {bed, Softness});
            PaintMeetings(ground, zone);
            PaintMeetings(plain, zone);
            const Color drifted = ground.At(center);
            const std::string name = fmt::format("{} towards {}", NameOf(zone), NameOf(link.OtherEnd(zone)));
            for (const float bearing : {-60.0f, -30.0f, 0.0f, 30.0f, 60.0f}) {
                const Vec2 outward = OnSide(side, 1) * std::cos(Radians(bearing)) +
                                     OnSide(side, 0, 1) * std::sin(Radians(bearing));
                for (float off = BedRadius - Softness; off < BedRadius + Softness; off += Pixel) {
                    const Vec2 here = center + outward * off;
                    const Vec3 from = Vec3(plain.At(here).r, plain.At(here).g, plain.At(here).b),
                               to = Vec3(drifted.r, drifted.g, drifted.b),
                               rgb = Vec3(ground.At(here).r, ground.At(here).g, ground.At(here).b);
                    const float t =
                        std::clamp(Dot(rgb - from, to - from) / Dot(to - from, to - from), 0.0f, 1.0f);
                    EXPECT_LT(Length(rgb - Lerp(from, to, t)), 0.1f) << name << " " << bearing << " " << off;
                }
            }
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
    // Wholly over the line and a few centimetres beside it, where a row of pixels straddles the two grounds'
    // own edges.
    for (const float at : {0.0f, 0.02f, 0.04f}) EXPECT_EQ(shown(at), 1) << at;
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

/// What a detail tile, laid on with that strength, multiplies the ground under it by: on the average, and how
/// far from that it strays.
struct LaidOn {
    float mean;
    float spread;
};

LaidOn Laying(void (*paint)(Painting&), float strength) {
    Painting tile(Int2(384), {Vec2(0), Vec2(4)}, Color::Grey(0.5f));
    paint(tile);
    double sum = 0, squares = 0;
    for (const Color32 pixel : tile.Pixels()) {
        const double shade = 1 + strength * (2.0 * pixel.r / 255 - 1);
        sum += shade;
        squares += shade * shade;
    }
    const double count = static_cast<double>(tile.Pixels().size()), mean = sum / count;
    return {static_cast<float>(mean), static_cast<float>(std::sqrt(squares / count - mean * mean))};
}

TEST(GroundGrain, TheLavesOwnGrainIsWholeInlandAndAsSoftAsItsNeighboursOnTheEdgesWhereTheyMeet) {
    const GrainOnMeetings grain = GrainOnMeetings::Of(Lave::PaintBasaltGrain);
    const LaidOn soft = Laying(PaintMottling, 1), basalt = Laying(Lave::PaintBasaltGrain, 1);
    ASSERT_GT(basalt.spread, 1.5f * soft.spread);  // what makes the line show, were the grain whole up to it
    const LaidOn onEdges = Laying(Lave::PaintBasaltGrain, grain.share);
    EXPECT_NEAR(onEdges.spread, soft.spread, 0.05f * soft.spread);
    // And as bright: a path painted alike on both sides keeps one tone across the line.
    EXPECT_NEAR(onEdges.mean * grain.Brightening(grain.share), soft.mean, 0.004f);
    EXPECT_EQ(grain.Brightening(1), 1);
    for (float strength = grain.share; strength < 1; strength += 0.02f)
        EXPECT_LT(std::abs(grain.Brightening(strength + 0.02f) - grain.Brightening(strength)), 0.005f);
    EXPECT_EQ(GrainOnMeetings::Of(PaintMottling).share, 1);
    EXPECT_EQ(GrainOnMeetings::Of(PaintMottling).Brightening(0.5f), 1);

    // The Lave meets the Sable to its north and the Ville to its west; the sea lies to its south and east.
    struct Case {
        Side side;
        float inwards;
        float inland;
    };
    constexpr Case Cases[] = {
        {Side::North, 0.2f, 0}, {Side::West, 0.2f, 0}, {Side::North, 1.5f, 0}, {Side::West, 1.5f, 0},
        {Side::North, 23, 1},   {Side::West, 23, 1},   {Side::South, 0.2f, 1}, {Side::East, 0.2f, 1},
    };
    // Clear of the corners, where another side may be near.
    for (const auto& [side, inwards, inland] : Cases) {
        for (float along = -8; along <= 8; along += 2)
            EXPECT_EQ(InlandFromMeetings(ZoneId::Lave, OnSide(side, Half - inwards, along)), inland)
                << NameOf(side) << " " << inwards << " " << along;
    }
    EXPECT_EQ(InlandFromMeetings(ZoneId::Lave, Vec2(0)), 1);
    // Eased in bays over some metres, with no ruled line on the way.
    for (float along = -8; along <= 8; along += 2) {
        float before = 0;
        for (float inwards = 0.25f; inwards < 23; inwards += 0.25f) {
            const float here = InlandFromMeetings(ZoneId::Lave, OnSide(Side::North, Half - inwards, along));
            EXPECT_LT(std::abs(here - before), 0.12f) << along << " " << inwards;
            before = here;
        }
    }
}

constexpr Color Plain{0.8f, 0.7f, 0.5f};
constexpr Color Shade{0.1f, 0.1f, 0.25f};

float Darkening(Color color) {
    return (Plain.r + Plain.g + Plain.b) - (color.r + color.g + color.b);
}

Model Pyramid() {
    return Model(Shapes::Block({6.4f, 4.9f, 6.4f}));
}
Model Trunk() {
    return Model(Shapes::Cylinder(0.4f, 5));
}
Model Slab() {
    return Model(Shapes::Block({2, 0.4f, 2}));
}
Model Crown() {  // wide, and standing off its foot to one side
    return Model(Shapes::Block({0.6f, 4, 0.6f}) + Shapes::Sphere(3).Moved(2.5f, 4, 0));
}

constexpr Prop Stepped{.model = {"test/pyramid", Pyramid}, .size = {6.4f, 6.4f}, .solid = true};
constexpr Prop Rotunda{.model = {"test/trunk", Trunk}, .radius = 3, .shade = 0.45f, .shadeSpread = 0.9f};
constexpr Prop Tree{.model = {"test/trunk", Trunk}, .radius = 0.4f, .solid = true, .shadeSpread = 1.3f};
constexpr Prop Flagstone{.model = {"test/slab", Slab}, .size = {2, 2}};
constexpr Prop Leaning{.model = {"test/crown", Crown}, .radius = 0.3f, .solid = true};

TEST(PropShade, GroundsAPropAtItsRimAndLeavesNoDarkShapeOfItWithin) {
    struct Case {
        const Prop* prop;
        float yaw;
    };
    for (const Case& item : {Case{&Stepped, 0}, Case{&Stepped, 203}, Case{&Rotunda, 0}, Case{&Tree, 0}}) {
        const PlacedProp placed{item.prop, Vec3(0), item.yaw, 1, Colors::White};
        Painting ground(Int2(512), {Vec2(-8), Vec2(8)}, Plain);
        PaintPropShade(ground, placed, Shade);
        const float spread = item.prop->shadeSpread, pixel = 16.0f / 512;
        const std::string name = fmt::format("{} turned {}", item.prop->model.name, item.yaw);
        for (float x = -7.5f; x <= 7.5f; x += 0.125f) {
            for (float z = -7.5f; z <= 7.5f; z += 0.125f) {
                const float distance = placed.Distance({x, z});
                const float darker = Darkening(ground.At({x, z}));
                const std::string where = fmt::format("{} at {}, {}", name, x, z);
                // Inside, beyond the rim, and far outside: as bare as the ground round it.
                if (distance < -ShadeRim - pixel || distance > 1.25f * spread + pixel) {
                    EXPECT_NEAR(darker, 0, 1e-4f) << where;
                }
                // On its edge and just beyond it, the shade that sets it on the ground.
                if (std::abs(distance) < pixel || std::abs(distance - spread / 4) < pixel) {
                    EXPECT_GT(darker, 0.5f * item.prop->shade * Darkening(Shade)) << where;
                }
            }
        }
    }
}

TEST(PropShade, TheWorldClearsThePropsInAnOpenCorridorOrLowAlongAnOpenEdgeAndThoseThatARuleClears) {
    // A zone with a side open to a neighbour and a side that is not.
    const auto opens = [](ZoneId zone, Side side) { return WorldLayout::Neighbor(zone, side).has_value(); };
    const auto found = std::ranges::find_if(WorldLayout::All, [&](ZoneId zone) {
        return std::ranges::any_of(AllSides, [&](Side side) { return opens(zone, side); }) &&
               std::ranges::any_of(AllSides, [&](Side side) { return !opens(zone, side); });
    });
    ASSERT_NE(found, std::end(WorldLayout::All));
    const ZoneId zone = *found;
    const Side open = *std::ranges::find_if(AllSides, [&](Side side) { return opens(zone, side); });
    const Side closed = *std::ranges::find_if(AllSides, [&](Side side) { return !opens(zone, side); });

    // The yaw that turns a model's +x back along the side, towards the middle of its opening.
    const Vec2 back = -OnSide(open, 0, 1);
    const float towards = Degrees(std::atan2(-back.y, back.x));
    struct Case {
        const Prop* prop;
        Vec2 at;
        float yaw;
        bool cleared;
        std::string_view what;
    };
    const Case cases[] = {
        {&Tree, OnSide(open, CorridorStart + 4, 2), 0, true, "a tree in the open corridor"},
        {&Tree, OnSide(closed, CorridorStart + 4, 2), 0, false, "the same where no frontier opens"},
        {&Tree, OnSide(open, CorridorStart - 8, 0), 0, false, "the same short of the corridor"},
        {&Flagstone, OnSide(open, CorridorStart + 4, -2), 0, false, "a flagstone, lower than a kerb"},
        {&Leaning, OnSide(open, CorridorStart + 4, CorridorHalfWidth + 1.5f), towards, true,
         "a crown that leans over the corridor, from a foot beside it"},
        {&Leaning, OnSide(open, CorridorStart + 4, CorridorHalfWidth + 1.5f), towards + 180, false,
         "the same leaning away"},
        {&Flagstone, OnSide(open, Half - 3.5f, 14), 0, true, "a flagstone by the open edge, with its fence"},
        {&Flagstone, OnSide(closed, Half - 3.5f, 14), 0, false, "the same by an edge that never opens"},
        {&Tree, OnSide(open, Half - 3.5f, 18), 0, false, "a tree by the open edge, too tall to go with it"},
    };
    Layout layout(zone, {}, {});
    for (const Case& item : cases) layout.Place(*item.prop, item.at, {item.yaw});
    const std::vector<bool> cleared = PropsTheWorldClears(zone, layout);
    ASSERT_EQ(cleared.size(), std::size(cases));
    for (std::size_t i = 0; i < cleared.size(); ++i) EXPECT_EQ(cleared[i], cases[i].cleared) << cases[i].what;

    // The burnt thicket that closes the Lave's north-west corner.
    constexpr Prop Thicket{.model = {"test/trunk", Trunk}, .radius = 0.4f, .name = "Lv_ArbreCalcine"};
    Layout lave(ZoneId::Lave, {}, {});
    lave.Place(Thicket, {-22, 25});
    lave.Place(Thicket, {-10, 12});
    EXPECT_EQ(PropsTheWorldClears(ZoneId::Lave, lave), std::vector<bool>({true, false}));
}

TEST(PropShade, TheTallDecorNearAnEdgeGoesOffItsIslandAndSoHasNoRing) {
    constexpr Prop Unshaded{.model = {"test/trunk", Trunk}, .radius = 0.4f, .shade = 0};
    // 22 metres in from an edge, the band where the world hides tall decor ends.
    constexpr float BandEnd = Half - 22;
    struct Case {
        const Prop* prop;
        Vec2 at;
        bool hidden;
        std::string_view what;
    };
    const Case cases[] = {
        {&Tree, {3, Half - 5}, true, "a tree by the north edge"},
        {&Tree, {-(BandEnd + 1), -4}, true, "a tree just inside the band, off the west edge"},
        {&Tree, {BandEnd - 1, BandEnd - 1}, false, "a tree in the middle, out of every band"},
        {&Flagstone, {0, -(Half - 3)}, false, "a flagstone by the south edge, too low to go"},
        {&Unshaded, {Half - 4, 0}, false, "a tall post by the east edge, which has no ring"},
        {&Leaning, {BandEnd - 1, 0}, true, "a crown that leans into the band, from a foot out of it"},
    };
    Layout layout(ZoneId::Potager, {}, {});
    for (const Case& item : cases) layout.Place(*item.prop, item.at, {0});
    const std::vector<bool> hidden = PropsHiddenOffTheIsland(layout);
    ASSERT_EQ(hidden.size(), std::size(cases));
    for (std::size_t i = 0; i < hidden.size(); ++i) EXPECT_EQ(hidden[i], cases[i].hidden) << cases[i].what;
}

}  // namespace
}  // namespace pelmora
