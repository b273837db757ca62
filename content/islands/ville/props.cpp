/*
 * Builds the town's shops, houses, vehicles, metro, canal pieces and street furniture, and
 * describes each as a constant Prop. Small helpers make painted boxes, posts, panels and
 * lettering; builders join these into shapes, bake shade into them and return models. The
 * constants at the end pair each builder with a footprint and, for some, a function that adds
 * components to the placed object. Geometry is made only when a recipe's function runs. Sizes in a
 * builder and in its Prop are mostly written separately, so a change to one needs a look at the
 * other.
 */
#include "content/islands/ville/props.h"

#include "content/islands/ville/lettering.h"
#include "content/islands/ville/plan.h"
#include "content/kit/kit.h"
#include "engine/render/light.h"
#include "engine/scene/scene_object.h"
#include "game/atmosphere/decor/decor_motion.h"
#include "game/atmosphere/decor/flicker_light.h"

namespace pelmora::Ville {
namespace {

using namespace Kit;

constexpr int Red = 0xE8382E, Yellow = 0xFFC630, Teal = 0x22B4AC, Pink = 0xFF7AB4, Cream = 0xFFF4E0;
constexpr int Iron = 0x38405C, Steel = 0xC4CCDC, Stone = 0xE4D8D0, Brick = 0xCC6450, Bun = 0xECA448;
constexpr int Lamplight = 0xFFD478, Pane = 0x6CB8E0, Water = 0x50CCEC;
constexpr Surface NeonTubes{.name = "Neon", .color = Color::Grey(0.25f), .emission = Colors::White};
// Width and depth of the walls of shops and houses. It is also their footprint as props, so walls
// and obstacle change together.
constexpr Vec2 Frontage{4.2f, 2.8f};

// Shade baked into the corners, under the eaves and between the parts.
constexpr Occlusion Built{.strength = 0.5f, .reach = 0.1f};
constexpr Occlusion Furnished{.strength = 0.5f};
// For what does not rest on the ground: the train, the bridge and the boat.
constexpr Occlusion Aloft{.strength = 0.5f, .ground = false};

Shape Box(Vec3 size, int color, Vec3 at = {}) {
    return Block(size).Painted(Plump(color, 0.7f)).Moved(at);
}

Shape Post(float radius, float height, int color, Vec3 at = {}, int sides = 8) {
    // The rounding is a fifth of the smaller measure, so that flat discs keep their shape: a patty
    // of radius 0.9 and height 0.22 is rounded by 0.044.
    return Cylinder(radius, height, 0.2f * std::min(radius, height), sides).Painted(Plump(color)).Moved(at);
}

/// A flat panel that faces +z.
Shape Panel(Vec2 size, const Paint& paint, Vec3 at) {
    return Polygon(Rectangle(size)).Painted(paint).Moved(at);
}

/// It reads from +z.
Shape Word(std::string_view word, float height) {
    Shape tubes;
    for (const Outline& stroke : Lettering(word, height)) {
        // Written as `i + 1 < size` because the size is unsigned: an empty stroke would make `size
        // - 1` wrap round. A stroke of one point draws nothing.
        for (std::size_t i = 0; i + 1 < stroke.size(); ++i) {
            // Lettering's x is negated so that the word runs the right way for a reader on the +z
            // side.
            const Vec3 from{-stroke[i].x, stroke[i].y, 0}, to{-stroke[i + 1].x, stroke[i + 1].y, 0};
            // Each segment is a tube of its own with open ends, so both ends are pushed on by 0.04
            // of the height to close the corners. Two equal points in a row would have no
            // direction to normalize, so a stroke must not repeat a point.
            const Vec3 overlap = glm::normalize(to - from) * 0.04f * height;
            tubes += Tube({from - overlap, to + overlap}, 0.085f * height, {4, 1, TubeEnds::Open});
        }
    }
    return tubes;
}

Shape Awning(int stripes, int color) {
    constexpr float Stripe = 0.44f;
    // The stripes are centred on x 0: nine of them start at -1.76 and cover 3.96, a little less
    // than a shop front. With an odd count both outer stripes get the given colour.
    return Several(stripes, [&](int i) {
        return Sheet(2, 3,
                     [](Vec2 uv) {
                         // `fall` is 0 at the wall and 1 at the free edge, where the cloth is 0.7
                         // out and 0.4 down. The scallop adds up to 0.125 in the middle of a
                         // stripe and nothing at its sides, so neighbouring stripes meet without a
                         // step.
                         const float fall = 1 - uv.y, scallop = 0.5f * uv.x * (1 - uv.x) * fall;
                         return Vec3((uv.x - 0.5f) * Stripe, -0.4f * fall * fall - scallop, 0.7f * fall);
                     })
            .Painted(i % 2 ? Cream : color)
            .TwoSided()
            .Moved(Stripe * (i - (stripes - 1) / 2.0f), 0, 0);
    });
}

// The giant foods on the roofs

Shape GiantBurger() {
    const Shape top = Dome({0.85f, 0.55f, 0.85f}, 14).Painted(Plump(Bun)).Moved(0, 0.6f, 0);
    // The seeds are scattered on the upper bun alone, after it has been moved, so the limit of 0.8
    // is a height in the finished burger.
    return Post(0.8f, 0.25f, Bun, {}, 12) + Post(0.9f, 0.22f, 0x68341C, {0, 0.25f, 0}, 12) +
           Box({1.55f, 0.06f, 1.55f}, Yellow, {0, 0.46f, 0}) +
           Post(0.94f, 0.08f, 0x68C43C, {0, 0.53f, 0}, 9) + top +
           Sprinkled(Dome({0.05f, 0.03f, 0.09f}, 4).Painted(Cream), top.Scatter(12, 1, Above(0.8f)));
}

Shape GiantPizza() {
    // The toppings are laid flat first and then tilted with the base. The tilt dips one edge by
    // about 0.4, 0.95 times the sine of 25 degrees, which the lift of 0.6 makes up for.
    return (Post(0.95f, 0.1f, Yellow, {}, 14) +
            Torus(0.95f, 0.12f, 14, 5).Painted(Plump(0xD88A3C)).Moved(0, 0.1f, 0) +
            Disc(0.17f, 8).Painted(Red).Moved(0, 0.12f, 0.55f).Ring(6) +
            Disc(0.17f, 8).Painted(Red).Moved(0, 0.12f, 0))
        .Turned(25, 0, 0)
        .Moved(0, 0.6f, 0);
}

Shape GiantDonut() {
    const Shape ring = Torus(0.64f, 0.34f, 14, 8).Painted(Plump(Bun)).PaintedIn(Above(0.02f), Plump(Pink));
    // Tilted by 30 degrees, the ring reaches 0.32 + 0.34 = 0.66 below its centre, so a lift of
    // 0.75 keeps it above y 0.
    return (ring + Sprinkled(Dome({0.04f, 0.05f, 0.12f}, 4).Painted(Cream), ring.Scatter(16, 1, Above(0.2f))))
        .Turned(30, 0, 0)
        .Moved(0, 0.75f, 0);
}

Shape GiantCup() {
    // It stands on y 0, so that the fountain and the tables can scale it down and set it on a
    // surface without a correction.
    return Lathe({{0.4f, 0}, {0.5f, 0.6f}, {0.6f, 1.2f}}, {16, 1})
               .Painted(Plump(Cream))
               .PaintedIn(Wedges(4), Plump(Red)) +
           Post(0.66f, 0.12f, Cream, {0, 1.18f, 0}, 14) +
           Tube({{0, 1.2f, 0}, {0, 1.75f, 0}, {0.45f, 1.95f, 0}}, 0.08f, {5, 1}).Painted(Teal);
}

Shape GiantFries() {
    // Ten fries fan from 18 to -18 degrees in two rows. They start at 0.6, inside the box, whose
    // rim at 0.9 hides their ends.
    return Box({1.3f, 0.9f, 0.8f}, Red).Tapered({0.75f, 1}) + Several(10, [](int i) {
               return Box({0.17f, 0.9f + 0.15f * (i % 3), 0.17f}, Yellow)
                   .Turned(0, 0, 18 - 4.0f * i)
                   .Moved(0.1f * (i - 4.5f), 0.6f, i % 2 ? 0.17f : -0.17f);
           });
}

// Buildings

Shape FlatRoof(float y, int trim) {
    // The slab juts 0.1 beyond the walls all round. The panel is turned to face upwards and laid
    // 0.01 above the slab's top at 0.25, since two surfaces at the same height would flicker; the
    // disc sits 0.01 above its box for the same reason.
    return Box({Frontage.x + 0.2f, 0.25f, Frontage.y + 0.2f}, trim, {0, y, 0}) +
           Panel(Frontage - 0.25f, 0x7C7498, {}).Turned(-90, 0, 0).Moved(0, y + 0.26f, 0) +
           Box({0.6f, 0.35f, 0.6f}, Steel, {1.5f, y + 0.25f, -0.8f}) +
           Disc(0.22f, 8).Painted(Iron).Moved(1.5f, y + 0.61f, -0.8f);
}

Shape Window(Vec2 size, int glass, Vec3 at) {
    constexpr float Bar = 0.05f;
    // Frame, glass and bars lie at depths of 0, 0.015 and 0.025, so that none fights another for
    // the same pixels. The frame shows 0.08 around the glass. All of it faces +z; other walls need
    // the window turned.
    return Panel(size + 0.16f, Cream, at) +
           Panel(size, Upward({glass, Sunlit(Color::Hex(glass))}), at + Vec3(0, 0, 0.015f)) +
           Panel({Bar, size.y}, Cream, at + Vec3(0, 0, 0.025f)) +
           Panel({size.x, Bar}, Cream, at + Vec3(0, 0.1f * size.y, 0.025f));
}

Shape SideWindows(float y, int glass = Pane) {
    // One pair of windows serves three walls.
    const Shape row = Window({0.6f, 0.8f}, glass, {0, y, 0}).Row(2, {1.2f, 0, 0});
    // The row is pushed out by half the width and turned to face +x, then paired for the opposite
    // end; a copy pushed out by half the depth is turned to the back. The front is left to the
    // caller.
    return row.Moved(0, 0, Frontage.x / 2 + 0.01f).Turned(0, 90, 0).Paired() +
           row.Moved(0, 0, Frontage.y / 2 + 0.01f).Turned(0, 180, 0);
}

Model Shop(std::string_view name, int walls, int trim, const Shape& emblem) {
    // Front lies 0.01 outside the wall, so that windows and door do not share its plane.
    constexpr float Eaves = 2.5f, Front = Frontage.y / 2 + 0.01f, Side = Frontage.x / 2;
    // It leans back, to be read from above as well as from the street.
    const auto hung = [](const Shape& sign) { return sign.Turned(-40, 0, 0).Moved(0, Eaves + 0.55f, 1.15f); };
    // Along the roof's edge on the -x side, to be read from down the street.
    const auto onSide = [](const Shape& sign) {
        // Board and letters both go through this and its sibling `hung`, which keeps each word on
        // its board however the sign is turned or moved.
        return sign.Turned(0, -90, 0).Moved(-Side, Eaves + 0.5f, 0);
    };
    const Shape shop =
        Box(AtHeight(Frontage, Eaves), walls).PaintedIn(Below(0.35f), Plump(Shade(Color::Hex(walls)))) +
        FlatRoof(Eaves, trim) + SideWindows(1.4f, Lamplight) +
        Window({0.95f, 1}, Lamplight, {1.25f, 1, Front}).Paired() +
        Window({0.75f, 1.5f}, trim, {0, 0.8f, Front}) + Awning(9, trim).Moved(0, 2.25f, Front) +
        hung(RoundedBox({3.6f, 1, 0.14f}, 0.06f).Painted(0x2C2448)) +
        onSide(RoundedBox({2.5f, 0.62f, 0.12f}, 0.05f).Painted(0x2C2448).Moved(0, 0, 0.02f)) +
        emblem.Glossy(0.6f).Moved(-0.3f, Eaves + 0.45f, -0.5f);
    // The tubes just sink into their boards. At the front their radius is 0.085 * 0.62 = 0.053, so
    // from z 0.12 they reach back to 0.067, and the board's face is at 0.07. The longest names, of
    // six letters, come to about 2.8 across on a board of 3.6. A name may use only the letters
    // that Lettering knows, or building the model throws.
    const Shape tubes =
        hung(Word(name, 0.62f).Moved(0, 0, 0.12f)) + onSide(Word(name, 0.38f).Moved(0, 0, 0.1f));
    // The neon is a surface of its own and is added after the shade is baked, so its glow stays
    // even.
    return Model(shop.Occluded(Built)).AddSurface("", tubes, NeonTubes);
}

Model House(int walls, int trim) {
    constexpr float Eaves = 4, Front = Frontage.y / 2 + 0.01f;
    // Built around its own origin and set on the roof afterwards.
    const Shape tank =
        Post(0.55f, 0.9f, 0xB07844, {}, 10) + Cone(0.66f, 0.4f).Painted(Plump(trim)).Moved(0, 0.9f, 0);
    // Two storeys, with side windows at 1.3 and 3. The flower boxes end at 2.6, just under the
    // glass of the upper windows, which starts at 2.65. Tank and pool stand on the roof slab,
    // whose top is 0.25 above the eaves.
    return (Box(AtHeight(Frontage, Eaves), walls).PaintedIn(Below(0.35f), Plump(Shade(Color::Hex(walls)))) +
            FlatRoof(Eaves, Stone) + SideWindows(1.3f) + SideWindows(3) +
            Window({0.7f, 0.9f}, Lamplight, {0, 3.1f, Front}).Row(3, {1.25f, 0, 0}) +
            Box({0.85f, 0.2f, 0.3f}, 0x58B048, {0, 2.4f, Front + 0.1f}).Row(3, {1.25f, 0, 0}) +
            Window({0.7f, 0.9f}, Pane, {1.25f, 1.2f, Front}).Paired() +
            Window({0.75f, 1.5f}, trim, {0, 0.8f, Front}) + Awning(3, trim).Moved(0, 2.1f, Front) +
            tank.Moved(-1, Eaves + 0.25f, -0.2f) + Box({1, 0.2f, 0.8f}, Pane, {0.6f, Eaves + 0.25f, 0.5f}))
        .Occluded(Built);
}

Model MakeTower() {
    // Five floors of three windows for one side, at heights from 1.5 to 7.9. Since 7 and 4 share
    // no factor, `i * 7 % 4` is 0 just for i = 0, 4, 8 and 12, so four of the fifteen are unlit
    // and they do not line up in a column.
    const Shape windows = Several(15, [](int i) {
        const int floor = i / 3;
        return Panel({0.7f, 0.9f}, i * 7 % 4 ? Lamplight : Pane,
                     {1.3f * (i % 3 - 1), 1.5f + 1.6f * floor, 2.32f});
    });
    // The same side is repeated four times round the axis, which works because the tower is
    // square. The walls begin at y -1, so that ground which dips under them shows no gap.
    return Model((Box({4.6f, 10, 4.6f}, 0xC8A0C8, {0, -1, 0}) + windows.Ring(4) +
                  Box({4.9f, 0.3f, 4.9f}, 0x8C7CB4, {0, 9, 0}) + Box({2, 1.2f, 2}, Stone, {0.5f, 9.3f, 0.5f}))
                     .Occluded(Built))
        .WithoutShadow();
}

// Vehicles, which point along x

Shape Wheels(float base, float track) {
    // One post makes both wheels of an axle: it is turned to lie along z, centred by half the
    // track and lifted by its radius of 0.28 to touch the ground. The hub is longer by 0.02 at
    // each end, so that it shows. Pairing adds the other axle.
    return (Post(0.28f, track, Iron) + Post(0.13f, track + 0.04f, Steel, {0, -0.02f, 0}, 6))
        .Turned(90, 0, 0)
        .Moved(base / 2, 0.28f, -track / 2)
        .Paired();
}

Shape Car(int color) {
    // The front is at +x, where the lamps are. The whole car is built about its middle, so that
    // its footprint of 2.7 by 1.3 fits without an offset.
    return (RoundedBox({2.7f, 0.5f, 1.3f}, 0.2f, 2).Painted(Plump(color)).Moved(0, 0.45f, 0) +
            RoundedBox({1.55f, 0.6f, 1.15f}, 0.2f).Painted(Plump(Pane)).Moved(-0.15f, 0.82f, 0) +
            Box({1.15f, 0.1f, 1}, color, {-0.15f, 1.07f, 0}) + Wheels(1.6f, 1.4f) +
            Sphere(0.13f, 6).Painted(Cream).Moved(1.28f, 0.55f, 0).Row(2, {0, 0, 0.8f}))
        .Glossy(0.8f)
        .Occluded(Furnished);
}

Model MakeFoodTruck() {
    const Shape hotDog =
        Capsule({-0.8f, 0, 0}, {0.8f, 0, 0}, 0.26f).Painted(Plump(Bun)).Row(2, {0, 0, 0.5f}) +
        Capsule({-1.1f, 0.2f, 0}, {1.1f, 0.2f, 0}, 0.2f).Painted(Plump(0xC8482E)) +
        Tube({{-0.8f, 0.4f, 0}, {-0.4f, 0.4f, 0.1f}, {0, 0.4f, -0.1f}, {0.4f, 0.4f, 0.1f}, {0.8f, 0.4f, 0}},
             0.05f, {4, 2})
            .Painted(Yellow);
    // The body is painted while still centred on the origin, so `Below(0)` means its lower half;
    // after the move the teal ends at 1.2. The windows stand 0.01 outside the walls, at 1.7 / 2
    // and 3.6 / 2. The menu uses the same strokes as the neon signs, but is painted.
    return (RoundedBox({3.6f, 1.9f, 1.7f}, 0.3f, 2)
                .Painted(Plump(Cream))
                .PaintedIn(Below(0), Plump(Teal))
                .Moved(0, 1.2f, 0) +
            Wheels(2.2f, 1.8f) + Window({2, 0.6f}, Lamplight, {0, 1.5f, 0.86f}) +
            Window({1, 0.5f}, Pane, {0, 1.55f, 1.81f}).Turned(0, 90, 0) +
            Box({2.3f, 0.08f, 0.4f}, Steel, {0, 1.05f, 1}) +
            Word("MENU", 0.36f).Painted(Cream).Moved(0, 0.75f, 0.87f) + Awning(5, Red).Moved(0, 2.2f, 0.7f) +
            hotDog.Moved(0, 2.6f, -0.1f))
        .Occluded(Furnished);
}

constexpr int Girder = 0x3C9484;
// The top of the rails is what has to lie at MetroHeight. They start 0.27 above the deck's
// underside and are 0.08 high, which makes up the 0.35.
constexpr float Deck = MetroHeight - 0.35f;

/// The rails and sleepers of one span.
Shape Rails(float length) {
    // Rounded down, and the spacing is then stretched to fit, so that the rhythm carries on from
    // one span to the next. A length of 1.2 gives one sleeper. Anything under 0.8 would give none
    // and divide by zero below.
    const int sleepers = int(length / 0.8f);
    return Box({0.3f, 0.06f, 1.4f}, 0x8C603C, {0, Deck + 0.22f, 0}).Row(sleepers, {length / sleepers, 0, 0}) +
           Box({length, 0.08f, 0.1f}, Steel, {0, Deck + 0.27f, 0}).Row(2, {0, 0, 0.9f});
}

Model MakeViaduct() {
    // Only the +x end has a pier; in a row, the neighbour's pier holds up the other end. The
    // braces are paired and so reach towards both. The deck is longer than the span by 0.04, which
    // makes neighbours overlap and hides the joint.
    return (Box({0.45f, Deck, 0.6f}, Girder, {ViaductSpan / 2, 0, 0}) +
            Box({ViaductSpan + 0.04f, 0.22f, 1.7f}, Girder, {0, Deck, 0}) +
            Beam({ViaductSpan / 2, 1, 0}, {0.7f, Deck, 0}, {0.18f, 0.18f}).Painted(Girder).Paired() +
            Rails(ViaductSpan))
        .Occluded(Built);
}

/// Double-decked, and so 3 m tall: a train that passes between the camera and the chef fades.
Model MakeTrain() {
    // Each car gives up 0.05 of its half of the train, which becomes the gap between the two.
    constexpr float Length = TrainLength / 2 - 0.05f, Height = TrainHeight - 0.15f;
    // The lower deck's row, 0.01 outside the side wall. It is copied 1.3 higher for the upper
    // deck, and both rows are repeated half a turn round for the far side.
    const Shape windows = Panel({0.5f, 0.4f}, Lamplight, {0, 0.85f, 0.71f}).Row(3, {0.75f, 0, 0});
    // The red is painted before the body is raised. Its limit of 0.45 - Height / 2 moves up by
    // 0.05 + Height / 2 and ends at 0.5, whatever the height of the train.
    const Shape car = RoundedBox({Length, Height, 1.4f}, 0.3f, 2)
                          .Painted(Plump(Cream))
                          .PaintedIn(Below(0.45f - Height / 2), Plump(Red))
                          .Moved(0, 0.05f + Height / 2, 0) +
                      (windows + windows.Moved(0, 1.3f, 0)).Ring(2) +
                      Box({0.8f, 0.12f, 0.6f}, Teal, {0.5f, Height + 0.04f, 0}).Paired() +
                      Post(0.12f, 0.12f, Iron, {0, 0.02f, 0}, 6)
                          .Turned(90, 0, 0)
                          .Moved(0.8f, 0.12f, 0.55f)
                          .Paired()
                          .Paired();
    return car.Row(2, {TrainLength / 2, 0, 0}).Glossy(0.7f).Occluded(Aloft);
}

/// A station that the track runs into, its mouth to +z. It is taller than a fence, so that it stays when a
/// frontier opens beside it.
Model MakeMetroPortal() {
    // Chosen so that the crown of the arch, Springing + Mouth, comes to MetroHeight + TrainHeight
    // + 0.1, which leaves a train on the rails 0.1 of headroom.
    constexpr float Mouth = 1.05f, Springing = MetroHeight + TrainHeight - Mouth + 0.1f;  ///< Of the arch.
    constexpr Vec3 Size{3.6f, Springing + Mouth + 0.6f, PortalDepth};
    Outline opening{{-Mouth, Deck}, {Mouth, Deck}};
    // Nine points from 0 to 180 degrees carry the outline on from the right end of its base, over
    // the top and down to the left. The direction must stay the same all the way, or the polygon
    // would cross itself.
    for (int i = 0; i <= 8; ++i) {
        const float angle = Radians(22.5f * i);
        opening.push_back({Mouth * std::cos(angle), Springing + Mouth * std::sin(angle)});
    }
    // The stones stand at the same nine angles, at a radius of 1.2. Taking 90 off the angle leaves
    // the one at the top level and turns the others to follow the curve.
    const Shape arch = Several(9, [&](int i) {
        const float angle = 22.5f * i;
        return RoundedBox({0.42f, 0.3f, 0.3f}, 0.06f)
            .Painted(Plump(i % 2 ? Stone : Cream))
            .Turned(0, 0, angle - 90)
            .Moved(1.2f * std::cos(Radians(angle)), Springing + 1.2f * std::sin(Radians(angle)), 0);
    });
    // The mouth is a dark panel 0.02 in front of a solid wall, not a hole in it.
    const Shape front = Polygon(opening).Painted(0x1C1830).Moved(0, 0, 0.02f) + arch +
                        Window({0.8f, 1.6f}, Teal, {-1.15f, 0.85f, 0.01f}) +
                        Awning(3, Teal).Scaled(0.8f).Moved(-1.15f, 1.85f, 0.01f) +
                        Window({0.6f, 0.8f}, Lamplight, {1.15f, 1.2f, 0.01f});
    // Two rows of two, made facing +z at half the width, then turned to +x and paired for the
    // other side. The distance out must be half of Size.x, since it is the turn that brings them
    // to that wall.
    const Shape sideWindows = Window({0.6f, 0.8f}, Lamplight, {0, 0, Size.x / 2 + 0.01f})
                                  .Row(2, {2, 0, 0})
                                  .Row(2, {0, 2.2f, 0})
                                  .Moved(0, 2.2f, 0)
                                  .Turned(0, 90, 0)
                                  .Paired();
    // On the back, which the neighbours see.
    const Shape backWindows = Window({0.6f, 0.8f}, Lamplight, {0, 1.3f, Size.z / 2 + 0.01f})
                                  .Row(2, {1.4f, 0, 0})
                                  .Row(2, {0, 2, 0})
                                  .Moved(0, 1, 0)
                                  .Turned(0, 180, 0);
    // The short piece of deck juts 0.1 out of the front, so that the track visibly enters the
    // building. Rails run along x by default and are turned here to run along z, over the same 1.2
    // as the deck under them.
    const Shape body = Box(Size, Brick).PaintedIn(Below(0.35f), Plump(0x9C4C40)) +
                       Box({Size.x + 0.25f, 0.3f, Size.z + 0.25f}, Stone, {0, Size.y, 0}) +
                       Box({Size.x + 0.1f, 0.16f, Size.z + 0.1f}, Stone, {0, Deck - 0.3f, 0}) +
                       Box({2 * Mouth + 0.2f, 0.22f, 1.2f}, Girder, {0, Deck, Size.z / 2 - 0.5f}) +
                       Rails(1.2f).Turned(0, 90, 0).Moved(0, 0, Size.z / 2 - 0.5f) + sideWindows +
                       backWindows + front.Moved(0, 0, Size.z / 2) +
                       RoundedBox({2.8f, 0.9f, 0.14f}, 0.06f)
                           .Painted(0x2C2448)
                           .Turned(-30, 0, 0)
                           .Moved(0, Size.y + 0.75f, Size.z / 2 - 0.4f);
    // The word gets the same tilt as its board and stands 0.1 further forward. Measured across the
    // tilted board that is 0.087, so tubes of radius 0.051 still dip into its face at 0.07 and do
    // not float.
    return Model(body.Occluded(Built))
        .AddSurface("", Word("METRO", 0.6f).Turned(-30, 0, 0).Moved(0, Size.y + 0.75f, Size.z / 2 - 0.3f),
                    NeonTubes);
}

// The canal and the square

Model MakeBridge() {
    // Eight planks of 0.55 share the length of 4.4, and i - 3.5 centres them. Their tops are at
    // 0.06, since the box starts at -0.14 and is 0.2 thick.
    const Shape deck = Several(8, [](int i) {
        return Box({BridgeSize.x, 0.2f, BridgeSize.y / 8}, i % 2 ? 0xD8A47C : 0xCC946C,
                   {0, -0.14f, BridgeSize.y / 8 * (i - 3.5f)});
    });
    // One railing, made along z around x 0 and then moved to the edge and paired. Its end posts
    // stand at z -2 and 2, where the handrail comes down.
    const Shape side = Tube({{0, 0, -2}, {0, 0.95f, -1}, {0, 1.2f, 0}, {0, 0.95f, 1}, {0, 0, 2}}, 0.11f)
                           .Painted(Plump(Red)) +
                       Post(0.05f, 1, Cream, {}, 5).Row(3, {0, 0, 0.85f}) +
                       (Box({0.45f, 0.7f, 0.45f}, Stone) + Sphere(0.2f, 8).Painted(Yellow).Moved(0, 0.85f, 0))
                           .Row(2, {0, 0, 4});
    return (deck + side.Moved(BridgeSize.x / 2, 0, 0).Paired()).Occluded(Aloft);
}

Model MakeBoat() {
    // The profile climbs the outside, crosses the rim at 0.4 and comes back down to a floor at
    // 0.2, which makes the hull hollow. Stretching it 2.1 times in x turns the round bowl into a
    // boat about 2.6 long.
    const Shape hull =
        Lathe({{0, 0}, {0.5f, 0.05f}, {0.62f, 0.4f}, {0.5f, 0.4f}, {0.45f, 0.2f}, {0, 0.2f}}, {12, 1});
    return (hull.Scaled({2.1f, 1, 1}).Painted(Plump(Cream)).PaintedIn(Below(0.3f), Plump(Red)) +
            Box({0.3f, 0.06f, 0.95f}, Bun, {0.45f, 0.3f, 0}).Paired())
        .Occluded(Aloft);
}

Model MakeFountain() {
    // This goes up the outer wall, over the rim and down the inner one, and has no floor: the
    // water hides that.
    const Shape basin =
        Lathe({{1.3f, 0}, {1.3f, 0.42f}, {1.2f, 0.5f}, {1.05f, 0.45f}, {1.05f, 0.2f}}, {20, 1});
    // The bowl's foot starts at 0.2, below the water at 0.34, so that its open lower end is
    // covered.
    const Shape bowl = Lathe({{0.35f, 0.2f}, {0.16f, 0.7f}, {0.65f, 1.1f}, {0.55f, 1.12f}}, {12, 2});
    // Each stream leaves the bowl's rim and ends at 0.3, under the basin's water, so that its tip
    // does not show.
    const Shape stream =
        Tube({{0, 1.1f, 0.55f}, {0, 0.95f, 0.8f}, {0, 0.3f, 0.9f}}, 0.04f, {4, 2}).Painted(0xC8F4FF);
    // Both discs of water are a little wider than the openings they fill, 1.1 against 1.05 and
    // 0.57 against 0.55, which leaves no slit at the edge.
    return ((basin + bowl).Painted(Plump(Stone)) + stream.Ring(6) +
            (Disc(1.1f, 16).Moved(0, 0.34f, 0) + Disc(0.57f).Moved(0, 1.13f, 0)).Painted(Water).Glossy(0.9f) +
            GiantCup().Scaled(0.4f).Moved(0, 1.1f, 0))
        .Occluded(Furnished);
}

/// Jets from the paving that swirl into a crown over the middle, where one walks through them.
/// Jets that leap from a ring of nozzles and meet in a splash at the middle.
Model MakeSplashPad() {
    constexpr int Jets = 9;
    constexpr float Reach = 1.35f;
    // Share of the reach and height of each point of a jet's arc, from its nozzle inwards.
    constexpr Vec2 Arc[] = {{1, 0.08f},     {0.92f, 0.7f}, {0.76f, 1.16f}, {0.56f, 1.36f},
                            {0.36f, 1.18f}, {0.2f, 0.7f},  {0.1f, 0.18f}};
    Polyline arc;
    // Only x is multiplied by the reach; the height is used as it stands. The arc's highest point
    // is thus 0.56 * 1.35 = 0.756 from the middle, 1.36 up.
    for (const Vec2 point : Arc) arc.push_back(Around(0, point.x * Reach, point.y));
    const Shape jet =
        Tube(arc, 0.045f, {5, 2}).Painted(Upward({0x3CB4EC, 0xC4EEFF})).Glowing(0.1f).Glossy(0.9f);
    const Shape nozzle = Cylinder(0.11f, 0.07f, 0.02f, 8).Painted(Plump(Steel)) +
                         Disc(0.05f, 6).Painted(Iron).Moved(0, 0.075f, 0);
    // The domes cover radii from 0.04 to 0.28 and rise to 0.2 or 0.24, enough to hide the ends of
    // the jets at 0.135 from the middle and 0.18 up.
    const Shape splash =
        Several(5,
                [](int i) {
                    return Dome({0.12f, 0.2f + 0.04f * (i % 2), 0.12f}, 6).Moved(Around(72.0f * i, 0.16f, 0));
                })
            .Painted(Upward({0x8CD8FF, 0xF0FCFF}))
            .Glowing(0.15f)
            .Glossy(0.9f);
    // The nozzle is put in the same direction as the jet before both are repeated, so that each
    // jet keeps its own nozzle.
    return Model((jet + nozzle.Moved(Around(0, Reach, 0))).Ring(Jets) + splash).WithoutShadow();
}

// Street furniture

Model MakeStreetLamp() {
    // The globes are joined on after the shade is baked into post and arm, so that they glow
    // evenly.
    return (Post(0.17f, 0.4f, Iron, {}, 6) + Post(0.06f, 2.4f, Iron, {}, 5) +
            Box({0.9f, 0.07f, 0.07f}, Iron, {0, 2.3f, 0}))
               .Occluded(Furnished) +
           Sphere(0.2f, 8).Painted(Lamplight).Glowing(0.8f).Moved(0.45f, 2.52f, 0).Paired();
}

Shape Bottle(int color) {
    // The short wall at radius 0.15, from 0.64 to 0.72, is the collar of the cap. The cream starts
    // just under it, at 0.63, so that the edge of the colour follows the edge of the shape.
    return Lathe({{0.24f, 0},
                  {0.27f, 0.1f},
                  {0.26f, 0.52f},
                  {0.15f, 0.64f},
                  {0.15f, 0.72f},
                  {0.06f, 0.74f},
                  {0, 0.96f}},
                 {10, 1})
        .Painted(Plump(color))
        .PaintedIn(Above(0.63f), Cream)
        .Glossy(0.7f);
}

/// Without a parasol, for a terrace that a shop's awning shades already.
Model Table(int color, bool shaded = true) {
    // An open shell with no underside, which is why it is made two-sided where it is used: it is
    // seen from below as well.
    const Shape parasol = Lathe({{1, 1.75f}, {0.6f, 2.05f}, {0, 2.2f}}, {16, 1})
                              .Painted(Cream)
                              .PaintedIn(Wedges(4), Plump(color));
    // A meal on its tray.
    const Shape burger = Post(0.1f, 0.035f, Bun, {}, 8) + Post(0.11f, 0.03f, 0x68341C, {0, 0.035f, 0}, 8) +
                         Post(0.115f, 0.01f, 0x68C43C, {0, 0.065f, 0}, 8) +
                         Dome({0.1f, 0.07f, 0.1f}, 8).Painted(Plump(Bun)).Moved(0, 0.075f, 0);
    const Shape fries = Box({0.12f, 0.09f, 0.07f}, Red) + Several(4, [](int i) {
                            return Box({0.02f, 0.1f, 0.02f}, Yellow)
                                .Turned(0, 0, 12 - 8.0f * i)
                                .Moved(0.025f * (i - 1.5f), 0.06f, 0);
                        });
    // Burger and fries are set on the tray's top, 0.03 up, so that the meal can be turned and
    // moved as one.
    const Shape tray = Box({0.46f, 0.03f, 0.34f}, color) + burger.Moved(-0.1f, 0.03f, 0.02f) +
                       fries.Moved(0.12f, 0.03f, -0.06f);
    // The parasol's pole goes right through the table and out at the top, at 2.3. Without a
    // parasol the leg stops at 0.7, inside the table top, which lies between 0.65 and 0.72.
    const Shape shade =
        shaded ? parasol.TwoSided() + Post(0.04f, 2.3f, Steel, {}, 5) : Post(0.05f, 0.7f, Steel, {}, 5);
    // Tray and cup rest on the table top at 0.72. The three stools stand 0.85 from the middle.
    return (shade + Post(0.55f, 0.07f, Cream, {0, 0.65f, 0}, 10) +
            Post(0.22f, 0.42f, color, {0, 0, 0.85f}).Ring(3) +
            tray.Turned(0, 20, 0).Moved(-0.05f, 0.72f, -0.12f) +
            GiantCup().Scaled(0.17f).Moved(0.2f, 0.72f, 0.25f))
        .Occluded(Furnished);
}

Model MakeBench() {
    return (Box({1.5f, 0.07f, 0.2f}, Bun, {0, 0.4f, 0}).Row(2, {0, 0, 0.24f}) +
            Box({1.5f, 0.3f, 0.07f}, Bun, {0, 0.58f, -0.26f}) +
            Box({0.1f, 0.42f, 0.5f}, Iron, {0.6f, 0, 0}).Paired())
        .Occluded(Furnished);
}

Shape Blooms(float y, float spread) {
    // Steps of 137 degrees, close to the golden angle, keep the flowers from lining up: they stand
    // at 0, 137, 274, 51 and 188. The distance grows from 0.4 of the spread to the whole of it, so
    // `spread` is the radius that no flower's centre passes.
    return Several(5, [&](int i) {
        return Dome(Vec3(0.1f), 5)
            .Painted(i % 2 ? Pink : Yellow)
            .Moved(Around(137.0f * i, spread * (0.4f + 0.15f * i), y));
    });
}

Model MakePlanter() {
    return (Box({0.95f, 0.4f, 0.95f}, Brick) +
            Blob({0.48f, 0.3f, 0.48f}, 2, 8).Painted(Plump(0x50B048)).Moved(0, 0.48f, 0) +
            Blooms(0.72f, 0.3f))
        .Occluded(Furnished);
}

/// The chef walks under its crown, which is high and tall enough to be faded while it hides him.
Model MakeStreetTree() {
    // The three lower lobes come down to 2.55, which leaves room to walk beneath.
    const Shape crown = Blob({0.95f, 0.8f, 0.95f}, 1, 10).Moved(0, 3.9f, 0) +
                        Blob(Vec3(0.55f), 3, 7).Moved(0, 3.1f, 0.65f).Ring(3);
    // The trunk ends at 3.2, inside the crown, whose main lobe begins at 3.1.
    const Shape stem = Post(0.5f, 0.15f, Stone) + Post(0.13f, 3.2f, 0x845434, {}, 6);
    // Stem and crown are handed over apart, since only the crown is to fade. The crown still takes
    // shade from the stem, which has to be passed in because the two are never joined here.
    return Crowned(stem.Occluded(Furnished),
                   crown.Painted(Plump(Upward({0x389850, 0x98CC48}))).OccludedBy(stem, Furnished),
                   OverTheChest);
}

Model MakeHydrant() {
    return Lathe({{0.22f, 0}, {0.15f, 0.1f}, {0.15f, 0.5f}, {0.22f, 0.53f}, {0.12f, 0.7f}, {0, 0.76f}},
                 {8, 1})
               .Painted(Plump(Red))
               .Occluded(Furnished) +
           Capsule({-0.2f, 0.38f, 0}, {0.2f, 0.38f, 0}, 0.08f, 5).Painted(Yellow);
}

Model MakeTrafficCone() {
    // Cream from 0.28 up and then orange again from 0.45 leave a single pale band. In the other
    // order the cream would cover the tip.
    return (Box({0.5f, 0.06f, 0.5f}, 0xF87028) + Cone(0.21f, 0.7f, 8)
                                                     .Painted(0xF87028)
                                                     .PaintedIn(Above(0.28f), Cream)
                                                     .PaintedIn(Above(0.45f), 0xF87028))
        .Occluded(Furnished);
}

Model MakeLitter() {
    const Shape fry = Panel({0.06f, 0.3f}, Yellow, {}).Turned(-90, 0, 0);
    const Shape cup = Lathe({{0.07f, 0}, {0.09f, 0.24f}, {0.095f, 0.26f}, {0, 0.27f}}, {8, 1})
                          .Painted(Red)
                          .PaintedIn(Bands(Axis::Up, 0.08f), Cream) +
                      Cylinder(0.012f, 0.18f, 0.004f, 4).Painted(Teal).Turned(0, 0, -20).Moved(0, 0.25f, 0);
    // A cup knocked over, and a few fries dropped beside it.
    constexpr Vec3 Fries[] = {{0.1f, 0.2f, 84}, {0.02f, 0.27f, 97}, {0.16f, 0.31f, 80}};
    // In the list of fries, x and y are the place on the ground and z is a heading in degrees.
    // Each fry lies 0.004 higher than the last, so that they do not flicker where they cross. The
    // cup is raised by 0.09, about its radius, to lie on the ground.
    return Model(
               cup.Turned(0, 0, 90).Moved(0.13f, 0.09f, 0) +
               Several(
                   3,
                   [&](int i) {
                       return fry.Turned(0, Fries[i].z, 0).Moved(Fries[i].x, 0.01f + 0.004f * i, Fries[i].y);
                   }))
        .WithoutShadow();
}

void LightLamp(SceneObject& lamp) {
    // The light hangs in front of the object: on the food truck, whose side is at z 0.85, it is
    // nearly 1 out from the serving window. Its place is in the prop's own axes and turns with it.
    SceneObject& glow = lamp.CreateChild("Lueur", {0, 2, 1.8f});
    glow.Add<Light>(LightType::Point, Color::Hex(0xFFB060), 0.9f).range = 5;
    glow.Add<FlickerLight>();
}

void SetAfloat(SceneObject& boat) {
    boat.Add<DecorMotion>();
}

// An obstacle with a round footprint, for things that look much the same from all sides.
constexpr Prop Solid(ModelRecipe model, float radius) {
    return {.model = model, .radius = radius, .solid = true};
}

// An obstacle with a rectangular footprint, given as its extent in x and then in z before the prop
// is turned.
constexpr Prop Oblong(ModelRecipe model, Vec2 size) {
    return {.model = model, .size = size, .solid = true};
}

// For what gets neither a footprint nor a shade of its own.
constexpr Prop Loose(ModelRecipe model) {
    return {.model = model, .shade = 0};
}

}  // namespace

// The footprint covers the walls alone. The awning reaches 0.7 further out above the street, where
// it does not block the way.
constexpr Prop BurgerShop =
    Oblong({"ville/burger-shop", [] { return Shop("BURGER", 0xFFD890, Red, GiantBurger()); }}, Frontage);
constexpr Prop PizzaShop =
    Oblong({"ville/pizza-shop", [] { return Shop("PIZZA", 0xF09070, 0x38A858, GiantPizza()); }}, Frontage);
constexpr Prop DonutShop =
    Oblong({"ville/donut-shop", [] { return Shop("DONUTS", 0xA8E4D8, Pink, GiantDonut()); }}, Frontage);
constexpr Prop SodaShop =
    Oblong({"ville/soda-shop", [] { return Shop("SODA", 0xFFB8C8, Teal, GiantCup()); }}, Frontage);
constexpr Prop FriesShop =
    Oblong({"ville/fries-shop", [] { return Shop("FRITES", 0x90C4F4, 0xFFA828, GiantFries()); }}, Frontage);
constexpr Prop BrickHouse = Oblong({"ville/brick-house", [] { return House(Brick, Teal); }}, Frontage);
constexpr Prop TealHouse = Oblong({"ville/teal-house", [] { return House(0x68B4BC, Red); }}, Frontage);
constexpr Prop Tower{.model = {"ville/tower", MakeTower}, .radius = 3.2f, .tintSpread = 0.2f};

// Written out in full because Oblong has no place for an `equip` function.
constexpr Prop FoodTruck{
    .model = {"ville/food-truck", MakeFoodTruck}, .size = {3.6f, 1.8f}, .solid = true, .equip = LightLamp};
constexpr Prop Taxi =
    Oblong({"ville/taxi",
            [] {
                return Model(Car(Yellow) + Box({0.25f, 0.16f, 0.55f}, Cream, {-0.15f, 1.16f, 0}));
            }},
           {2.7f, 1.3f});
constexpr Prop RedCar = Oblong({"ville/car", [] { return Model(Car(Red)); }}, {2.7f, 1.3f});
// Solid, so that the chef never walks among its piers and braces, where they would cover him.
constexpr Prop Viaduct{
    .model = {"ville/viaduct", MakeViaduct}, .size = {ViaductSpan, 1.7f}, .solid = true, .shade = 0};
constexpr Prop Train = Loose({"ville/train", MakeTrain});
// The size repeats that of MakeMetroPortal's walls and has to follow it if they change.
constexpr Prop MetroPortal = Oblong({"ville/metro-portal", MakeMetroPortal}, {3.6f, PortalDepth});
constexpr Prop Bridge = Loose({"ville/bridge", MakeBridge});
// Its top is only 0.03 above the ground and the remaining 0.47 lies below, where it forms the wall
// of the canal.
constexpr Prop Quay =
    Loose({"ville/quay", [] {
               return Model(Box({1.46f, 0.5f, 0.7f}, Stone, {0, -0.47f, 0})).WithoutShadow();
           }});
constexpr Prop Boat{.model = {"ville/boat", MakeBoat}, .shade = 0, .equip = SetAfloat};
constexpr Prop Fountain = Solid({"ville/fountain", MakeFountain}, 1.3f);
constexpr Prop SplashPad = Loose({"ville/splash-pad", MakeSplashPad});
constexpr Prop BrickWall{.model = {"ville/wall",
                                   [] {
                                       return Model((Box({2.4f, 0.75f, 0.5f}, Brick) +
                                                     Box({2.4f, 0.14f, 0.66f}, Stone, {0, 0.75f, 0}) +
                                                     Box({0.5f, 1.15f, 0.75f}, Stone))
                                                        .Occluded(Furnished));
                                   }},
                         .size = {2.4f, 0.6f}};

constexpr Prop StreetLamp = Solid({"ville/street-lamp", MakeStreetLamp}, 0.2f);
constexpr Prop RedTable = Solid({"ville/red-table", [] { return Table(Red); }}, 0.8f);
constexpr Prop AwningTable = Solid({"ville/awning-table", [] { return Table(Red, false); }}, 0.8f);
constexpr Prop TealTable = Solid({"ville/teal-table", [] { return Table(Teal); }}, 0.8f);
constexpr Prop Bench = Oblong({"ville/bench", MakeBench}, {1.5f, 0.55f});
constexpr Prop Planter = Solid({"ville/planter", MakePlanter}, 0.55f);
// The radius is that of the stone at the tree's foot, not of the crown, which is about twice as
// wide.
constexpr Prop StreetTree = Solid({"ville/tree", MakeStreetTree}, 0.5f);
constexpr Prop Hydrant = Solid({"ville/hydrant", MakeHydrant}, 0.22f);
constexpr Prop Bin =
    Solid({"ville/bin",
           [] {
               // The lid starts at 0.63, slightly below the rim at 0.65, so that no gap shows
               // between them.
               return Model((Post(0.28f, 0.65f, Teal) +
                             Dome({0.32f, 0.2f, 0.32f}, 8).Painted(Plump(Steel)).Moved(0, 0.63f, 0))
                                .Occluded(Furnished));
           }},
          0.3f);
constexpr Prop TrafficCone{.model = {"ville/traffic-cone", MakeTrafficCone}, .shade = 0.15f};
constexpr Prop Ketchup{.model = {"ville/ketchup", [] { return Model(Bottle(Red).Occluded(Furnished)); }}};
constexpr Prop Mustard{.model = {"ville/mustard", [] { return Model(Bottle(Yellow).Occluded(Furnished)); }}};
// The bars stand 0.02 above the lid, which is 0.04 thick, and so remain visible.
constexpr Prop Manhole = Loose({"ville/manhole", [] {
                                    return Model(Post(0.5f, 0.04f, 0x9C98B0, {}, 14) +
                                                 Box({0.08f, 0.06f, 0.55f}, Iron).Row(4, {0.17f, 0, 0}))
                                        .WithoutShadow();
                                }});
constexpr Prop Litter = Loose({"ville/litter", MakeLitter});
constexpr Prop Flowers =
    Loose({"ville/flowers", [] {
               return Model((Dome({0.36f, 0.18f, 0.36f}, 7).Painted(Plump(0x409848)) + Blooms(0.13f, 0.26f))
                                .Occluded(Furnished))
                   .WithoutShadow();
           }});

}  // namespace pelmora::Ville
