/*
 * Builds the models of the ice village and its camp from simple solids, and wraps each as a prop
 * for the island to lay out. A model function joins its parts with +, after each part has been
 * coloured, scaled, turned and moved, so the order of calls in a chain matters. Helpers such as
 * the lamp, the runners and the turret are shared between models, and a change to one shows in all
 * its users. The constants at the end tie a model function to a key, to a footprint where it has
 * one and, for two of them, to a light.
 */
#include "content/islands/glace/palette.h"
#include "content/islands/glace/props.h"
#include "content/islands/glace/sweets.h"
#include "content/kit/kit.h"
#include "engine/render/light.h"
#include "game/atmosphere/decor/flicker_light.h"

namespace pelmora::Glace {
namespace {

using namespace Kit;

constexpr Color Wood = Color::Hex(0x985C38), Flame = Color::Hex(0xFFA838);

// The look of a lit surface comes from colour and glow alone; no Light is created here, that is
// left to AddGlow.
Shape Lit(const Shape& shape) {
    return shape.Painted(Flame).Glowing(0.7f);
}

/// A block of snow of a dome of radius 1, between two yaws and two pitches.
Shape DomeBlock(Vec2 from, Vec2 size) {
    // Where the four rows and columns of vertices fall within the block. The strips from 0.02 to
    // 0.12 and from 0.88 to 0.98 become bevels, and the 0.02 left at each end parts the
    // neighbours: two blocks 30 degrees wide leave a joint of 1.2 degrees.
    constexpr float Steps[] = {0.02f, 0.12f, 0.88f, 0.98f};
    return Sheet(3, 3, [&](Vec2 uv) {
        // Over three cells uv * 3 lands on 0, 1, 2 or 3. The added 0.5 rounds, so that 1.9999
        // becomes 2 and is not cut down to 1.
        const Int2 step(uv * 3.0f + 0.5f);
        // Only 0 and 3 divide by 3, so the outer vertices sit at 0.98 and the four inner ones at
        // 1.03. The rim thus sinks below MakeIgloo's dome of radius 0.985, whose blue shows in the
        // joints, while the face stands proud of it.
        const float radius = step.x % 3 && step.y % 3 ? 1.03f : 0.98f;
        const Vec2 at = from + size * Vec2(Steps[step.x], Steps[step.y]);
        return Around(at.x, radius * std::cos(Radians(at.y)), radius * std::sin(Radians(at.y)));
    });
}

/// The blocks lie on a dome that gives the same shadow, so they cast none of their own.
Model MakeIgloo() {
    // Higher courses need fewer blocks as the circle narrows. Four courses of 19 degrees end at a
    // pitch of 76, where the dome's radius is cos 76 = 0.24; the ring of ice and the lit disc fill
    // that opening.
    constexpr int Courses[] = {12, 11, 9, 6};
    constexpr float CourseDegrees = 19;
    constexpr Vec3 Size{1.9f, 1.8f, 1.9f};
    Shape blocks;
    for (int course = 0; const int count : Courses) {
        const float span = 360.0f / count;
        blocks += Several(count, [&](int i) {
            // Each course is shifted by half of its own block for every course below it: course 1
            // has 11 blocks of 32.7 degrees and starts at 16.4. This keeps the joints from running
            // straight up.
            return DomeBlock({span * (i + 0.5f * course), CourseDegrees * course}, {span, CourseDegrees})
                .Painted(Lerp(Snow, BlueSnow, 0.25f * ((i + course) % 3)));
        });
        // A range-based for does not advance this counter; without the line all four courses would
        // lie on the ground.
        ++course;
    }
    const Shape dome = Dome(Vec3(0.985f), 10).Painted(0x6CA8E8) +
                       Torus(0.22f, 0.06f, 10, 4).Moved(0, 0.99f, 0).Painted(Ice) +
                       Lit(Disc(0.2f, 10).Moved(0, 1, 0));
    const Shape porch = Tube(Arc(0.72f, -15, 195, 7), 0.21f, {.sides = 5, .steps = 1, .ends = TubeEnds::Open})
                            .Row(3, {0, 0, 0.32f})
                            .Painted(Plump(Snow)) +
                        Lit(Ellipsoid({0.62f, 0.62f, 0.36f}, 8));
    // Dome and blocks must take the same Size, or the blocks would leave the dome that shows in
    // their joints and casts their shadow. The vent at height 1 ends at 1.8; its smoke starts from
    // IglooVentHeight, so the two have to be changed together.
    return Model(dome.Scaled(Size) + porch.Moved(0, 0.18f, 1.95f) +
                 Block({1, 0.05f, 0.6f}).Moved(0, 0, 2.7f).Painted(Wool))
        .Add({.name = "blocks", .castsShadow = false}, blocks.Scaled(Size));
}

/// A turret of ice, roofed with a scoop and its upturned cone.
Shape Turret(float radius, float height, Color flavour) {
    const Shape shaft = Lathe({{radius * 1.15f, 0}, {radius * 0.9f, height}}, {.sides = 8, .steps = 1})
                            .Faceted()
                            .Painted(Upward({DeepIce, Ice, PaleIce}));
    // The shaft tapers from 1.15 to 0.9 of the radius, which makes 1.15 - 0.25 * 0.7 = 0.975 at
    // this height. A window centred at 0.94 is therefore half buried and only its outer side
    // shows.
    const Shape windows =
        Lit(Ellipsoid({0.18f, 0.34f, 0.1f}, 6)).Moved(0, height * 0.7f, radius * 0.94f).Ring(4);
    return shaft + windows +
           (Scoop(radius * 1.1f, flavour) + WaferCone(radius * 0.8f, radius * 2).Moved(0, radius * 1.1f, 0))
               .Moved(0, height, 0);
}

Model MakePalace() {
    // Blocks stand on their base. The slab at 1.9 sinks 0.1 into the 2 m hall, and the battlements
    // at 2.1 sink 0.05 into the slab, so no crack opens between them.
    const Shape hall =
        Block({4.4f, 2, 3.2f}).Painted(Upward({DeepIce, Ice})) +
        Block({4.6f, 0.25f, 3.4f}).Moved(0, 1.9f, 0).Painted(Snow) +
        Block({0.42f, 0.45f, 0.35f}).Row(4, {0.75f, 0, 0}).Moved(0, 2.1f, 1.5f).Painted(PaleIce);
    const Shape door = Lit(Ellipsoid({0.65f, 1.3f, 0.1f}, 10)) +
                       Tube(Arc(0.75f, 0, 180), 0.13f, {.steps = 1}).Scaled({1, 1.85f, 1}).Painted(Snow);
    // The tallest turret rises through the middle of the hall. The door sits just proud of the
    // front wall at z = 1.6, and the carpet starts at that wall and runs out to 3.6.
    return hall + door.Moved(0, 0, 1.62f) + Turret(1.1f, 3.9f, Raspberry) +
           Turret(0.65f, 2.3f, Mint).Moved(2.2f, 0, 1.5f).Paired() +
           Turret(0.65f, 3, Mango).Moved(2.2f, 0, -1.5f).Paired() +
           Block({1.3f, 0.05f, 2}).Moved(0, 0, 2.6f).Painted(Wool);
}

/// The palace's watchtower, on a plinth of snow, with a walk of ice bricks round its top.
Model MakeTower() {
    const Shape plinth = Block({2.2f, 0.5f, 2.2f}).Painted(Upward({BlueSnow, Snow}));
    const Shape walk = Block({0.36f, 0.3f, 0.3f}).Moved(0, 0, 1.05f).Ring(8).Painted(PaleIce);
    // The shaft stands on the plinth and ends at 0.5 + 4.4 = 4.9, so the walk at 4.3 passes just
    // below the roof. Change the height of the turret and the walk has to follow.
    return plinth + Turret(0.9f, 4.4f, Mango).Moved(0, 0.5f, 0) + walk.Moved(0, 4.3f, 0) +
           Block({0.9f, 0.05f, 1.2f}).Moved(0, 0, 1.6f).Painted(Wool);
}

Shape Runners(float halfWidth, float halfLength) {
    // The runner lies along z with its nose at +z. At a height of 0.05 its tube of radius 0.05
    // just touches the snow, then curls up and back: with a half length of 0.75 it reaches z = 0.9
    // and ends at 0.75.
    return Tube({{0, 0.05f, -halfLength},
                 {0, 0.05f, halfLength * 0.7f},
                 {0, 0.2f, halfLength * 1.2f},
                 {0, 0.45f, halfLength}},
                0.05f, {.sides = 4, .steps = 2})
        .Moved(halfWidth, 0, 0)
        .Paired()
        .Painted(Mango);
}

/// Its parasol stands 3 m tall, and its ground reaches under the whole parasol, so that it fades while it
/// hides the chef.
Model MakeSorbetCart() {
    const Shape chest = Block({2, 0.75f, 1.1f}).Moved(0, 0.12f, 0).Painted(Plump(0x30B0B8)) +
                        Block({2.15f, 0.1f, 1.25f}).Moved(0, 0.85f, 0).Painted(Snow);
    // The count must match the list of flavours, since a fourth tub would read past the end of the
    // array. i - 1 puts the tubs at -0.64, 0 and 0.64.
    const Shape tubs = Several(3, [](int i) {
        return Scoop(0.25f, std::array{Raspberry, Mango, Mint}[i], 8).Moved(0.64f * (i - 1), 0.98f, 0.22f);
    });
    const Shape parasol = Lathe({{1.15f, 0}, {0.7f, 0.32f}, {0, 0.5f}}, {.sides = 24, .steps = 1})
                              .Painted(Snow)
                              .PaintedIn(Wedges(6), Wool) +
                          Cherry(0.12f).Moved(0, 0.5f, 0);
    // The runners are built along z, so a quarter turn sets them along the chest's long side. Pole
    // and parasol are joined before they are tilted, and so lean as one.
    return chest + tubs + Runners(0.5f, 1.1f).Turned(0, 90, 0) +
           (Cylinder(0.04f, 2.65f, 0.01f, 5).Painted(Wood) + parasol.Moved(0, 2.45f, 0))
               .Turned(-8, 0, 0)
               .Moved(0, 0, -0.45f);
}

Shape Lamp() {
    // The origin is the middle of the glowing globe, not its foot, so users place the lamp by its
    // centre. The hat's base lies inside the globe and leaves no gap.
    return Lit(Ellipsoid({0.27f, 0.28f, 0.27f}, 8)) + Cone(0.18f, 0.18f, 6).Moved(0, 0.22f, 0).Painted(Wool);
}

Model MakeBridge() {
    // Eleven planks, 0.46 deep and 0.5 apart, leave gaps of 0.04. i - 5 centres them on z = 0, and
    // their tops lie at 0.06, almost level with the ground.
    const Shape deck = Several(11, [](int i) {
        return Block({3.6f, 0.16f, 0.46f})
            .Moved(0, -0.1f, 0.5f * (i - 5))
            .Painted(i % 2 ? Wafer : Lerp(Wafer, Toast, 0.4f));
    });
    // The posts stand at z = -2.4, 0 and 2.4, where the rail ends and where the lamps sit. The
    // rolls of snow run from -1.9 to -0.6 and from 0.6 to 1.9, clear of the posts.
    const Shape side = Block({0.3f, 1, 0.3f}).Row(3, {0, 0, 2.4f}).Moved(0, -0.2f, 0).Painted(Plump(Wood)) +
                       Beam({0, 0.55f, -2.4f}, {0, 0.55f, 2.4f}, {0.18f, 0.18f}).Painted(Wool) +
                       Capsule({0, 0.66f, -1.9f}, {0, 0.66f, -0.6f}, 0.1f, 6)
                           .Row(2, {0, 0, 2.5f})
                           .Moved(0, 0, 1.25f)
                           .Painted(Snow) +
                       Lamp().Scaled(0.8f).Row(3, {0, 0, 2.4f}).Moved(0, 1, 0);
    return deck + side.Moved(1.8f, 0, 0).Paired();
}

Model MakeIceWall() {
    // Two bricks of 1.16 set 1.2 apart are 2.36 wide. The footprint of 2.4 leaves the same joint
    // of 0.04 between one length of wall and the next.
    const Shape brick = Block({1.16f, 0.55f, 0.8f}).Painted(Upward({0x3C94E8, 0x88DCFC})).Glossy(0.8f);
    return brick.Row(2, {1.2f, 0, 0}) + brick.Turned(0, 5, 0).Moved(0, 0.55f, 0) +
           Dome({0.62f, 0.22f, 0.44f}, 8).Moved(0, 1.08f, 0).Painted(Snow);
}

Model MakeLantern() {
    // The hook ends at (0.62, 2.05), and the tip of the lamp's hat reaches 1.66 + 0.22 + 0.18 =
    // 2.06, so the lamp hangs from it. Move one and the other must follow.
    return Tube({{0, 0, 0}, {0, 1.6f, 0}, {0.25f, 2.2f, 0}, {0.62f, 2.05f, 0}}, {0.1f, 0.05f}, {.sides = 5})
               .Painted(Wood) +
           Lamp().Moved(0.62f, 1.66f, 0) + Dome({0.3f, 0.18f, 0.3f}, 7).Painted(Snow);
}

Model MakeSnowLantern() {
    // Seven balls on a circle of radius 0.28 lie 0.25 apart but are 0.3 across, so they touch and
    // close the ring.
    return Sphere(0.15f, 6).Moved(0, 0.1f, 0.28f).Ring(7).Painted(Plump(Snow)) +
           Lamp().Scaled(0.85f).Moved(0, 0.33f, 0);
}

Model MakeGarland() {
    constexpr float HalfSpan = 2.6f;
    // Wire and bulbs share this curve, so the bulbs stay on the wire. It sags to 2.1 in the middle
    // and reaches 2.1 + 0.08 * 2.6 * 2.6 = 2.64 at the posts, just under their tops at 2.75.
    const auto at = [](float x) { return Vec3(x, 2.1f + 0.08f * x * x, 0); };
    const Shape bulbs = Several(7, [&](int i) {
        return Sphere(0.15f, 6)
            .Moved(at(0.66f * (i - 3)) - Vec3(0, 0.14f, 0))
            .Painted(i % 2 ? Raspberry : Flame)
            .Glowing(0.7f);
    });
    return bulbs + Tube({at(-HalfSpan), at(-1), at(1), at(HalfSpan)}, 0.025f, {.sides = 3}).Painted(Coal) +
           Cylinder(0.08f, 2.75f, 0.02f, 6).Moved(HalfSpan, 0, 0).Paired().Painted(Wood);
}

Model MakeCampfire() {
    const Shape tongue = Lathe({{0, 0.1f}, {0.24f, 0.3f}, {0.1f, 0.62f}, {0, 0.9f}}, {.sides = 6})
                             .Painted(Upward({0xFFD850, 0xFF8420, 0xFF5018}))
                             .Glowing(0.8f);
    // A spit of fish over the flames, kept under a metre: taller camp props vanish from the way south.
    const Shape fork = Capsule({0, 0, 0}, {0, 0.74f, 0}, 0.04f, 4) +
                       Capsule({0, 0.62f, 0}, {0.1f, 0.8f, 0}, 0.03f, 4).Paired();
    const Shape fish = Ellipsoid({0.08f, 0.09f, 0.2f}, 6).Painted(Plump(0xFF8450)) +
                       Cone(0.1f, 0.12f, 4).Turned(90, 0, 0).Moved(0, 0, -0.28f).Painted(0xFF6838);
    // The spit is built along z and turned across at the end. Its forks top out at about 0.83,
    // which keeps it below the metre.
    const Shape spit = (fork.Moved(0, 0, -0.86f) + fork.Moved(0, 0, 0.86f)).Painted(Wood) +
                       Capsule({0, 0.68f, -0.95f}, {0, 0.68f, 0.95f}, 0.025f, 4).Painted(Coal) +
                       fish.Row(2, {0, 0, 0.5f}).Moved(0, 0.62f, 0);
    return Rock({0.22f, 0.2f, 0.2f}, 2, 36).Moved(0, 0, 0.72f).Ring(9).Painted(Topped(0x5C6490, Snow, 0.5f)) +
           Capsule({0, 0.06f, 0.5f}, {0, 0.25f, 0}, 0.08f, 5).Ring(5).Painted(Wood) + tongue +
           tongue.Scaled(0.65f).Turned(22, 0, 0).Moved(0, 0, 0.12f).Ring(3) + spit.Turned(0, 90, 0);
}

/// The chef's cool box, too full to shut: a fish's tail and a carrot stick out.
Model MakeCoolBox() {
    const Shape box =
        RoundedBox({0.9f, 0.5f, 0.58f}, 0.06f).Moved(0, 0.25f, 0).Painted(Plump(0x30B0B8)) +
        RoundedBox({0.96f, 0.1f, 0.64f}, 0.04f).Turned(0, 0, 14).Moved(0.04f, 0.58f, -0.08f).Painted(Snow) +
        Capsule({-0.3f, 0.45f, 0.3f}, {0.3f, 0.45f, 0.3f}, 0.03f, 4).Painted(Wool);
    // Both the fish and the carrot are built upright from the origin, then tilted and sunk into
    // the box. A cone turned by 180 points down, so here its wide end makes the tail.
    const Shape fish = Ellipsoid({0.08f, 0.2f, 0.12f}, 6).Moved(0, 0.12f, 0) +
                       Cone(0.12f, 0.14f, 4).Turned(180, 0, 0).Moved(0, 0.38f, 0);
    const Shape carrot =
        Cone(0.07f, 0.42f, 6).Turned(180, 0, 0).Moved(0, 0.42f, 0).Painted(0xFF8418) +
        Leaf({.length = 0.22f, .width = 0.08f, .rise = 60}).Painted(0x48A848).Ring(3).Moved(0, 0.42f, 0);
    return box + fish.Painted(0xFF7840).Turned(0, 0, -20).Moved(-0.2f, 0.45f, 0) +
           carrot.Turned(0, 0, 25).Moved(0.22f, 0.32f, 0.05f);
}

/// Two skis and their poles, stuck upright in a heap of snow.
Model MakeSkis() {
    // Scaling x by 3 flattens the tip's round tube of radius 0.02 to a width of 0.12, that of the
    // ski. The tube runs along x = 0, so the scaling does not shift it.
    const Shape ski =
        RoundedBox({0.12f, 1.7f, 0.04f}, 0.02f).Moved(0, 0.85f, 0) +
        Tube({{0, 1.68f, 0}, {0, 1.82f, 0.06f}, {0, 1.86f, 0.16f}}, 0.02f, {.sides = 3}).Scaled({3, 1, 1});
    const Shape pole = Cylinder(0.02f, 1.3f, 0.005f, 4).Painted(Coal) +
                       Torus(0.08f, 0.015f, 8, 3).Moved(0, 0.12f, 0).Painted(Wool);
    return ski.Painted(Plump(Raspberry)).Turned(0, 0, -6).Moved(-0.1f, 0, 0) +
           ski.Painted(Plump(Mango)).Turned(0, 0, 5).Moved(0.12f, 0, 0.02f) +
           pole.Turned(-8, 0, -14).Moved(0.42f, 0, 0.12f) + pole.Turned(6, 0, 12).Moved(-0.4f, 0, 0.1f) +
           Dome({0.55f, 0.3f, 0.45f}, 8).Painted(Upward({BlueSnow, Snow}));
}

/// The snowflake of the arena in raised ice, for the light to catch when it comes in low.
Model MakeEmblem(float radius) {
    // The proportions below repeat those of PaintSnowflake, which paints the same figure under
    // this one with the same radius of 4.9. Change them in both, or the ice will no longer cover
    // its painting.
    const float width = radius * 0.06f;
    const auto rib = [&](Vec2 from, Vec2 to, float wide) {
        return Capsule({from.x, 0, from.y}, {to.x, 0, to.y}, wide / 2, 6).Scaled({1, 0.3f, 1});
    };
    const Shape arms = Several(6, [&](int i) {
        const float yaw = 60.0f * i;
        const auto towards = [&](float turn, float metres) { return XZ(Around(yaw + turn, metres)); };
        Shape arm = rib({}, towards(0, radius), width);
        for (const float share : {0.42f, 0.7f}) {
            const Vec2 fork = towards(0, radius * share);
            // Twigs shorten towards the tip: with a radius of 4.9 they measure 1.44 at the first
            // fork and 1.03 at the second.
            const float twig = radius * (0.42f - 0.3f * share);
            arm += rib(fork, fork + XZ(Around(yaw - 55, twig)), width * 0.8f) +
                   rib(fork, fork + XZ(Around(yaw + 55, twig)), width * 0.8f);
        }
        return arm;
    });
    // One bead every 10 degrees, like the dots of PaintArena. Their distance hangs on the emblem's
    // radius and does not follow ArenaRadius.
    const Shape beads = Dome({0.13f, 0.07f, 0.13f}, 6).Moved(0, 0, radius + 1.2f).Ring(36);
    const Shape heart = Sphere(radius * 0.16f, 6).Scaled({1, 0.12f, 1});
    return Model((arms + heart).Painted(Outward({Snow, PaleIce})).Glossy(0.9f) +
                 beads.Painted(Snow).Glossy(0.6f))
        .WithoutShadow();
}

Model MakeLogSeat() {
    // Turning lays the log on its side from the origin, so it is moved by half its length to
    // centre it. At 0.22 its radius of 0.26 sinks a little into the snow.
    return Cylinder(0.26f, 1.5f, 0.04f, 8).Turned(0, 0, 90).Moved(0.75f, 0.22f, 0).Painted(Plump(Wood)) +
           RoundedBox({0.8f, 0.24f, 0.56f}, 0.1f).Moved(0, 0.4f, 0).Painted(Plump(Wool));
}

Model MakeSled() {
    return Runners(0.36f, 0.75f) +
           Block({0.22f, 0.07f, 1.3f}).Row(3, {0.26f, 0, 0}).Moved(0, 0.24f, 0).Painted(Wool) +
           Block({0.76f, 0.2f, 0.1f}).Row(2, {0, 0, 0.8f}).Moved(0, 0.05f, 0).Painted(Wood) +
           Scoop(0.28f, Mint, 8).Moved(0, 0.34f, -0.25f);
}

Model MakeSnowman() {
    // The body reaches up to 0.88 and the head down to 0.71; the scarf at 0.82 hides where they
    // meet.
    const Shape snow = Sphere(0.5f, 10).Moved(0, 0.38f, 0) + Sphere(0.34f, 10).Moved(0, 1.05f, 0);
    const Shape coals = Sphere(0.05f, 5).Moved(0.12f, 1.2f, 0.28f).Paired() +
                        Sphere(0.055f, 5).Row(2, {0, 0.17f, -0.08f}).Moved(0, 0.57f, 0.45f);
    return snow.Painted(Plump(Snow)) + coals.Painted(Coal) +
           Cone(0.06f, 0.32f, 5).Turned(85, 0, 0).Moved(0, 1.09f, 0.3f).Painted(0xFF8418) +
           Torus(0.3f, 0.08f, 10, 4).Moved(0, 0.82f, 0).Painted(Wool) +
           Capsule({0.4f, 0.6f, 0}, {0.85f, 0.95f, 0}, 0.035f, 4).Paired().Painted(Wood) +
           WaferCone(0.22f, 0.5f).Turned(-20, 0, 0).Moved(0, 1.3f, -0.08f);
}

Model MakeFishingHole() {
    // The rod bends from the snow beside the hole to a tip at 0.95 above its centre. The fish
    // hangs head up just below, from 0.9 down to 0.36.
    const Shape rod =
        Tube({{0.9f, 0, 0.3f}, {0.6f, 0.7f, 0.2f}, {0, 0.95f, 0}}, 0.03f, {.sides = 4}).Painted(Wood);
    const Shape fish =
        Ellipsoid({0.1f, 0.2f, 0.06f}, 6).Moved(0, 0.7f, 0) + Cone(0.12f, 0.2f, 4).Moved(0, 0.36f, 0);
    return Disc(0.55f).Moved(0, 0.04f, 0).Painted(0x143C90) + Torus(0.58f, 0.1f, 12, 4).Painted(Snow) + rod +
           fish.Painted(0xFF7840);
}

Model MakeIcePop() {
    // Later paint covers earlier paint: mint fills the whole pop from 0.6 to 2.3, mango takes it
    // from 1.15 and raspberry from 1.7. With the last two swapped, the raspberry would be lost.
    return Block({0.24f, 0.8f, 0.1f}).Painted(Wafer) + Superellipsoid({0.48f, 0.85f, 0.22f}, 0.6f, 12)
                                                           .Moved(0, 1.45f, 0)
                                                           .Painted(Plump(Mint))
                                                           .PaintedIn(Above(1.15f), Mango)
                                                           .PaintedIn(Above(1.7f), Raspberry);
}

// Lantern and Campfire share this light, so its place has to suit both. As a child of the prop it
// moves along with it.
void AddGlow(SceneObject& prop) {
    SceneObject& glow = prop.CreateChild("Lueur", {0.3f, 1.3f, 0});
    glow.Add<Light>(LightType::Point, Color::Hex(0xFF9838), 0.7f).range = 4.5f;
    glow.Add<GlaceFlicker>();
}

}  // namespace

constexpr Prop Igloo{.model = {"glace/igloo", MakeIgloo}, .radius = 2, .solid = true, .tintSpread = 0.02f};
// The footprint takes in the corner turrets but not the carpet, which can be walked on.
constexpr Prop Palace{
    .model = {"glace/palace", MakePalace}, .size = {5.8f, 4.4f}, .solid = true, .tintSpread = 0};
constexpr Prop Tower{
    .model = {"glace/tower", MakeTower}, .size = {2.2f, 2.2f}, .solid = true, .tintSpread = 0};
constexpr Prop SorbetCart{
    .model = {"glace/sorbet-cart", MakeSorbetCart}, .size = {2.4f, 3.2f}, .solid = true};
constexpr Prop Bridge{.model = {"glace/bridge", MakeBridge}, .size = {3.8f, 5.6f}, .shade = 0};
// Without a ring of shade: on a side that joins another land the fence is taken away, and its ring would
// stay.
constexpr Prop IceWall{.model = {"glace/ice-wall", MakeIceWall}, .size = {2.4f, 0.8f}, .shade = 0};
constexpr Prop Lantern{.model = {"glace/lantern", MakeLantern}, .radius = 0.2f, .shade = 0, .equip = AddGlow};
constexpr Prop SnowLantern{.model = {"glace/snow-lantern", MakeSnowLantern}, .radius = 0.45f, .shade = 0.1f};
constexpr Prop Garland{.model = {"glace/garland", MakeGarland}, .shade = 0};
constexpr Prop Campfire{.model = {"glace/campfire", MakeCampfire}, .radius = 0.9f, .equip = AddGlow};
constexpr Prop CoolBox{.model = {"glace/cool-box", MakeCoolBox}, .size = {0.95f, 0.65f}, .solid = true};
constexpr Prop Skis{.model = {"glace/skis", MakeSkis}, .radius = 0.45f};
// MakeEmblem needs a radius, so a lambda without captures stands in as the model function.
constexpr Prop Emblem{.model = {"glace/emblem", [] { return MakeEmblem(4.9f); }}, .shade = 0};
constexpr Prop LogSeat{.model = {"glace/log-seat", MakeLogSeat}, .size = {1.5f, 0.55f}};
constexpr Prop Sled{.model = {"glace/sled", MakeSled}, .size = {0.8f, 1.6f}};
constexpr Prop Snowman{
    .model = {"glace/snowman", MakeSnowman}, .radius = 0.5f, .solid = true, .tintSpread = 0};
constexpr Prop FishingHole{.model = {"glace/fishing-hole", MakeFishingHole}, .radius = 0.6f, .shade = 0};
constexpr Prop IcePop{.model = {"glace/ice-pop", MakeIcePop}, .radius = 0.3f, .solid = true};

}  // namespace pelmora::Glace
