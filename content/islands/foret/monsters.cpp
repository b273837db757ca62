/*
 * Builds the eight monsters of the wood out of simple solids and lists them for the game. One
 * function per monster shapes, paints and places the parts, then hands them to Assemble with a
 * face, legs, arms and sometimes a held thing. The Looks table ties each builder to the name that
 * the island's spawners use, and ForetMonsters gives it out. Order matters within a shape: regions
 * such as Above and Below are measured where the shape stands at that moment, and a later turn or
 * move carries its paint and added parts along.
 */
#include "content/islands/foret/foret.h"
#include "content/kit/kit.h"
#include "content/monsters/monster.h"

namespace pelmora {
namespace {

using namespace Kit;

constexpr Color Twig = Color::Hex(0x6C4428), Green = Color::Hex(0x68B838), Ivory = Color::Hex(0xF8ECD0);
// Round enough for a monster of a metre or so, which the play camera draws some 120 pixels high.
constexpr int SmallFace = 12;

// CheekyCherry and Chestnut take both the twig legs and the twig arms, PineConeWarrior just the
// legs, so a change here reaches several monsters at once.
constexpr Legs TwigLegs{.color = Twig, .shoes = Color::Hex(0xE8A038)};
constexpr Arms TwigArms{.height = 0.52f, .length = 0.25f, .color = Twig, .hands = Ivory};

// The width follows the length, so a leaf keeps its proportions from the 0.25 of an antler to the
// 0.5 of the stag's ruff. It is made at the origin, and the callers turn, ring and move it.
Shape GreenLeaf(float length, float rise) {
    return Leaf({.length = length, .width = length / 2, .rise = rise, .rows = 3})
        .Painted(Lengthwise({0x388838, Green, 0xA8E058}));
}

/// Leaves a face room among the things that cover a body.
Region ClearOfTheFace(Vec3 nose, float radius) {
    // Accepts what lies outside the ball, so the ball has to sit where the face comes out of the
    // body. Raspberry passes this to Scatter; PineConeWarrior makes the same test by distance.
    return Outside(Ball(nose, radius));
}

Model SleepyCep() {
    // The cap is painted about its own origin, before it is tilted and lifted, so Below(0.05)
    // picks out its underside and rim. Once raised to a height of 1 it would have nothing under
    // 0.05, and the pale underside would be lost.
    const Shape cap = Lathe({{0, 0}, {0.5f, -0.02f}, {0.6f, 0.1f}, {0.42f, 0.3f}, {0, 0.38f}}, {.sides = 18})
                          .Painted(Plump(0xB06830))
                          .PaintedIn(Below(0.05f), 0xF0D888)
                          .Glossy(0.55f);
    // The leaf joins the cap before both are turned, so it stays on the crown. The turn of -24
    // tips the front brim up and off the face.
    return Assemble({
        .body = Lathe({{0, 0.16f}, {0.36f, 0.22f}, {0.45f, 0.5f}, {0.33f, 0.9f}, {0, 1.1f}})
                    .Painted(Plump(Ivory)),
        .trimming = (cap + GreenLeaf(0.3f, 25).Moved(0.1f, 0.37f, 0)).Turned(-24, 0, 6).Moved(0, 1, -0.16f),
        .face = {.temper = Tempers::Sleepy,
                 .from = {0, 0.55f, 0},
                 .tilt = 18,
                 .skin = Color::Hex(0xE8CCA0),
                 .sides = SmallFace},
        .legs = {.color = Ivory, .shoes = Twig},
        .arms = {.height = 0.5f, .length = 0.24f, .spread = 35, .color = Ivory, .hands = Ivory},
        .lean = 20,
    });
}

Model CheekyCherry() {
    constexpr Color Red = Color::Hex(0xE01438);
    // The profile ends on the axis at 0.92, lower than the shoulder at 0.98, which makes the
    // dimple that the stalk grows from. The stalk starts at 0.9, just under the skin, so no gap
    // shows.
    const Shape fruit = Lathe({{0, 0.18f}, {0.34f, 0.28f}, {0.48f, 0.64f}, {0.28f, 0.98f}, {0, 0.92f}})
                            .Painted(Plump(Red))
                            .Glossy(0.9f);
    // Both stalks end at this point and the leaf is moved to it, so all three stay joined when it
    // changes. The second stalk starts at (0.58, 1, -0.2), inside the twin cherry of radius 0.23;
    // moving the twin means moving that point too.
    const Vec3 fork{0.22f, 1.5f, -0.05f};
    const Shape stalks = Tube({{0, 0.9f, 0}, {0.04f, 1.25f, 0}, fork}, 0.03f, {.sides = 4}) +
                         Tube({{0.58f, 1, -0.2f}, {0.48f, 1.32f, -0.12f}, fork}, 0.03f, {.sides = 4});
    const Shape twin = Sphere(0.23f, 10).Painted(Plump(Red)).Glossy(0.9f).Moved(0.6f, 0.88f, -0.2f);
    return Assemble({
        .body = fruit,
        .trimming = stalks.Painted(Green) + twin + GreenLeaf(0.5f, 15).Turned(0, -80, 0).Moved(fork),
        .face =
            {.temper = Tempers::Sly, .from = {0, 0.58f, 0}, .skin = Red, .iris = Green, .sides = SmallFace},
        .legs = TwigLegs,
        .arms = TwigArms,
    });
}

Model Raspberry() {
    constexpr Color Pink = Color::Hex(0xF04080);
    const Shape body = Lathe({{0, 0.18f}, {0.28f, 0.3f}, {0.43f, 0.7f}, {0.3f, 1}, {0, 1.04f}}, {.sides = 10})
                           .Painted(Plump(Pink));
    const Shape drupe = Dome(Vec3(0.135f), 5).Painted(Upward({0xC82060, 0xFF70A0})).Glossy(0.8f);
    // The drupes are scattered over the finished body, so a new profile carries them along. The
    // ball of radius 0.37 in front of the face leaves it bare.
    return Assemble({
        .body = body,
        .trimming = Sprinkled(drupe, body.Scatter(34, 1, ClearOfTheFace({0, 0.7f, 0.42f}, 0.37f))) +
                    GreenLeaf(0.34f, 40).Ring(4).Moved(0, 1.12f, -0.05f),
        .face = {.from = {0, 0.62f, 0}, .eyeRadius = 0.14f, .skin = Pink, .sides = SmallFace},
        .legs = {.color = Green, .shoes = Ivory},
        .arms = {.height = 0.55f, .spread = 75, .color = Green, .hands = Ivory},
    });
}

Model Chestnut() {
    constexpr Color Brown = Color::Hex(0xA04C24);
    // Brown stands three times in the ramp, which keeps the middle of the nut even and leaves the
    // pale tone to its two ends.
    const Shape nut =
        Lathe({{0, 0.2f}, {0.4f, 0.3f}, {0.48f, 0.62f}, {0.26f, 0.98f}, {0.06f, 1.14f}, {0, 1.24f}},
              {.sides = 14})
            .Painted(Upward({0xE8C890, Brown, Brown, Brown, 0xE8C890}))
            .Glossy(0.8f);
    // Turned by -125 degrees, the dome points backwards and down, and its open side faces the
    // front, where the nut shows.
    const Shape burr =
        Dome({0.56f, 0.52f, 0.52f}, 10).Turned(-125, 0, 0).Moved(0, 0.62f, -0.03f).Painted(Plump(0xA8C840));
    // The shell is made two-sided because its inside can be seen from the front. The spines are
    // spread over the plain burr, which is already at its final place, so Above(0.42) is a height
    // on the finished monster and keeps them off the lower part.
    return Assemble({
        .body = nut,
        .trimming = burr.TwoSided() + Sprinkled(Cone(0.05f, 0.24f, 3).Painted(Upward({0xA8C840, 0xF0F090})),
                                                burr.Scatter(44, 1, Above(0.42f))),
        .face = {.temper = Tempers::Grumpy, .from = {0, 0.6f, 0}, .skin = Brown, .sides = SmallFace},
        .legs = TwigLegs,
        .arms = TwigArms,
    });
}

Model SturdyAcorn() {
    constexpr Color Tan = Color::Hex(0xECA840);
    const Shape cup = Dome({0.46f, 0.28f, 0.46f}, 10).Painted(Twig);
    // The scales are spread while the cup is still upright at the origin. Cup, scales and stalk
    // are then tilted and lifted as one, so they stay seated on each other.
    const Shape scales =
        Sprinkled(Cone(0.11f, 0.07f, 4).Painted(Upward({Twig, 0xC09060})), cup.Scatter(30, 1));
    // The stalk starts at 0.2, under the cup's top at 0.28, so its root is hidden.
    const Shape stalk = Capsule({0, 0.2f, 0}, {0.08f, 0.46f, 0}, 0.05f, 5).Painted(Twig);
    return Assemble({
        .body = Lathe({{0, 0.14f}, {0.28f, 0.3f}, {0.42f, 0.66f}, {0.36f, 1}, {0, 1.1f}}, {.sides = 14})
                    .Painted(Plump(Tan))
                    .Glossy(0.65f),
        .trimming = (cup + scales + stalk).Turned(-16, 0, 0).Moved(0, 0.98f, -0.05f),
        .face =
            {.temper = Tempers::Furious, .from = {0, 0.62f, 0}, .tilt = 18, .skin = Tan, .sides = SmallFace},
        .legs = {.thickness = 0.075f, .color = Twig, .shoes = Twig},
        .arms = {.thickness = 0.075f, .spread = 65, .color = Tan, .hands = Twig},
        .lean = 22,
    });
}

Model Amanita() {
    const Shape cap = Lathe({{0, 0}, {0.6f, -0.03f}, {0.7f, 0.06f}, {0.45f, 0.3f}, {0, 0.42f}}, {.sides = 20})
                          .Painted(Plump(0xF02C24))
                          .Glossy(0.7f);
    // Above(0.1) is measured before the cap is moved. The rim is widest at 0.06, so the warts land
    // on the upper side and none hang below.
    const Shape warts = Sprinkled(Dome({0.085f, 0.04f, 0.085f}, 6), cap.Scatter(18, 1, Above(0.1f)));
    // Two points and one step make a plain open cone, which Ribbed then flutes. It is added after
    // the cap has been turned, so it stays level while the cap tilts.
    const Shape skirt = Lathe({{0.54f, 0.26f}, {0.34f, 0.42f}}, {.sides = 20, .steps = 1})
                            .Ribbed(10, 0.14f)
                            .Painted(0xD0A8F8);
    // The face takes no SmallFace here, nor in PineConeWarrior, since at scales of 1.6 and 1.65
    // its corners would show more. The glowing ball on the staff is centred 0.05 above the end of
    // the shaft, and its radius of 0.11 hides that end.
    return Assemble({
        .body = Lathe({{0, 0.2f}, {0.33f, 0.28f}, {0.38f, 0.65f}, {0.28f, 1.1f}, {0, 1.25f}})
                    .Painted(Plump(Ivory)),
        .trimming = (cap + warts).Turned(-24, 0, -6).Moved(0, 1.16f, -0.18f) + skirt,
        .face = {.temper = Tempers::Manic,
                 .from = {0, 0.72f, 0},
                 .tilt = 16,
                 .eyeRadius = 0.14f,
                 .skin = Ivory,
                 .iris = Color::Hex(0x9048E0)},
        .legs = {.color = Ivory, .shoes = Color::Hex(0xF02C24)},
        .arms = {.height = 0.66f, .color = Ivory, .hands = Ivory},
        .held = Capsule({0, -0.2f, 0}, {0, 0.55f, 0.1f}, 0.025f, 5).Painted(Twig) +
                Sphere(0.11f, 8).Painted(0xC078FF).Glowing().Moved(0, 0.6f, 0.1f),
        .lean = 22,
        .scale = 1.6f,
    });
}

Model PineConeWarrior() {
    constexpr Color Brown = Color::Hex(0xB07440);
    const Shape body =
        Lathe({{0, 0.2f}, {0.36f, 0.3f}, {0.43f, 0.65f}, {0.26f, 1.15f}, {0, 1.45f}}, {.sides = 12})
            .Painted(Plump(Brown));
    // The gradient runs along the length of the scale and ends pale at its tip. Painting comes
    // before the turn, so the colours tilt with it.
    const Shape scale = Ellipsoid({0.12f, 0.04f, 0.17f}, 5)
                            .Painted(Gradient({}, Twig, {0, 0, 0.17f}, 0xE8B878))
                            .Turned(-28, 0, 0);
    Shape armour;
    // Steps of 137.5 degrees, the golden angle, keep the scales from lining up in columns. The
    // height climbs by 0.016 from 0.3 to 1.404 for the last one, just under the body's top at
    // 1.45, so more scales need a smaller rise.
    for (int i = 0; i < 70; ++i) {
        // Skin finds the surface point in the given direction from the axis, so the armour follows
        // the profile of the body. The same angle turns the scale, which makes its tip point
        // outwards.
        const Vec3 at = body.Skin({0, 0.3f + 0.016f * i, 0}, Around(137.5f * i, 1)).position;
        // A scale within 0.37 of this point before the face is left out, but its step still
        // counts, so the others keep their places.
        if (Distance(at, Vec3(0, 0.68f, 0.42f)) > 0.37f) armour += scale.Turned(0, 137.5f * i, 0).Moved(at);
    }
    // The spearhead starts at 0.68, a little under the shaft's end at 0.7, so the two overlap.
    const Shape spear = Capsule({0, -0.3f, 0}, {0, 0.7f, 0}, 0.028f, 5).Painted(Twig) +
                        Cone(0.09f, 0.3f, 4).Painted(0xC8E8F8).Moved(0, 0.68f, 0);
    return Assemble({
        .body = body,
        .trimming = armour + Cone(0.03f, 0.36f, 3).Painted(Green).Turned(30, 0, 0).Ring(7).Moved(0, 1.4f, 0),
        .face = {.temper = Tempers::Furious,
                 .from = {0, 0.64f, 0},
                 .tilt = 22,
                 .eyeRadius = 0.14f,
                 .skin = Brown},
        .legs = TwigLegs,
        .arms = {.length = 0.36f, .thickness = 0.06f, .spread = 70, .color = Twig, .hands = Green},
        .held = spear,
        .scale = 1.65f,
    });
}

// Makes one antler, on the side of positive x, which GreatStag mirrors with Paired. Its first
// point lies inside the head, so the root is hidden; a smaller or lower head would bare it.
Shape Antler() {
    const Polyline beam{
        {0.16f, 1.5f, 0.2f}, {0.42f, 1.72f, 0.15f}, {0.72f, 1.95f, 0.12f}, {0.8f, 2.35f, 0.2f}};
    const Shape tines = Several(4, [&](int i) {
        // i / 2 picks the joint and i % 2 the direction: tines 0 and 1 grow from beam[1], 2 and 3
        // from beam[2]. Even ones rise and lean inwards, odd ones reach outwards. The beam
        // therefore needs at least three points.
        const Vec3 from = beam[1 + i / 2],
                   tip = from + Vec3(i % 2 ? 0.36f : -0.2f, i % 2 ? 0.1f : 0.36f, 0.12f);
        // The middle point hangs 0.04 below the straight line, which gives the tine its upward
        // bend.
        return Tube({from, Lerp(from, tip, 0.6f) - Vec3(0, 0.04f, 0), tip}, {0.045f, 0.018f}, {.steps = 2})
                   .Painted(Ivory) +
               Sphere(0.05f, 6).Painted(0x60E8FF).Glowing().Moved(tip);
    });
    return Tube(beam, {0.07f, 0.05f, 0.02f}).Painted(Plump(Ivory)) + tines +
           GreenLeaf(0.25f, 10).Ring(3).Moved(beam[1]);
}

Model GreatStag() {
    constexpr Color Fawn = Color::Hex(0xC87C3C);
    // The head, not the barrel, is the body given to Assemble, because the face is laid on it. Its
    // centre is repeated in the face's from, so the two must move together.
    const Shape head = Ellipsoid({0.36f, 0.35f, 0.35f}, 18).Painted(Plump(Fawn)).Moved(0, 1.25f, 0.28f);
    const Shape muzzle =
        Ellipsoid({0.16f, 0.12f, 0.22f}).Painted(Plump(Ivory)).Moved(0, 1.18f, 0.66f) +
        Ellipsoid({0.08f, 0.055f, 0.06f}, 8).Painted(0x301C20).Glossy(0.8f).Moved(0, 1.26f, 0.83f);
    const Shape ear =
        Ellipsoid({0.2f, 0.09f, 0.05f}, 8).Painted(Plump(Fawn)).Turned(-25, 0, 20).Moved(0.48f, 1.42f, 0.24f);
    const Shape barrel = Ellipsoid({0.38f, 0.34f, 0.66f}, 16).Painted(Plump(Fawn)).Moved(0, 0.72f, -0.2f);
    // The barrel is already in place, with its middle at 0.72, so Above(0.85) keeps the dapples on
    // the back.
    const Shape dapples =
        Sprinkled(Dome({0.05f, 0.015f, 0.05f}, 6).Painted(Ivory), barrel.Scatter(18, 1, Above(0.85f)));
    const Shape ruff = GreenLeaf(0.5f, 0).Ring(12).Turned(18, 0, 0).Moved(0, 1.02f, 0.22f);
    const Shape tail = Ellipsoid({0.09f, 0.15f, 0.09f}, 8).Painted(Ivory).Moved(0, 0.95f, -0.82f);
    // Assemble gets Hip unscaled and the scale beside it, whereas pivots added afterwards are
    // multiplied by hand: a hip 0.6 high becomes 1.92.
    constexpr float Scale = 3.2f;
    constexpr Vec3 Hip{0.22f, 0.6f, 0.2f};
    Model stag = Assemble({
        .body = head,
        .trimming = muzzle + (ear + Antler()).Paired() + barrel + dapples + ruff + tail,
        .face = {.temper = {.lids = 0.25f, .frown = 20, .mouthWidth = 1, .gape = 0.3f},
                 .from = {0, 1.25f, 0.28f},
                 .tilt = 32,
                 .eyeRadius = 0.115f,
                 .eyeSpacing = 1.25f,
                 .skin = Fawn,
                 .iris = Color::Hex(0x20B8D0),
                 .sides = 24},
        .legs = {.hip = Hip, .thickness = 0.07f, .color = Fawn, .shoes = Twig},
        .arms = {.thickness = 0},
        .lean = 0,
        .scale = Scale,
    });
    // Each hind leg swings with the foreleg across from it.
    stag.AddCopy({.name = "leg-hind-left", .pivot = Vec3(-Hip.x, Hip.y, -0.58f) * Scale}, "leg-right");
    stag.AddCopy({.name = "leg-hind-right", .pivot = Vec3(Hip.x, Hip.y, -0.58f) * Scale}, "leg-right");
    return stag;
}

// The names are the ones that the island's spawners use. Callers are promised the normal monsters
// first, then the elites, then the boss, so a new normal one goes in before Amanita.
constexpr MonsterLook Looks[] = {
    {"SleepyCep", {"foret/sleepy-cep", SleepyCep}, 0.5f, 1.43f},
    {"CheekyCherry", {"foret/cheeky-cherry", CheekyCherry}, 0.5f, 1.54f},
    {"Raspberry", {"foret/raspberry", Raspberry}, 0.5f, 1.25f},
    {"Chestnut", {"foret/chestnut", Chestnut}, 0.55f, 1.22f},
    {"SturdyAcorn", {"foret/sturdy-acorn", SturdyAcorn}, 0.5f, 1.33f},
    {"Amanita", {"foret/amanita", Amanita}, 0.85f, 2.62f},
    {"PineConeWarrior", {"foret/pine-cone-warrior", PineConeWarrior}, 0.85f, 2.84f},
    {"GreatStag", {"foret/great-stag", GreatStag}, 2, 7.6f},
};

}  // namespace

std::span<const MonsterLook> ForetMonsters() {
    // Looks lives as long as the program, so the span never outlasts what it points to.
    return Looks;
}

}  // namespace pelmora
