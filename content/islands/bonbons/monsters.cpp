/*
 * Draws the monsters of this island and lists them with their names, radii and heights. Each draw
 * function builds a Monster out of simple shapes: a body, its trimming, and settings for face,
 * limbs and lean. Look wraps such a function in a recipe that assembles the monster, measures it
 * and scales it to a height given in centimetres, so the numbers in the drawings set proportions
 * and not final size. BonbonsMonsters hands out the table of these looks, and nothing is drawn
 * until a recipe runs.
 */
#include "content/islands/bonbons/bonbons.h"
#include "content/islands/bonbons/sweets.h"
#include "content/kit/kit.h"
#include "content/monsters/accessories.h"
#include "content/monsters/monster.h"

namespace pelmora {
namespace {

using namespace Kit;
using namespace Bonbons;

Monster GummyBear() {
    constexpr Color Jelly = Color::Hex(0x30C848), Pale = Color::Hex(0xA8F080);
    // The face below starts from the centre of this head, at height 0.95, so whoever moves the
    // head must move the face with it.
    const Shape head = Ellipsoid({0.42f, 0.35f, 0.35f}, 12).Moved(0, 0.95f, 0);
    const Shape belly = Ellipsoid({0.36f, 0.36f, 0.31f}, 10).Moved(0, 0.48f, 0);
    // Both parts are painted before they are added, as painting the sum would give them one
    // colour. The pale inside reaches 0.06 + 0.05 = 0.11 forward and the outer ear only 0.09, so
    // it stands out by 0.02.
    const Shape ear = Ellipsoid({0.16f, 0.16f, 0.09f}, 8).Painted(Jelly) +
                      Ellipsoid({0.09f, 0.09f, 0.05f}, 6).Moved(0, 0, 0.06f).Painted(Pale);
    return {.body = (head + belly).Painted(Plump(Jelly)).Glossy(0.85f),
            .trimming = ear.Moved(0.33f, 1.26f, 0).Paired() +
                        Ellipsoid({0.22f, 0.2f, 0.1f}, 8).Moved(0, 0.44f, 0.25f).Painted(Pale) +
                        Ellipsoid({0.07f, 0.045f, 0.05f}, 6).Moved(0, 0.96f, 0.37f).Painted(Cocoa),
            .face = {.from = {0, 0.95f, 0},
                     .tilt = 20,
                     .eyeRadius = 0.115f,
                     .mouthDrop = 1.6f,
                     .skin = Jelly,
                     .sides = 12},
            .legs = {.hip = {0.19f, 0.3f, 0}, .thickness = 0.09f, .color = Jelly, .shoes = Jelly},
            .arms = {.height = 0.58f,
                     .length = 0.2f,
                     .thickness = 0.085f,
                     .fist = 1.3f,
                     .color = Jelly,
                     .hands = Pale},
            .lean = 20};
}

Monster Marshmallow() {
    // Pairs of radius and height, which start and end on the axis so that the body is closed below
    // and above. The waist of 0.45 between two bulges of 0.48 gives the soft, pressed look, and
    // the start at 0.2 leaves room for the legs.
    const Shape body = Lathe({{0, 0.2f},
                              {0.42f, 0.22f},
                              {0.48f, 0.34f},
                              {0.45f, 0.65f},
                              {0.48f, 0.96f},
                              {0.4f, 1.06f},
                              {0, 1.07f}},
                             {.sides = 14});
    // The tube is open at its wide end, which begins at height 1, under the body's top at 1.07, so
    // the hole is buried in the marshmallow.
    const Shape nightcap = Tube({{0, 1, 0}, {0.05f, 1.25f, 0}, {0.3f, 1.35f, 0}, {0.48f, 1.2f, 0}},
                                {0.26f, 0.13f, 0.04f}, {.sides = 8, .steps = 2, .ends = TubeEnds::Open});
    // PaintedIn recolours just the part below 0.38, so it has to follow the coat over the whole
    // body. Cap and bobble are shifted as one, which keeps the bobble on the tip.
    return {.body = body.Painted(Plump(Cream, 0.6f)).PaintedIn(Below(0.38f), Sky).Glossy(0.1f),
            .trimming = (nightcap.Painted(Plump(Sky)) + Sphere(0.09f, 6).Moved(0.5f, 1.17f, 0).Painted(Lemon))
                            .Moved(0.06f, 0, -0.08f),
            .face = {.temper = Tempers::Sleepy, .from = {0, 0.66f, 0}, .tilt = 14, .skin = Rose, .sides = 12},
            .legs = {.color = Cream, .shoes = Sky},
            .arms = {.color = Cream, .hands = Cream},
            .lean = 26};
}

Monster CandyCane() {
    // The hook starts at 0.85, inside the stick that ends at 1.15, so the joint is hidden. Its
    // radius of 0.16 stays under the stick's 0.18 at height 1.1.
    const Polyline hook = Smooth(
        Polyline{{0, 0.85f, 0}, {0, 1.25f, 0}, {0.16f, 1.5f, 0}, {0.46f, 1.48f, 0}, {0.58f, 1.15f, 0}}, 3);
    const Shape stick = Lathe(
        {{0, 0.2f}, {0.2f, 0.26f}, {0.25f, 0.5f}, {0.27f, 0.8f}, {0.18f, 1.1f}, {0, 1.15f}}, {.sides = 12});
    // Each half of the bow is turned while still at the origin, as turning it after the move would
    // swing it out of place. Paired comes last and sets the other half at x -0.2.
    return {.body = stick.Painted(Cream).PaintedIn(Bands({0.5f, 1, 0}, 0.36f), Berry).Glossy(0.7f),
            .trimming = StripedStick(hook, 0.16f, Berry) +
                        Cone(0.1f, 0.2f, 5).Turned(0, 0, 90).Moved(0.2f, 0.42f, 0.26f).Paired().Painted(Mint),
            .face = {.temper = Tempers::Sly,
                     .from = {0, 0.8f, 0},
                     .tilt = 14,
                     .eyeRadius = 0.11f,
                     .skin = Berry,
                     .sides = 12},
            .legs = {.hip = {0.12f, 0.33f, 0}, .color = Cream, .shoes = Berry},
            .arms = {.color = Berry, .hands = Cream},
            .lean = 25};
}

Monster Macaron() {
    const Shape shell =
        Lathe({{0, 0}, {0.56f, 0.02f}, {0.58f, 0.16f}, {0.4f, 0.4f}, {0, 0.48f}}, {.sides = 12});
    const Shape feet = Torus(0.55f, 0.06f, 12, 3).Ribbed(7, 0.06f).Row(2, {0, 0.2f, 0}).Moved(0, 0.5f, 0);
    // The body is the upper shell alone, from 0.6 to 1.08 once moved, and it carries the face. The
    // cream fills 0.4 to 0.6 and so overlaps the lower shell, whose top is at 0.33 + 0.16 = 0.49,
    // leaving no gap.
    return {.body = shell.Moved(0, 0.6f, 0).Painted(Plump(Violet)),
            .trimming = (feet + Ellipsoid({0.57f, 0.16f, 0.57f}).Moved(0, 0.33f, 0)).Painted(Plump(Violet)) +
                        Cylinder(0.55f, 0.2f, 0.02f, 12).Moved(0, 0.4f, 0).Painted(Cream) +
                        Cherry(0.13f).Moved(0, 1.05f, -0.1f),
            .face = {.temper = Tempers::Haughty,
                     .from = {0, 0.7f, 0},
                     .tilt = 32,
                     .eyeRadius = 0.13f,
                     .skin = Violet,
                     .sides = 12},
            .legs = {.color = Cream, .shoes = Cocoa},
            .arms = {.height = 0.7f, .color = Violet, .hands = Cream},
            .lean = 12};
}

Monster Cupcake() {
    // Moved into place before Sprinkles gets it, so that the sprinkles land on the cream where it
    // stands and need no move of their own.
    const Shape cream = Whip(0.5f, 0.55f, Lemon).Moved(0, 0.92f, -0.04f);
    const Shape sponge = Ellipsoid({0.5f, 0.36f, 0.48f}, 14).Moved(0, 0.72f, 0);
    // The layers overlap: the case ends at 0.54 while the sponge reaches down to 0.36, and the
    // cream starts at 0.92 while the sponge goes up to 1.08. The face keeps to the band left bare
    // between them.
    return {.body = sponge.Painted(Plump(Ginger)),
            .trimming = PaperCase(0.52f, 0.34f, Sky).Moved(0, 0.2f, 0) + cream +
                        Sprinkles(cream, 1.05f, 12, 0.11f) + Cherry(0.11f).Moved(0, 1.42f, -0.04f),
            .face = {.temper = Tempers::Manic,
                     .from = {0, 0.72f, 0},
                     .tilt = 12,
                     .eyeRadius = 0.125f,
                     .skin = Ginger,
                     .sides = 12},
            .legs = {.color = Ginger, .shoes = Berry},
            .arms = {.height = 0.66f, .color = Ginger, .hands = Cream},
            .lean = 28};
}

Monster ChocolateBar() {
    constexpr Color Milk = Color::Hex(0x844828);
    // Three squares to a row, so five leave the last place of the upper row empty, like a corner
    // broken off. For i = 4 the row is 1 and the column 1, which gives x = 0 and y = 1.5.
    const Shape squares = Several(5, [&](int i) {
        const int row = i / 3;
        return RoundedBox({0.28f, 0.23f, 0.32f}, 0.05f)
            .Moved(0.31f * (i % 3 - 1), 1.25f + 0.25f * row, 0)
            .Painted(Plump(Milk));
    });
    const Shape foil = Cone(0.11f, 0.16f, 4)
                           .Row(6, {0.17f, 0, 0})
                           .Row(2, {0, 0, 0.26f})
                           .Moved(0, 0.52f, 0)
                           .Painted(0xD8E0F0);
    // The wrapper has to be larger than the bar both ways, 1 by 0.36 against 0.94 by 0.26, or the
    // chocolate would show through it.
    return {
        .body = RoundedBox({0.94f, 1.05f, 0.26f}, 0.05f).Subdivided(0.25f).Moved(0, 0.77f, 0).Painted(Milk),
        .trimming = squares.Glossy(0.6f) + foil.Glossy(0.85f) +
                    Block({1, 0.32f, 0.36f}).Moved(0, 0.22f, 0).Painted(Plump(Berry)) +
                    Ellipsoid({0.26f, 0.09f, 0.03f}, 8).Moved(0, 0.37f, 0.18f).Painted(Lemon),
        .face = {.temper = Tempers::Grumpy,
                 .from = {0, 0.93f, 0},
                 .tilt = 8,
                 .eyeRadius = 0.135f,
                 .skin = Milk,
                 .sides = 14},
        .legs = {.color = Cocoa, .shoes = Berry},
        .arms = {.height = 0.8f, .thickness = 0.07f, .color = Milk, .hands = Cream},
        .lean = 30};
}

Monster GiantEclair() {
    const Shape bun = Superellipsoid({0.36f, 0.72f, 0.27f}, 0.35f, 16).Moved(0, 0.92f, 0);
    const Shape filling = Sphere(0.1f, 6).Row(6, {0, 0.17f, 0}).Moved(0.35f, 0.92f, -0.04f).Paired();
    // Front finds the points on the bun's own surface, so the lines follow it if its shape
    // changes. They must stay below its top at 0.92 + 0.72 = 1.64; the highest point asked for is
    // 1.5 + 0.04 = 1.54.
    const Shape drizzle = Several(3, [&](int i) {
        const float y = 1.3f + 0.1f * i;
        return Tube({bun.Front(-0.2f, y).position, bun.Front(0, y + 0.02f).position,
                     bun.Front(0.18f, y + 0.04f).position},
                    0.022f, {.sides = 4});
    });
    return {.body = bun.Painted(Plump(Biscuit))
                        .PaintedIn(Beyond({0, 0, 0.15f}, Axis::Forward), Color::Hex(0x784020))
                        .Glossy(0.7f),
            .trimming = (filling + drizzle).Painted(Cream),
            .face = {.temper = Tempers::Furious,
                     .from = {0, 0.93f, 0},
                     .tilt = 12,
                     .eyeRadius = 0.13f,
                     .skin = Ginger,
                     .brows = Cream,
                     .sides = 14},
            .legs = {.hip = {0.15f, 0.35f, 0}, .color = Biscuit, .shoes = Cocoa},
            .arms = {.height = 0.8f, .color = Biscuit, .hands = Cream},
            .held = Accessories::WoodenSpoon(),
            .lean = 30};
}

// Stands on height 0, so a tier's height is also where its top edge lies before it is moved.
Shape Tier(float radius, float height) {
    return Cylinder(radius, height, 0.04f, 24).Painted(Plump(Cream, 0.6f));
}

Shape Pearls(float radius, float y, int count, Color color) {
    return Sphere(0.05f, 6).Moved(0, y, radius).Ring(count).Painted(Plump(color)).Glossy(0.7f);
}

Monster WeddingCake() {
    const Shape bride = Cone(0.09f, 0.2f, 8).Moved(-0.08f, 0, 0).Painted(Rose);
    const Shape groom = Cylinder(0.05f, 0.18f, 0.02f, 6).Moved(0.08f, 0, 0).Painted(Cocoa);
    const Shape couple = bride + groom + Sphere(0.05f, 7).Moved(0.08f, 0.22f, 0).Paired().Painted(Biscuit);
    // Both tiers start at 0, so the narrow one runs up inside the wide one and shows only from 0.3
    // to 0.56. The couple stands on its top, at the same 0.56.
    const Shape upper = (Tier(0.46f, 0.3f) + Torus(0.46f, 0.04f, 20, 4).Moved(0, 0.03f, 0).Painted(Sky) +
                         Pearls(0.42f, 0.3f, 14, Rose) + Tier(0.27f, 0.56f) + Pearls(0.24f, 0.56f, 9, Berry) +
                         couple.Moved(0, 0.56f, 0));
    // The upper part rests at 0.98, the lowest tier's base of 0.3 plus its height of 0.68; change
    // one and the others must follow.
    return {.body = Tier(0.66f, 0.68f).Subdivided(0.3f).Moved(0, 0.3f, 0),
            .trimming = upper.Moved(0, 0.98f, -0.03f) + Pearls(0.61f, 0.99f, 20, Berry) +
                        Cylinder(0.76f, 0.05f, 0.02f, 24).Moved(0, 0.28f, 0).Painted(Lemon),
            .face = {.temper = Tempers::Furious,
                     .from = {0, 0.64f, 0},
                     .tilt = 9,
                     .eyeRadius = 0.14f,
                     .skin = Rose,
                     .iris = Violet,
                     .sides = 24},
            .legs = {.hip = {0.26f, 0.38f, 0}, .color = Cream, .shoes = Berry},
            .arms = {.color = Rose, .hands = Cream},
            .held = Accessories::Knife(),
            .lean = 20};
}

/// Scales a monster to its height, which only shows once it is assembled and leaning.
template <Monster (*Draw)(), int Centimetres>
constexpr MonsterLook Look(std::string_view record, std::string_view model, float radius) {
    constexpr float Height = Centimetres / 100.0f;
    // Assembled twice: first to find the top, then with the scale that brings it to Height. A top
    // at 1.8 and a height of 2.7 give a scale of 1.5. Draw must leave the scale alone, since the
    // value set here replaces the one it was measured with.
    const auto make = [] {
        Monster monster = Draw();
        monster.occlusion = 0.4f;
        monster.scale = Height / Assemble(monster).Extent().max.y;
        return Assemble(monster);
    };
    return {record, {model, make}, radius, Height};
}

}  // namespace

std::span<const MonsterLook> BonbonsMonsters() {
    // Static, because the span returned points into this array and outlives the call. The radius
    // is not derived from the height, so a monster that is resized needs both changed.
    static constexpr MonsterLook Looks[] = {
        Look<GummyBear, 145>("GummyBear", "bonbons/gummy-bear", 0.5f),
        Look<Marshmallow, 140>("Marshmallow", "bonbons/marshmallow", 0.5f),
        Look<CandyCane, 165>("CandyCane", "bonbons/candy-cane", 0.45f),
        Look<Macaron, 125>("Macaron", "bonbons/macaron", 0.55f),
        Look<Cupcake, 150>("Cupcake", "bonbons/cupcake", 0.5f),
        Look<ChocolateBar, 270>("ChocolateBar", "bonbons/chocolate-bar", 0.85f),
        Look<GiantEclair, 290>("GiantEclair", "bonbons/giant-eclair", 0.85f),
        Look<WeddingCake, 750>("WeddingCake", "bonbons/wedding-cake", 2),
    };
    return Looks;
}

}  // namespace pelmora
