#include "content/islands/sable/plan.h"
#include "content/islands/sable/props.h"

namespace pelmora::Sable {
namespace {

/// Where the monsters line up for their portraits, in front of the camp.
constexpr Rect Stage{{-4, -21}, {4, -6}};

/// Where the camp is photographed from: nothing may crowd the lens.
constexpr Rect CampCameraFoot{{-10.5f, -19}, {-7, -15}};
/// The dune from which the pool is seen over the palms: no cactus between it and the water.
constexpr Rect OasisOutlook{{10.5f, -16.5f}, {14.5f, -12}};

struct Site {
    const Prop* prop;
    Vec2 at;
    float yaw = 180;
    float scale = 1;
};

constexpr Site Sites[] = {
    // The caravan's camp
    {&Brazier, Hearth, 0, 1.05f},
    {&Rug, {-3.2f, -25.3f}, 10},
    {&Rug, {3.6f, -23.2f}, 240},
    {&Jars, {-4.7f, -22.3f}},
    {&Tent, {-6.2f, -14.8f}, 150},
    // The stalls stand square to the axes: turned, their boxes would take in ground where the chef walks.
    {&SpiceStall, {5.4f, -17}, 180},
    {&Camel, {5.6f, -13.6f}, 240},
    {&Palm, {-7.6f, -12.2f}, 90},
    {&Jars, {5, -19.6f}, 60},
    {&Tent, {-9.2f, -25}, 120},
    {&Palm, {8.8f, -24.4f}},
    {&BarrelCactus, {3, -26.6f}},
    {&Tagine, {-2.1f, -24.2f}},
    {&Baggage, {-6, -21.9f}, 200},
    {&Baggage, {-7.4f, -26.8f}, 140},
    // The chef's own tent behind the hearth, aside from the portrait cameras
    {&Tent, {-3, -27.9f}, 20, 0.9f},
    // The crossroads, where there is fighting: only low things in the middle
    {&Ribcage, {-3.8f, -4.6f}, 140},
    {&BrokenColumn, {4.6f, -5.6f}},
    {&BrokenColumn, {-5, -10.2f}, 40},
    {&BrokenColumn, {3.2f, -2.6f}, 300},
    {&Jars, {-2.9f, 2.6f}},
    {&Agave, {4.9f, -9.8f}},
    {&Mesa, {5.2f, 4.8f}, 0, 0.8f},
    {&Stele, {2.45f, 2.4f}, 195, 1.15f},
    {&Obelisk, {-8.6f, 5.6f}},
    {&Sphinx, {-11.6f, 3.9f}},
    {&Column, {10.6f, 2.8f}},
    {&Column, {13.6f, 3.2f}},
    {&BrokenColumn, {16.6f, 3.4f}},
    {&Ribcage, {20.6f, -5}, 230, 1.7f},
    {&Mesa, {14, -10.4f}},
    {&Obelisk, {-15, -10.6f}},
    {&Mesa, {-25.6f, -10.6f}, 40, 1.2f},
    // The village
    {&DomedHouse, {-21, -15.2f}},
    {&House, {-26.4f, -18.4f}, 130},
    {&House, {-16, -16.4f}, 200},
    {&DomedHouse, {-14.6f, -26.4f}, 215},
    {&SpiceStall, {-26.4f, -22}, 90},
    {&Well, Souk.center},
    {&Rug, {-17.4f, -23.4f}, 200},
    {&Jars, {-18.5f, -17.2f}},
    {&Jars, {-23.4f, -17.4f}},
    {&Column, {-27.4f, -26.6f}},
    {&BrokenColumn, {-22.4f, -27.4f}},
    {&BrokenColumn, {-24.2f, -24.6f}, 250},
    {&Stele, {-25.6f, -25.4f}, 40},
    {&Palm, {-24.4f, -14.6f}},
    {&Camel, {-11, -18}, 120},
    // The oasis
    {&Palm, {16, -15.8f}, 20},
    {&Palm, {19.6f, -14.8f}, 100, 1.2f},
    {&Palm, {23, -15.6f}, 160},
    {&Palm, {25.4f, -19}, 190, 1.1f},
    {&Palm, {13.8f, -18}},
    {&Camel, {17.4f, -24}, 40},
    {&Tent, {27, -15.4f}, 220},
    {&Rug, {20.8f, -24.4f}},
    // The canyon
    {&Mesa, {5.2f, 12.2f}, 70},
    {&CanyonWall, {10.4f, 13.6f}},
    {&CanyonWall, {22.4f, 5.4f}, 0},
    {&CanyonWall, {14.6f, 5.7f}},
    {&Mesa, {-5.6f, 12.4f}, 30},
    {&CanyonWall, {-10.6f, 13.6f}, 180},
    {&Mesa, {-28.4f, 10.6f}, 0, 1.3f},
    {&Mesa, {28.6f, 8.6f}, 50, 1.2f},
    {&Mesa, {-16, 12.6f}},
    // A roadside shrine on the way in from the west, its guardian across the road: both short of the way
    // that the world keeps clear from the western edge, which would take them away and leave their shade
    {&Column, {-19.2f, 3.6f}},
    {&Column, {-15, 3.8f}},
    {&BrokenColumn, {-17.1f, 4.4f}, 100},
    {&Stele, {-17.1f, 5.6f}, 180, 0.9f},
    {&Jars, {-20.8f, 5}},
    {&Sphinx, {-18.4f, -4.8f}, 30, 0.8f},
    {&BrokenColumn, {-15.4f, -5.6f}, 20},
    {&Jars, {-20.8f, -3.4f}, 200},
    // A caravan's halt by the eastern rim, south of the road
    {&Tent, {26.4f, -6.6f}, 250, 0.9f},
    {&Camel, {23, -8.8f}, 300},
    {&Baggage, {24.4f, -4.7f}, 30},
    {&Jars, {27.4f, -3.4f}, 120},
    {&Palm, {28.4f, -1.6f}, 60},
    // The tombs
    {&Pyramid, {17.6f, 24}},
    {&Sphinx, {22.8f, 18.6f}, 200},
    {&Stele, {27.3f, 24.2f}, 270},
    {&Column, {27.4f, 27.4f}},
    {&BrokenColumn, {22.6f, 28.2f}, 120},
    {&BrokenColumn, {27.8f, 20.6f}, 30},
    {&Jars, {25.6f, 20.8f}},
    {&Sphinx, {-19, 25.8f}, 180, 1.5f}};

/// Each stands on both sides of the arena's axis. Those in the north corridor are low; the pylons stand just
/// outside it, or the world would take them away, and more than 4 m from the edge, or the world would take
/// their ground from them when the frontier opens, as it does from the low decor along an open edge.
constexpr Site ArenaSites[] = {
    {&Sphinx, {4.4f, 14.9f}, 180, 0.75f}, {&Obelisk, {6.4f, 17}}, {&Column, {8, 20}},     {&Column, {8, 23}},
    {&Obelisk, {8.2f, 25.6f}, 180, 1.3f}, {&Jars, {4.2f, 27.2f}}, {&Pylon, {8.9f, 27.9f}}};

void LayLandmarks(Layout& layout) {
    for (const auto& [prop, at, yaw, scale] : Sites) layout.Place(*prop, at, {yaw, scale});
    for (const auto& [prop, at, yaw, scale] : ArenaSites) {
        layout.Place(*prop, at, {yaw, scale});
        layout.Place(*prop, {-at.x, at.y}, {yaw, scale});
    }
    for (const Vec2 at : Braziers) layout.Place(Brazier, at);
    layout.Place(Bridge, Ford, {.height = 0});
    for (const float x : {Ford.x - 1.85f, Ford.x + 1.85f})
        layout.AddWall({x, Ford.y - 2.4f}, {x, Ford.y + 2.4f});
    layout.Ring(Temple.center, Temple.radius + 0.3f,
                {.props = {&Column, &Column, &BrokenColumn}, .spacing = 3});
    layout.Hedge({.props = {&MudWall}, .spacing = 2.4f, .jitter = 0.1f});
    for (const auto& [center, radius] : {Souk, Temple, Crossroads, CampFloor, ArenaFloor})
        layout.Reserve({center - radius * 0.92f, center + radius * 0.92f});
    layout.Reserve(Stage);
    layout.Reserve(CampCameraFoot);
    layout.Reserve(OasisOutlook);
}

void LayScrub(Layout& layout) {
    const Rect oasis{Oasis.center - Oasis.radius, Oasis.center + Oasis.radius};
    const Where dry = layout.BesideWater(2.4f, 99);
    layout.Scatter(
        {.props = {&Papyrus}, .count = 34, .area = oasis, .where = layout.BesideWater(0.2f, 2), .clump = 3});
    layout.Scatter({.props = {&Palm},
                    .count = 7,
                    .where = layout.BesideWater(1, 2.5f),
                    .scale = {1, 1.2f},
                    .gap = 1.5f});
    layout.Scatter(
        {.props = {&Papyrus, &Stones}, .count = 44, .where = layout.BesideWater(0.3f, 1.2f), .clump = 3});
    layout.Scatter({.props = {&Saguaro, &Saguaro, &Boulder},
                    .count = 48,
                    .where = dry,
                    .gap = 1,
                    .clump = 2,
                    .clumpRadius = 2.2f});
    layout.Scatter({.props = {&BarrelCactus, &Agave},
                    .count = 64,
                    .where = dry,
                    .gap = 0.2f,
                    .clump = 2,
                    .clumpRadius = 1.3f});
    layout.Scatter(
        {.props = {&Stones, &DryGrass}, .count = 90, .where = layout.BesidePaths(0.2f, 0.8f), .clump = 3});
    layout.Scatter({.props = {&DryGrass}, .count = 70, .where = dry, .clump = 4});
}

void LayHorizon(Layout& layout) {
    for (const Site& site : {Site{&Pyramid, {-22, 62}, 160, 4}, Site{&Pyramid, {14, 74}, 200, 5.5f},
                             Site{&Pyramid, {52, 50}, 215, 3}})
        layout.Place(*site.prop, site.at,
                     {site.yaw, site.scale, layout.Land().Height(site.at) - site.scale * 0.6f});
    // Caravans on their way across the erg, beyond the village and beyond the oasis.
    for (const auto& [leader, heading] :
         {std::pair{Vec2(-43, -40), 300.0f}, std::pair{Vec2(34, -47), 75.0f}}) {
        for (int i = 0; i < 4; ++i) {
            const Vec2 at =
                leader - 3.2f * float(i) * Vec2(std::sin(Radians(heading)), std::cos(Radians(heading)));
            layout.Place(Camel, at, {heading, 1.3f, layout.Land().Height(at)});
        }
    }
    const Where beyond = [](Vec2 at) { return std::abs(at.x) > 39 || std::abs(at.y) > 39; };
    layout.Scatter({.props = {&Mesa},
                    .count = 40,
                    .area = {Vec2(-95), Vec2(95)},
                    .where = beyond,
                    .scale = {1.4f, 3.2f},
                    .clump = 2,
                    .clumpRadius = 6});
    layout.Scatter({.props = {&Saguaro, &Boulder, &Palm},
                    .count = 70,
                    .area = {Vec2(-54), Vec2(54)},
                    .where = beyond,
                    .scale = {1, 1.6f}});
}

}  // namespace

void Lay(Layout& layout) {
    LayLandmarks(layout);
    LayScrub(layout);
    LayHorizon(layout);
}

}  // namespace pelmora::Sable
