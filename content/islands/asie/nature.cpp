/*
 * Builds the garden's plants, stones, fish and mountain out of simple shapes, and binds each
 * recipe to the prop that the layout can place. Small helpers make petals, leaves and tufts; the
 * Make functions and the two tree builders join them into models, and the constants at the end
 * pair those with a name, a footprint and sometimes a motion. The full trees and their distant
 * versions share crown sizes and paints, so a change to one of these shows on both sides of the
 * garden wall.
 */
#include "content/islands/asie/props.h"
#include "content/kit/kit.h"
#include "game/atmosphere/decor/decor_motion.h"

namespace pelmora::Asie {
namespace {

using namespace Kit;

// Open ends save triangles, which works because they are out of sight: a trunk starts 0.1 under
// the ground and stops inside the crown, and each bough ends in the middle of a cloud.
constexpr TubeDetail Twig{.sides = 5, .steps = 2, .ends = TubeEnds::Open};

/// A flat flower or leaf with five points, just off the ground.
Shape Floret(float radius, float notch, const Paint& paint) {
    return Polygon(Star(5, radius, radius * notch)).Turned(-90, 0, 0).Moved(0, 0.04f, 0).Painted(paint);
}

/// The same with round petals, paler at their tips; `steps` points to each petal, 2 or 3.
Shape Flower(float radius, int heart, int petal, int steps = 3) {
    // Every `steps`-th column is pulled in to 0.55 of the radius to part two petals. With 2 steps
    // there are 10 columns, notched at 0, 2, 4 and so on; with 3 there are 15, with two full
    // columns between notches. With 1 step every column would be a notch and no petal would be
    // left.
    const int columns = 5 * steps;
    const Shape round = Sheet(columns, 1, [=](Vec2 uv) {
        // Rounding recovers the whole column number from a fraction, where cutting it off could
        // turn 2.9999 into 2 and misplace a notch.
        const bool notch = int(std::round(uv.x * columns)) % steps == 0;
        return Around(360 * uv.x, radius * (1 - uv.y) * (notch ? 0.55f : 1), 0.06f);
    });
    // The rim is at uv.y = 0 and the middle at 1, so the petal colour comes first and the heart
    // second, the reverse of the parameters.
    return round.Painted(Lengthwise({petal, heart}));
}

Shape Blade(float length, float width, float rise, const Paint& paint) {
    return Leaf({.length = length, .width = width, .rise = rise, .rows = 2}).Painted(paint);
}

/// A plant whose flowers or leaves, lying on its crown, cast no shadow: theirs would fall within the crown's
/// own, and only cost their triangles again.
Model Flowered(const Shape& plant, const Shape& flowers, float gloss) {
    return Model(plant.Glossy(gloss)).Add({.name = "flowers", .castsShadow = false}, flowers.Glossy(gloss));
}

/// A crooked trunk whose boughs each carry a cloud of foliage. The clouds are a part of their own, high
/// enough for the chef to walk under and tall enough to be faded when they hide him.
Model CloudTree(Vec3 cloud, const Paint& foliage, const Shape& floret, int boughs) {
    constexpr float Grown = 1.12f, CrownHeight = 2.9f;
    // Heights before growth. The lowest clouds are centred at 2.15, so `lowest` is their
    // underside, and `top` centres the big cloud so that the crown spans exactly CrownHeight. For
    // the cherry, cloud.y is 0.55: the crown runs from 1.6 to 4.5, or from about 1.8 to 5.04 once
    // scaled by Grown.
    const float lowest = 2.15f - cloud.y, top = lowest + CrownHeight - 1.15f * cloud.y;
    const Shape trunk = Tube({{0, -0.1f, 0}, {0.2f, 0.8f, 0}, {-0.1f, 1.6f, 0.1f}, {0, top - 0.3f, 0}},
                             {0.36f, 0.2f, 0.1f}, Twig);
    Shape limbs;
    Shape crown = Blob(cloud * 1.15f, 9, 10).Painted(foliage).Moved(0, top, 0);
    for (int i = 0; i < boughs; ++i) {
        // Boughs alternate between short and high (1.15 out, 2.65 up) and long and low (1.45 out,
        // 2.15 up), so neighbouring clouds don't form a flat ring. Lowering the odd ones also
        // lowers the crown, and `lowest` must follow.
        const Vec3 tip = Around(360.0f * i / boughs, 1.15f + 0.3f * (i % 2), 2.65f - 0.5f * (i % 2));
        limbs += Tube({{0, 1.3f, 0}, tip * Vec3(0.7f, 0.75f, 0.7f), tip}, {0.13f, 0.06f}, Twig);
        crown += Blob(cloud * (1 - 0.1f * (i % 3)), i, 8).Painted(foliage).Moved(tip);
    }
    // The value is negative where the surface faces up, which keeps the florets on top of the
    // clouds.
    const Region upperSide = [](const Vertex& vertex) { return -vertex.normal.y; };
    // The florets are scattered while the crown is foliage alone; with the limbs already added,
    // some could sprout from bark.
    const Shape flowers = Sprinkled(floret, crown.Scatter(24, 1, upperSide));
    // The boughs go with the crown, so that the trunk's box stays narrow: only their feet are below it.
    const float from = OverTheChest / Grown;
    const Paint bark = Plump(0x64403C);
    // The cut is made before scaling, hence the division by Grown: it then lands at OverTheChest,
    // the height given to Crowned. Both halves of the limbs must be clipped at the same `from`, or
    // the boughs would show a gap or overlap.
    const Shape stem = trunk + limbs.Clipped(Below(from));
    return Crowned(stem.Painted(bark).Glossy(0.05f).Scaled(Grown),
                   (crown + flowers + limbs.Clipped(Above(from)).Painted(bark)).Glossy(0.05f).Scaled(Grown),
                   OverTheChest);
}

/// The same seen from across the garden wall: a crown of a few lumps on a bare trunk.
Shape DistantTree(Vec3 cloud, const Paint& foliage, int boughs) {
    // The trunk below is 3 high and has to end inside this lump, whose underside is at 3.2 - 1.2 *
    // cloud.y. The flattest crown, the pine's, gives 2.84; a cloud.y under about 0.17 would leave
    // the crown floating.
    Shape crown = Blob(cloud * 1.2f, 9, 7).Moved(0, 3.2f, 0);
    for (int i = 0; i < boughs; ++i)
        crown += Blob(cloud, i, 6).Moved(Around(360.0f * i / boughs, 1.2f, 2.7f - 0.4f * (i % 2)));
    return Cone(0.3f, 3, 5).Painted(Plump(0x64403C)) + crown.Painted(foliage);
}

constexpr Vec3 CherryCrown{0.8f, 0.55f, 0.8f}, MapleCrown{0.8f, 0.4f, 0.8f}, PineCrown{0.72f, 0.3f, 0.72f};
// These paints may be set up only at program start, so a recipe that reads them should not run
// from another file's static initialiser.
const Paint Blossom = Upward({0xD04C8C, 0xF888BC, 0xFFC0E0}), Autumn = Upward({0x901C34, 0xD0342C, 0xF05C34}),
            Needles = Upward({0x144C48, 0x207058, 0x409C68});

Model MakeCherryTree() {
    return CloudTree(CherryCrown, Blossom, Flower(0.25f, 0xFF80B8, 0xFFF0FA, 2), 7);
}

Model MakeMaple() {
    return CloudTree(MapleCrown, Autumn, Floret(0.3f, 0.45f, 0xFF8C40), 6);
}

Model MakePine() {
    return CloudTree(PineCrown, Needles, Floret(0.24f, 0.3f, 0x68BC78), 4);
}

/// Tall canes whose leafy tops lean out over the chef: the tops are a crown of their own.
Model MakeBamboo() {
    constexpr int Canes = 5;
    constexpr float CrownFrom = 1.9f;
    // Four blades stand a quarter turn apart, which is why the second spray on each cane below is
    // turned by 45 degrees: its blades fill the gaps of the first.
    const Shape spray = Blade(0.7f, 0.17f, 25, Lengthwise({0x388C40, 0xA8DC60})).Ring(4);
    const auto height = [](int i) { return 5.1f - 0.4f * i; };
    // Tilts a cane, moves it off the centre, then turns it to its place; turned first, all canes
    // would lean the same way. Steps of 144 degrees visit all five corners of a pentagon, so canes
    // next in height don't stand side by side. Canes and tops must both go through here with the
    // same `i`, or the leaves would leave their stems.
    const auto lean = [](int i, const Shape& shape) {
        return shape.Turned(3 + 2.0f * i, 0, 0).Moved(0, 0, 0.32f).Turned(0, 144.0f * i, 0);
    };
    const Shape canes = Several(Canes, [&](int i) {
        // One joint, a quarter of the cane high and narrowing upwards, is stacked four times; the
        // step back to the wider foot makes the knots.
        return lean(i, Lathe({{0.1f, 0}, {0.075f, height(i) / 4}}, {.sides = 5, .steps = 1})
                           .Painted(Upward({0x4C9C38, 0xC8E478}))
                           .Row(4, {0, height(i) / 4, 0})
                           .Grounded());
    });
    const Shape tops = Several(Canes, [&](int i) {
        return lean(i, Several(2, [&](int n) {
                        return spray.Turned(0, 45.0f * n, 0).Moved(0, height(i) - 0.7f * n, 0);
                    }));
    });
    // The canes are cut where the crown starts rather than drawn twice, for bamboo stands in thickets.
    return Crowned(canes.Clipped(Below(CrownFrom)), tops + canes.Clipped(Above(CrownFrom)), CrownFrom);
}

Model MakeBambooShoots() {
    const Shape shoot = Cone(0.12f, 0.5f, 6).Painted(Upward({0x886038, 0xC8E070}));
    return Model(shoot + shoot.Scaled(0.65f).Moved(0.24f, 0, 0.1f) + Blade(0.3f, 0.1f, 50, 0x78C050).Ring(3))
        .WithoutShadow();
}

Model MakeAzalea() {
    const Paint green = Upward({0x185848, 0x2C8458, 0x58AC60});
    const Shape bush = Blob({0.62f, 0.5f, 0.62f}, 2, 9).Painted(green).Moved(0, 0.3f, 0) +
                       Blob({0.4f, 0.32f, 0.4f}, 3, 7).Painted(green).Moved(0.55f, 0.18f, -0.2f);
    // Only what lies above 0.3, the middle of the larger lump, gets flowers, so none touch the
    // ground.
    return Flowered(bush, Sprinkled(Flower(0.17f, 0xFFE0F0, 0xFF58A8, 2), bush.Scatter(18, 1, Above(0.3f))),
                    0.1f);
}

Model MakeTeaBush() {
    const Shape bush = Superellipsoid({0.85f, 0.45f, 0.5f}, 0.3f, 8).Painted(Upward({0x185840, 0x58A844}));
    // The region is measured before the bush is raised: 0 is its middle here and ends up at 0.25.
    return (bush + Sprinkled(Blade(0.24f, 0.15f, 30, 0x98D460), bush.Scatter(18, 1, Above(0))))
        .Moved(0, 0.25f, 0);
}

Shape Fronds(float length) {
    return Blade(length, 0.1f, 68, Lengthwise({0x48A060, 0xC0E890})).Ring(5).Glossy(0);
}

Model MakeIrises() {
    // The yellow disc lies at 0.06 because the floret is already raised to 0.04; any lower and the
    // petals would hide it.
    const Shape head = Floret(0.16f, 0.5f, 0x8C6CFF) + Disc(0.05f, 5).Moved(0, 0.06f, 0).Painted(0xFFE060);
    return Model(Fronds(0.55f) +
                 Several(3, [&](int i) { return head.Moved(Around(125.0f * i, 0.18f, 0.46f - 0.06f * i)); }))
        .WithoutShadow();
}

Model MakeFallenBlossom() {
    const Shape flower = Flower(0.14f, 0xE04888, 0xFFD0E8);
    // The flowers spiral outwards, at 0.15, 0.27 and 0.39 from the middle.
    return Model(Several(3, [&](int i) { return flower.Moved(Around(130.0f * i, 0.15f + 0.12f * i)); }))
        .WithoutShadow();
}

Model MakeStandingStones() {
    const Paint stone = Topped(Plump(0x8890A8), 0x78B468, 0.06f);
    const Paint pale = Topped(Plump(0xA0A4B8), 0x88C070, 0.15f);
    const Shape tuft = Blade(0.3f, 0.08f, 62, Lengthwise({0x3C8C50, 0x98D070})).Ring(4);
    return (Rock({0.55f, 1.1f, 0.5f}, 2, 110).Painted(stone) +
            Rock({0.45f, 0.4f, 0.4f}, 7, 40).Painted(stone).Moved(0.55f, 0, -0.3f) +
            Rock({0.26f, 0.2f, 0.24f}, 11, 20).Painted(pale).Moved(-0.5f, 0, 0.35f) +
            tuft.Moved(0.3f, 0, 0.3f) + tuft.Scaled(0.8f).Moved(-0.35f, 0, -0.25f))
        .Occluded({.strength = 0.5f});
}

Model MakeCobbles() {
    return Model(Several(3,
                         [](int i) {
                             // The stones shrink to 1, 0.78 and 0.56 of the first. A sixth would
                             // get a negative scale.
                             return Dome(Vec3(0.21f, 0.12f, 0.16f) * (1 - 0.22f * i), 6)
                                 .Painted(Plump(i == 1 ? 0xC8CCDC : 0x8894AC))
                                 .Moved(Around(140.0f * i, 0.2f));
                         }))
        .WithoutShadow();
}

Model MakeLotus() {
    const Shape pad = Disc(0.4f, 10).Painted(Outward({0x98D868, 0x409C58}));
    const Shape petal = Leaf({.length = 0.28f, .width = 0.18f, .rise = 30, .droop = -30, .rows = 2})
                            .Painted(Lengthwise({0xFFFFFF, 0xFF78B8}));
    // Both pads lie at the same height, so they must not overlap or they would flicker. Their
    // radii, 0.4 and 0.28, add up to 0.68, and their centres are about 0.71 apart.
    return Model(pad + pad.Scaled(0.7f).Moved(0.68f, 0, 0.2f) +
                 (petal.Ring(7) + Dome(Vec3(0.09f), 6).Painted(0xFFD23C)).Moved(0, 0.03f, 0))
        .WithoutShadow();
}

/// Only its back, which breaks the surface.
Model Carp(int scales, int patches) {
    const Shape body = Dome({0.15f, 0.1f, 0.42f}, 10)
                           .Painted(scales)
                           .PaintedIn(Spots({{0, 0.08f, 0.24f}, {0.04f, 0.08f, -0.12f}}, 0.13f), patches);
    // One fin shape serves twice, each time mirrored: full size behind the body as the tail, and
    // at 0.7 beside it.
    const Shape fin = Disc(0.1f, 5).Scaled({0.8f, 1, 1.6f}).Painted(patches).Turned(0, -35, 0);
    return Model(body + fin.Moved(0.08f, 0.02f, -0.5f).Paired() +
                 fin.Scaled(0.7f).Moved(0.18f, 0.02f, 0.1f).Paired())
        .WithoutShadow();
}

Model MakeMountain() {
    // The profile ends at 41 on the axis, below the rim at 42, which leaves a shallow crater.
    return Model(Lathe({{50, 0}, {28, 16}, {13, 32}, {6, 42}, {0, 41}}, {.sides = 28, .steps = 3})
                     .Painted(Upward({0x508C90, 0x7078B0}))
                     .PaintedIn(Dripping(30, 4, 7), 0xFFF4F8))
        .WithoutShadow();
}

// Run through the prop's `equip`, since a motion belongs to the placed object and not to its
// model.
void Swim(SceneObject& carp) {
    carp.Add<DecorMotion>(DecorMotion::Kind::Circle).radius = 0.7f;
}

void Sway(SceneObject& plant) {
    plant.Add<DecorMotion>(DecorMotion::Kind::Sway).amplitude = 0.015f;
}

// The radius covers the trunk, whose foot is 0.36 * 1.12, about 0.4, and not the crown, so the
// chef can walk under the boughs. The shade spreads further, as the crown does.
constexpr Prop Tree(ModelRecipe model) {
    return {.model = model, .radius = 0.4f, .solid = true, .shadeSpread = 1.3f};
}

constexpr Prop Small(ModelRecipe model) {
    return {.model = model, .radius = 0.2f, .shade = 0.2f, .shadeSpread = 0.25f};
}

}  // namespace

// A constexpr at namespace scope is normally private to its file. These can be used elsewhere
// because props.h, included above, has already declared them extern; a new prop needs its line
// there too.
constexpr Prop CherryTree = Tree({"asie/cherry-tree", MakeCherryTree});
constexpr Prop Maple = Tree({"asie/maple", MakeMaple});
constexpr Prop Pine = Tree({"asie/pine", MakePine});
constexpr Prop DistantCherry =
    Tree({"asie/distant-cherry", [] { return Model(DistantTree(CherryCrown, Blossom, 6)).WithoutShadow(); }});
constexpr Prop DistantMaple =
    Tree({"asie/distant-maple", [] { return Model(DistantTree(MapleCrown, Autumn, 5)).WithoutShadow(); }});
constexpr Prop DistantPine =
    Tree({"asie/distant-pine", [] { return Model(DistantTree(PineCrown, Needles, 4)).WithoutShadow(); }});
constexpr Prop Bamboo{
    .model = {"asie/bamboo", MakeBamboo}, .radius = 0.45f, .solid = true, .name = "A_Bambous0"};
constexpr Prop Azalea{.model = {"asie/azalea", MakeAzalea}, .radius = 0.65f, .solid = true};
constexpr Prop TeaBush{.model = {"asie/tea-bush", MakeTeaBush}, .size = {1.5f, 0.9f}};
constexpr Prop StandingStones{
    .model = {"asie/standing-stones", MakeStandingStones}, .radius = 0.6f, .solid = true};

constexpr Prop BambooShoots = Small({"asie/bamboo-shoots", MakeBambooShoots});
constexpr Prop Irises = Small({"asie/irises", MakeIrises});
constexpr Prop Sedge = Small({"asie/sedge", [] { return Model(Fronds(0.45f)).WithoutShadow(); }});
constexpr Prop FallenBlossom = Small({"asie/fallen-blossom", MakeFallenBlossom});
constexpr Prop Cobbles = Small({"asie/cobbles", MakeCobbles});

constexpr Prop Lotus{.model = {"asie/lotus", MakeLotus}, .shade = 0, .equip = Sway};
constexpr Prop RedCarp{
    .model = {"asie/red-carp", [] { return Carp(0xFFFFFF, 0xF84020); }}, .shade = 0, .equip = Swim};
constexpr Prop GoldCarp{
    .model = {"asie/gold-carp", [] { return Carp(0xFF9020, 0xFFE090); }}, .shade = 0, .equip = Swim};
constexpr Prop Mountain{.model = {"asie/mountain", MakeMountain}, .shade = 0};

}  // namespace pelmora::Asie
