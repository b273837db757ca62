#include "content/islands/potager/monsters.h"

#include "content/kit/kit.h"
#include "content/monsters/accessories.h"
#include "content/monsters/monster.h"

namespace pelmora {
namespace {

using namespace Kit;
using namespace Accessories;

constexpr Color Vine = Color::Hex(0x3E8E34);
constexpr Color DarkVine = Color::Hex(0x25632E);
constexpr Color Shoot = Color::Hex(0x8CD446);
constexpr Color Glove = Color::Hex(0xFFF6E6);
constexpr Color Boot = Color::Hex(0x6E3E26);

/// A cut stalk, which bends backwards.
Shape Stalk(float height, float radius) {
    return Tube({{0, -0.04f, 0}, {0, height * 0.55f, -0.01f}, {height * 0.25f, height, -height * 0.3f}},
                {radius * 1.5f, radius * 0.9f, radius * 1.15f}, {.steps = 2, .ends = TubeEnds::Flat})
        .Painted(Lengthwise({DarkVine, Vine, Vine, Shoot}));
}

Shape Greenery(const LeafForm& form) {
    return Leaf(form).Painted(Lengthwise({DarkVine, Vine, Shoot})).Glossy(0.35f);
}

Model Tomato() {
    constexpr Color Red = Color::Hex(0xF0301E);
    const Shape body =
        Lathe({{0, 0.2f}, {0.36f, 0.25f}, {0.57f, 0.55f}, {0.5f, 0.88f}, {0.24f, 1.02f}, {0, 0.97f}},
              {.sides = 30})
            .Ribbed(5, 0.1f)
            .Painted(Plump(Stripes(Red, 0xD01C1C, 5)))
            .Glossy(0.7f);
    const Shape sepals =
        Greenery({.length = 0.37f, .width = 0.16f, .rise = 32, .droop = 42, .cup = -0.4f, .rows = 4}).Ring(6);
    return Assemble({
        .body = body,
        .trimming =
            (sepals.Turned(0, 30, 0) + Stalk(0.22f, 0.045f)).Turned(-14, 0, 0).Moved(0, 0.99f, -0.08f),
        .face = {.temper = Tempers::Furious,
                 .from = {0, 0.58f, 0},
                 .tilt = 25,
                 .eyeRadius = 0.155f,
                 .skin = Red,
                 .iris = Vine},
        .legs = {.color = Vine, .shoes = DarkVine},
        .arms = {.height = 0.56f, .length = 0.24f, .color = Vine, .hands = Glove},
    });
}

Model Carrot() {
    constexpr Color Orange = Color::Hex(0xFF8418);
    const Outline profile{{0, 0.08f},     {0.1f, 0.24f},  {0.21f, 0.48f}, {0.31f, 0.74f},
                          {0.37f, 0.98f}, {0.27f, 1.16f}, {0, 1.2f}};
    const auto lean = [](const Shape& shape) {
        return shape.Moved(0, -0.35f, 0).Turned(-20, 0, 0).Moved(0, 0.35f, 0.1f);
    };
    const Shape root = Lathe(profile, {.sides = 14}).Painted(Plump(Orange)).Glossy(0.35f);
    const Shape rings = Several(7, [&](int i) {
        const float y = 0.3f + 0.12f * i, middle = i < 2 ? 40.0f - 70 * i : 180 + (i % 2 ? 62.0f : -62.0f);
        Polyline ring;
        for (int step = -2; step <= 2; ++step)
            ring.push_back(root.Skin({0, y, 0}, Around(middle + 30 * step, 1)).position);
        return Tube(ring, {0, 0.02f, 0}, {.sides = 3, .steps = 1}).Painted(0xC8500E);
    });
    const Shape plume = Several(7, [](int i) {
        const Shape frond = Greenery({.length = i ? 0.52f : 0.56f,
                                      .width = 0.2f,
                                      .widestAt = 0.65f,
                                      .roundness = 0.6f,
                                      .rise = i ? 72.0f : 100.0f,
                                      .droop = i ? 65.0f : 10.0f,
                                      .ripple = 0.03f,
                                      .rows = 6});
        return frond.Turned(0, 25 + 44.0f * i, 0);
    });
    return Assemble({
        .body = lean(root),
        .trimming = lean(rings + plume.Moved(0, 1.16f, 0)),
        .face = {.temper = Tempers::Manic,
                 .from = {0, 0.82f, -0.08f},
                 .tilt = 22,
                 .eyeRadius = 0.135f,
                 .eyeSpacing = 1,
                 .skin = Orange,
                 .iris = Color::Hex(0x2E8ED8),
                 .brows = DarkVine},
        .legs = {.hip = {0.12f, 0.42f, 0.06f}, .thickness = 0.05f, .color = Orange, .shoes = Boot},
        .arms = {.height = 0.66f,
                 .length = 0.27f,
                 .thickness = 0.045f,
                 .spread = 75,
                 .color = Orange,
                 .hands = Glove},
        .scale = 0.92f,
    });
}

Model Eggplant() {
    constexpr Color Purple = Color::Hex(0x7A34B4);
    const auto slouch = [](const Shape& shape) {
        return shape.Warped(
            [](Vec3 p) { return p + Vec3(0.08f, 0, -0.3f) * Square(std::max(0.0f, p.y - 0.35f)); });
    };
    const Outline profile{{0, 0.16f},     {0.32f, 0.22f}, {0.47f, 0.5f}, {0.39f, 0.82f},
                          {0.28f, 1.08f}, {0.21f, 1.26f}, {0, 1.34f}};
    const Shape body =
        Lathe(profile, {.sides = 18}).Painted(Upward({0x3E1A78, Purple, Purple, 0xB062DC})).Glossy(0.8f);
    const Shape cap = Greenery({.length = 0.46f, .width = 0.24f, .rise = 8, .droop = 85, .cup = -0.35f})
                          .Ring(6)
                          .Turned(0, 30, 0);
    return Assemble({
        .body = slouch(body),
        .trimming = slouch((cap + Stalk(0.16f, 0.055f)).Moved(0, 1.36f, 0)),
        .face = {.temper = Tempers::Sly,
                 .from = {0, 0.64f, 0},
                 .tilt = 30,
                 .eyeRadius = 0.15f,
                 .eyeSpacing = 1.02f,
                 .skin = Color::Hex(0x9A50D0),
                 .iris = Color::Hex(0xE8A41E),
                 .brows = Color::Hex(0x241038)},
        .legs = {.hip = {0.19f, 0.28f, 0.03f}, .color = Vine, .shoes = Color::Hex(0xF0B830)},
        .arms = {.height = 0.6f, .length = 0.26f, .spread = 48, .color = Vine, .hands = Glove},
        .scale = 0.95f,
    });
}

/// A cupped leaf that wraps a head of radius 1 from below, up to `reach` degrees, and then curls outwards.
Shape CabbageLeaf(float reach, float curl, Color blade) {
    const Shape leaf = Sheet(6, 5, [=](Vec2 uv) {
        const float across = 2 * uv.x - 1, along = std::sqrt(uv.y);
        const float frill = 0.07f * std::cos(across * 3 * Pi) * Square(uv.y);
        const float elevation = Lerp(-75, reach - 32 * Square(across), along);
        return Euler(-elevation, across * 50, 0) * Vec3(0, 0, 1 + curl * uv.y * Square(uv.y) + frill);
    });
    return leaf
        .Painted([=](const PaintPoint& point) {
            const Color green = Lerp(Shade(blade), Sunlit(blade), point.uv.y);
            return point.uv.x == 0.5f ? Lerp(green, Color::Hex(0xF0FAD8), 0.75f) : green;
        })
        .TwoSided();
}

Model Cabbage() {
    constexpr Color Heart = Color::Hex(0xD8F2A4);
    constexpr Vec3 Middle{0, 0.64f, 0};
    const Shape head =
        Ellipsoid({0.47f, 0.45f, 0.46f}, 16).Painted(Upward({0x7CC470, Heart, 0xEEFAC4})).Glossy(0.45f);
    const Shape hood = Several(3, [](int i) {
        return CabbageLeaf(i == 1 ? 88 : 66, 0.1f, Color::Hex(0x7ED08A))
            .Scaled(0.47f + 0.012f * (i % 2))
            .Turned(0, 100 + 80.0f * i, 0);
    });
    const Shape ruff = Several(5, [](int i) {
        const float reach[] = {-22, 8, 22, 22, 8};
        return CabbageLeaf(reach[i], i ? 0.5f : 0.35f, Color::Hex(0x2E9A7E))
            .Scaled(0.48f)
            .Turned(0, 72.0f * i, 0);
    });
    return Assemble({
        .body = head.Moved(Middle),
        .trimming = (hood + ruff).Moved(Middle),
        .face = {.temper = Tempers::Sleepy,
                 .from = Middle,
                 .tilt = 32,
                 .eyeRadius = 0.145f,
                 .skin = Color::Hex(0xA8DC84),
                 .brows = DarkVine},
        .legs = {.hip = {0.2f, 0.28f, 0.08f}, .color = Heart, .shoes = Boot},
        .arms = {.height = 0.48f, .length = 0.3f, .spread = 58, .color = Heart, .hands = Glove},
    });
}

/// A prize fighter, with gloves and a champion's belt.
Model BellPepper() {
    constexpr Color Yellow = Color::Hex(0xFFC612);
    constexpr Color Leather = Color::Hex(0xE02828);
    const Outline profile{{0, 0.3f},      {0.22f, 0.2f},  {0.39f, 0.36f}, {0.48f, 0.72f},
                          {0.52f, 1.02f}, {0.32f, 1.22f}, {0, 1.1f}};
    const Shape body = Lathe(profile, {.sides = 32})
                           .Ribbed(4, 0.2f)
                           .Warped([](Vec3 p) { return p - Vec3(0, 0, 0.2f * (p.y - 0.6f)); })
                           .Painted(Plump(Stripes(Upward({0xFF9210, Yellow, Yellow}), 0xF08A0C, 4)))
                           .Glossy(0.8f);
    const Shape buckle =
        Cylinder(0.1f, 0.05f).Turned(90, 0, 0).Scaled({1.25f, 1, 1}).Painted(0xFFF0B0) +
        Extrusion(Star(5, 0.075f, 0.035f), 0.03f, 0.008f).Moved(0, 0, 0.055f).Painted(Leather);
    const Shape crest = Dome({0.2f, 0.08f, 0.2f}).Ribbed(6, 0.3f).Painted(Vine) + Stalk(0.3f, 0.065f);
    return Assemble({
        .body = body,
        .trimming = crest.Turned(-10, 0, 0).Moved(0, 1.14f, -0.11f) +
                    Band(body, {0, 0.42f, 0}, 0.13f).Painted(0x2A3C8E) +
                    buckle.Glossy(0.8f).Against(body.Front(0, 0.42f)),
        .face = {.temper = Tempers::Grumpy,
                 .from = {0, 0.8f, -0.04f},
                 .tilt = 22,
                 .eyeRadius = 0.14f,
                 .skin = Yellow,
                 .iris = Leather},
        .legs = {.hip = {0.2f, 0.3f, 0.05f}, .color = Vine, .shoes = Leather},
        .arms = {.height = 0.78f,
                 .length = 0.32f,
                 .thickness = 0.06f,
                 .spread = 50,
                 .fist = 3,
                 .color = Vine,
                 .hands = Leather},
        .scale = 1.6f,
    });
}

/// A radish cut-throat.
Model KnifeKeeper() {
    constexpr Color Pink = Color::Hex(0xF02C72);
    const Outline profile{{0, 0.1f},      {0.1f, 0.22f},  {0.35f, 0.42f},
                          {0.48f, 0.74f}, {0.36f, 1.06f}, {0, 1.18f}};
    const Shape body = Lathe(profile, {.sides = 22, .steps = 3})
                           .Painted(Upward({Glove, Glove, 0xF8709E, Pink, Pink, 0xFF5086}))
                           .Glossy(0.6f);
    const Shape leaves = Several(5, [](int i) {
        return Greenery({.length = 0.72f - 0.06f * std::abs(i - 2),
                         .width = 0.34f,
                         .widestAt = 0.68f,
                         .roundness = 0.8f,
                         .rise = 85,
                         .droop = 60,
                         .ripple = 0.02f,
                         .rows = 7,
                         .columns = 4})
            .Painted(Lengthwise({Pink, Vine, Vine, Shoot}))
            .Turned(0, 80 + 50.0f * i, 0);
    });
    const Shape bandana =
        Band(body, {0, 0.99f, -0.03f}, 0.11f, 17) + Knot().Against(body.Skin({0, 0.95f, 0}, {-1, 0, -0.6f}));
    const Shape tail =
        Tube({{0, 0.18f, 0}, {0, 0.08f, -0.14f}, {0.05f, 0.1f, -0.4f}, {0.1f, 0.24f, -0.5f}}, {0.06f, 0.008f})
            .Painted(Glove);
    Temper temper = Tempers::Wicked;
    temper.mouthWidth = 2.8f;
    temper.gape = 0.85f;
    temper.cocked = 0.15f;
    temper.teeth = Teeth::Row;
    return Assemble({
        .body = body,
        .trimming = leaves.Moved(0, 1.14f, -0.03f) + bandana.Painted(0x22285A) + tail,
        .face = {.temper = temper,
                 .from = {0, 0.7f, 0},
                 .tilt = 20,
                 .eyeRadius = 0.135f,
                 .mouthDrop = 1.6f,
                 .skin = Pink,
                 .iris = Vine},
        .legs = {.hip = {0.18f, 0.38f, 0.02f}, .color = Glove, .shoes = Color::Hex(0x22285A)},
        .arms = {.height = 0.66f, .spread = 65, .color = Pink, .hands = Glove},
        .held = Knife().Turned(-22, 0, -18),
        .scale = 1.55f,
    });
}

/// An onion who takes himself for a great chef.
Model ToqueKeeper() {
    constexpr Color Gold = Color::Hex(0xF0AC50);
    const Outline profile{{0, 0.2f},      {0.36f, 0.26f}, {0.57f, 0.56f},
                          {0.46f, 0.88f}, {0.2f, 1.1f},   {0.1f, 1.24f}};
    const Shape body = Lathe(profile, {.sides = 44})
                           .Ribbed(11, 0.035f)
                           .Painted(Plump(Stripes(Gold, 0xC06A2A, 11)))
                           .Glossy(0.55f);
    const Face face{.temper = Tempers::Haughty,
                    .from = {0, 0.58f, 0},
                    .tilt = 27,
                    .eyeRadius = 0.14f,
                    .mouthDrop = 2.1f,
                    .skin = Gold,
                    .iris = Color::Hex(0x2E8ED8)};
    const Shape nose = Ellipsoid({0.07f, 0.06f, 0.07f}, 8).Moved(0, 0.06f, 0.04f).Painted(0xE8784A);
    const Shape peel =
        Leaf({.length = 0.5f, .width = 0.4f, .rise = 55, .droop = 95, .cup = -0.3f, .columns = 4})
            .Painted(Lengthwise({0x9A4E22, 0xD8843A, 0xF6C880}))
            .Moved(0, 0.27f, 0.36f);
    return Assemble({
        .body = body,
        .trimming = Toque().Scaled(1.1f).Turned(-20, 0, -9).Moved(0, 1.06f, -0.05f) +
                    (Moustache(face.brows) + nose).Against(OnFace(face, body, {0, -1.35f})) +
                    Several(4, [&](int i) { return peel.Turned(0, 75 + 70.0f * i, 0); }),
        .face = face,
        .legs = {.color = Glove, .shoes = Boot},
        .arms = {.height = 0.7f, .length = 0.27f, .spread = 80, .color = Gold, .hands = Glove},
        .scale = 1.6f,
    });
}

/// A bib of checked cloth over the belly, below `top`.
Shape Apron(const Shape& body, float top) {
    constexpr int Columns = 9, Rows = 4;
    constexpr Color Checks[] = {Color::Hex(0xFFFFFF), Color::Hex(0x9CC8F8), Color::Hex(0x3878DC)};
    const auto cloth = [&](Vec2 at) {
        const Vec3 outwards = Around(Lerp(-68, 68, at.x), 1);
        const Vec3 waist = body.Skin({0, top, 0}, outwards).position;
        return waist + outwards * (0.025f + 0.1f * std::sqrt(1 - at.y)) - Vec3(0, 0.36f * (1 - at.y), 0);
    };
    const Shape checks = Several(Columns * Rows, [&](int i) {
        const Int2 cell{i % Columns, i / Columns};
        return Sheet(1, 1, [&](Vec2 uv) { return cloth((Vec2(cell) + uv) / Vec2(Columns, Rows)); })
            .Painted(Checks[cell.x % 2 + cell.y % 2]);
    });
    const Shape frill = Several(Columns + 1, [&](int i) {
        return Ellipsoid({0.075f, 0.04f, 0.075f}, 6).Moved(cloth({float(i) / Columns, 0}));
    });
    const Shape ties = Band(body, {0, top, 0}, 0.07f) + Knot().Against(body.Skin({0, top, 0}, Axis::Back));
    return (checks.Smooth().TwoSided() + frill + ties).Glossy(0.1f);
}

/// A potato housekeeper, who brooks no nonsense.
Model ApronKeeper() {
    constexpr Color Peel = Color::Hex(0xC8925A);
    const Shape body = Superellipsoid({0.5f, 0.56f, 0.43f}, 0.14f, 24)
                           .Tapered({1.08f, 1.04f, 0.86f})
                           .Roughened(0.035f, 0.4f, 4)
                           .Turned(-12, 0, 0)
                           .Moved(0, 0.76f, 0)
                           .Painted(Plump(Mottled(Peel, 0xA87040, 0.2f)))
                           .Glossy(0.2f);
    const Region bareSkin = [](const Vertex& vertex) {
        return std::max(0.7f - vertex.position.y, vertex.position.z - 0.02f);
    };
    const Shape dimples =
        Sprinkled(Dome({0.04f, 0.014f, 0.026f}, 6).Painted(0x70462A), body.Scatter(14, 3, bareSkin));
    const Shape sprout = Stalk(0.14f, 0.03f) +
                         Greenery({.length = 0.24f, .width = 0.17f, .roundness = 0.7f, .rise = 45, .rows = 4})
                             .Ring(3)
                             .Moved(0.03f, 0.13f, -0.04f);
    Temper temper = Tempers::Furious;
    temper.mouthWidth = 2;
    temper.teeth = Teeth::Row;
    return Assemble({
        .body = body,
        .trimming = dimples + sprout.On(body.Top(0.08f, -0.15f)) + Apron(body, 0.6f),
        .face = {.temper = temper, .from = {0, 0.86f, -0.03f}, .tilt = 28, .eyeRadius = 0.135f, .skin = Peel},
        .legs = {.thickness = 0.065f, .color = Peel, .shoes = Color::Hex(0xD83848)},
        .arms =
            {.height = 0.76f, .thickness = 0.06f, .spread = 62, .color = Peel, .hands = Color::Hex(0xFF8CB0)},
        .held = WoodenSpoon().Turned(-15, 0, -16),
        .scale = 1.65f,
    });
}

/// The king of the garden: a lantern's grin, a crown, and a mantle of his own leaves.
Model GiantPumpkin() {
    constexpr Color Orange = Color::Hex(0xFF7C14);
    constexpr int Lobes = 10;
    const Outline profile{{0, 0.24f},     {0.44f, 0.2f},  {0.73f, 0.55f},
                          {0.64f, 0.95f}, {0.32f, 1.12f}, {0, 1.03f}};
    const Shape body = Lathe(profile, {.sides = 6 * Lobes, .steps = 4})
                           .Ribbed(Lobes, 0.11f)
                           .Painted(Plump(Stripes(Orange, 0xC2400C, Lobes)))
                           .Glossy(0.55f);
    const Shape mantle = Several(5, [](int i) {
        return Greenery({.length = 0.72f,
                         .width = 0.46f,
                         .widestAt = 0.6f,
                         .roundness = 0.5f,
                         .rise = 32,
                         .droop = 85,
                         .cup = -0.2f,
                         .ripple = 0.022f,
                         .rows = 8,
                         .columns = 4})
            .Moved(0, 1.08f + 0.015f * (i % 2), 0.1f)
            .Turned(0, 96 + 42.0f * i, 0);
    });
    const Shape tendril =
        Tube(Helix({0.03f, 0.075f, 0.04f}, 0.42f, 2.6f), {0.022f, 0.01f}, {.sides = 5, .steps = 1})
            .Painted(Lengthwise({Vine, Shoot}))
            .Turned(-12, 0, -52)
            .Moved(0.24f, 1.12f, -0.08f);
    const Shape crown = (Crown() + Stalk(0.42f, 0.085f)).Turned(-12, 0, 7).Moved(0, 1.1f, -0.06f);
    return Assemble({
        .body = body,
        .trimming = mantle + tendril.Paired() + crown,
        .face = {.temper = Tempers::Wicked,
                 .from = {0, 0.6f, 0},
                 .tilt = 27,
                 .eyeRadius = 0.175f,
                 .eyeSpacing = 1.35f,
                 .mouthDrop = 1.4f,
                 .skin = Orange,
                 .iris = Color::Hex(0xD8280E),
                 .whites = Color::Hex(0xFFF2B0),
                 .brows = Color::Hex(0x1E4424)},
        .legs = {.hip = {0.3f, 0.3f, 0.1f}, .thickness = 0.085f, .color = Vine, .shoes = DarkVine},
        .arms = {.height = 0.62f,
                 .length = 0.34f,
                 .thickness = 0.068f,
                 .spread = 58,
                 .fist = 2.3f,
                 .color = Vine,
                 .hands = Vine},
        .scale = 4.85f,
    });
}

constexpr MonsterLook Looks[] = {
    {.record = "Tomato", .model = {"potager/tomato", Tomato}, .radius = 0.55f, .height = 1.2f},
    {.record = "Carrot", .model = {"potager/carrot", Carrot}, .radius = 0.36f, .height = 1.5f},
    {.record = "Eggplant", .model = {"potager/eggplant", Eggplant}, .radius = 0.45f, .height = 1.48f},
    {.record = "Cabbage", .model = {"potager/cabbage", Cabbage}, .radius = 0.58f, .height = 1.2f},
    {.record = "BellPepper", .model = {"potager/bell-pepper", BellPepper}, .radius = 0.8f, .height = 2.3f},
    {.record = "KnifeKeeper",
     .model = {"potager/knife-keeper", KnifeKeeper},
     .radius = 0.75f,
     .height = 2.7f},
    {.record = "ToqueKeeper",
     .model = {"potager/toque-keeper", ToqueKeeper},
     .radius = 0.9f,
     .height = 2.75f},
    {.record = "ApronKeeper",
     .model = {"potager/apron-keeper", ApronKeeper},
     .radius = 0.85f,
     .height = 2.55f},
    // A live boss is shown at 0.7 while its radius stays as it is, so this one is that of the smaller body.
    {.record = "GiantPumpkin",
     .model = {"potager/giant-pumpkin", GiantPumpkin},
     .radius = 2.4f,
     .height = 7.5f},
};

}  // namespace

std::span<const MonsterLook> PotagerMonsters() {
    return Looks;
}

}  // namespace pelmora
