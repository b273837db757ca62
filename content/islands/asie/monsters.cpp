/*
 * Models eight monsters in the shape of food and offers them as a constant table of looks. Each
 * drawing function returns a Dish: a Monster with body, trimming, face and limbs, and a garnish of
 * fine detail. Limbed gives seven of them the same kind of arms and legs, while the dragon brings
 * its own. Served assembles the monster and adds the garnish as a part without a shadow. Look ties
 * a drawing to a height in centimetres, and the shapes are built when its make function is called,
 * not when the table is set up.
 */
#include "content/islands/asie/monsters.h"

#include "content/kit/kit.h"
#include "content/monsters/accessories.h"
#include "content/monsters/monster.h"

namespace pelmora {
namespace {

using namespace Kit;

constexpr Color Rice = Color::Hex(0xFFFCF4), Nori = Color::Hex(0x244838), Salmon = Color::Hex(0xFF6C38);
constexpr Color Lacquer = Color::Hex(0xD82C28), Cane = Color::Hex(0xE8C078), Dough = Color::Hex(0xFCECD0);
constexpr Color Leek = Color::Hex(0x78C840);

/// A monster, and the crumbs, grains and folds on it that are too fine for their shadows to show: those would
/// only cost their triangles again.
struct Dish {
    Monster monster;
    Shape garnish;  ///< In the space that the body is drawn in.
};

// Replaces the legs and arms whole, and the face's sides, so a drawing that sets these before
// calling loses them. Its other face settings are kept. The hips are the same for all, which is
// why the bodies that use this sit at about the same height above the floor.
Dish Limbed(Monster monster, Color limbs, float shoulders, const Shape& garnish = {}) {
    monster.legs = {.hip = {0.18f, 0.34f, 0}, .color = limbs, .shoes = Lacquer};
    monster.arms = {.height = shoulders, .length = 0.24f, .color = limbs, .hands = Rice};
    monster.face.sides = 12;
    return {monster, garnish};
}

/// The garnish leans with the body about its waist, as the body does when it is assembled.
Model Served(const Dish& dish) {
    const Monster& monster = dish.monster;
    Model model = Assemble(monster);
    // The nigiri, the skewer and the dragon have no garnish and get no extra part.
    if (dish.garnish.TriangleCount() == 0) return model;
    // Measured on the body alone, without trimming: the maki's roll ends at 0.94, so its waist is
    // at 0.376. The 0.4 has to agree with the waist about which assembly leans the body, or the
    // garnish would slide off it.
    const Vec3 waist{0, 0.4f * monster.body.Extent().max.y, 0};
    const Quat lean = Euler(-monster.lean, 0, 0);
    // Turning about the waist is a turn about the origin followed by a shift of waist minus turned
    // waist, which brings the waist back to where it was. For the maki, leaning 24 degrees about
    // 0.376, that shift is about 0.03 upwards and 0.15 in depth. It is multiplied by the scale
    // because the garnish is scaled too; with no lean it is zero.
    return model.Add({.name = "garnish",
                      .pivot = (waist - lean * waist) * monster.scale,
                      .rotation = lean,
                      .scale = Vec3(monster.scale),
                      .castsShadow = false},
                     dish.garnish);
}

// The region is tested in the rice's own space, so the grains have to be moved afterwards by the
// same amount as the rice.
Shape Grains(const Shape& rice, int count, const Region& within) {
    return Sprinkled(Dome({0.04f, 0.035f, 0.075f}, 4).Painted(Rice), rice.Scatter(count, 1, within));
}

// The outline begins and ends on the axis, so the shape is closed. It narrows to 0.1 at a height
// of 0.86 and flares again to 0.13, which makes the pinched knot on top. Its base is at zero, and
// callers lift it to where they need it.
Shape Bun() {
    return Lathe({{0, 0},
                  {0.44f, 0.08f},
                  {0.53f, 0.36f},
                  {0.3f, 0.72f},
                  {0.1f, 0.86f},
                  {0.13f, 0.97f},
                  {0, 0.94f}},
                 {.sides = 18})
        .Painted(Plump(Dough, 0.7f));
}

Dish SleepyMaki() {
    const Shape roll = Lathe(
        {{0, 0.2f}, {0.48f, 0.2f}, {0.5f, 0.3f}, {0.5f, 0.6f}, {0.5f, 0.9f}, {0.46f, 0.94f}}, {.steps = 1});
    // The roll's outline stops at a radius of 0.46 and leaves its top open. This dome, at 0.47
    // slightly wider, closes it once it is raised to 0.92.
    const Shape rice = Dome({0.47f, 0.08f, 0.47f}, 12).Painted(Rice);
    const Shape filling = Block({0.26f, 0.12f, 0.26f}).Painted(Salmon).Moved(-0.07f, 0, 0.04f) +
                          Block({0.15f, 0.12f, 0.2f}).Painted(Leek).Moved(0.14f, 0, -0.02f);
    // The grains stay below 0.065 on a dome 0.08 high, which leaves its crown free for the
    // filling.
    return Limbed({.body = roll.Painted(Plump(Nori)).Glossy(0.45f),
                   .trimming = (rice + filling).Moved(0, 0.92f, 0),
                   .face = {.temper = Tempers::Sleepy,
                            .from = {0, 0.6f, 0},
                            .tilt = 8,
                            .skin = Color::Hex(0x508868),
                            .brows = Rice},
                   .lean = 24},
                  Nori, 0.55f, Grains(rice, 22, Below(0.065f)).Moved(0, 0.92f, 0));
}

Dish Nigiri() {
    const Shape rice =
        Superellipsoid({0.54f, 0.33f, 0.34f}, 0.5f).Painted(Plump(Rice, 0.6f)).Moved(0, 0.52f, 0);
    // The order counts. The slice is subdivided first, because warping moves points and a coarse
    // mesh would bend in flat pieces; the stripes are painted before the warp and so bend along.
    // The drop grows with the square of the distance from the middle: 0.05 at 0.36, and 0.18 at
    // the ends.
    const Shape slice = Superellipsoid({0.72f, 0.09f, 0.36f}, 0.6f)
                            .Subdivided(0.3f)
                            .Painted(Salmon)
                            .PaintedIn(Bands({1, 0, 0.5f}, 0.34f), 0xFFA478)
                            .Warped([](Vec3 point) { return point - Vec3(0, 0.35f * Square(point.x), 0); });
    return Limbed({.body = rice,
                   .trimming = slice.Glossy(0.7f).Moved(0, 0.93f, -0.05f) +
                               Cone(0.11f, 0.18f, 6).Painted(Leek).Moved(0, 1, -0.05f),
                   .face = {.from = {0, 0.55f, 0}, .tilt = 10, .eyeRadius = 0.135f, .skin = Rice},
                   .lean = 28},
                  Nori, 0.45f);
}

Dish SteamedDumpling() {
    // Lifted before the pleats are made, since they are found on this body and so need no move of
    // their own.
    const Shape body = Bun().Moved(0, 0.2f, 0);
    // Nine folds 40 degrees apart. Each climbs from 0.9 to 1.11 in four points and twists 12
    // degrees at a step, 36 in all, so it ends just short of where its neighbour began. The points
    // are taken from the body's skin, so the folds follow a changed bun, as long as it still
    // reaches 1.11.
    const Shape pleats = Several(9, [&](int i) {
        Polyline fold;
        for (int step = 0; step < 4; ++step)
            fold.push_back(
                body.Skin({0, 0.9f + 0.07f * step, 0}, Around(40.0f * i + 12.0f * step, 1)).position);
        return Tube(fold, {0.015f, 0.05f, 0.035f}, {.sides = 4, .steps = 1}).Painted(0xF0D0A0);
    });
    return Limbed({.body = body,
                   .face = {.temper = Tempers::Sly, .from = {0, 0.56f, 0}, .tilt = 20, .skin = Dough},
                   .lean = 20},
                  Cane, 0.55f, pleats);
}

Dish YakitoriSkewer() {
    constexpr Color Glaze = Color::Hex(0xC86828);
    const Shape chunk = Superellipsoid({0.38f, 0.3f, 0.28f}, 0.5f, 12).Painted(Plump(Glaze)).Glossy(0.8f);
    // Striped before it is scaled, so the grill marks shrink with the chunk.
    const Shape grilled = chunk.PaintedIn(Bands({1, 0.4f, 0}, 0.26f), 0x8C3C18).Scaled({0.8f, 0.55f, 0.8f});
    const Shape leek = Capsule({-0.2f, 0, 0}, {0.2f, 0, 0}, 0.11f).Painted(Outward({Rice, Leek}));
    // The pieces are stacked by hand and overlap slightly: the lower chunk ends at 0.82 and the
    // leek above it begins at 0.8. Changing the size of one piece means moving all those above it.
    return Limbed(
        {.body = chunk.Moved(0, 0.52f, 0),
         .trimming = leek.Moved(0, 0.91f, 0) + grilled.Turned(0, 0, 8).Moved(0, 1.16f, 0) +
                     leek.Moved(0, 1.4f, 0) + Cone(0.055f, 0.55f, 6).Painted(Cane).Moved(0, 1.3f, 0),
         .face = {.temper = Tempers::Furious,
                  .from = {0, 0.54f, 0},
                  .tilt = 14,
                  .eyeRadius = 0.125f,
                  .skin = Glaze},
         .lean = 24},
        Cane, 0.5f);
}

/// Soft and squat, dusted with powder on top, sitting in a pleated paper cup as a confection does.
Dish MatchaMochi() {
    constexpr Color Matcha = Color::Hex(0xA8D858);
    const Shape body =
        Lathe({{0, 0.16f}, {0.52f, 0.2f}, {0.62f, 0.44f}, {0.44f, 0.78f}, {0, 0.88f}}, {.sides = 16})
            .Painted(Topped(Plump(Matcha), 0xEEF8D4, 0.3f))
            .Glossy(0.05f);
    // The outline goes up the outside, over the rim and a little way down the inside, and stays
    // open. Both sides are drawn, as one looks into the cup. Ribs and coloured wedges share the
    // count of 8 so that the colours keep step with the pleats.
    const Shape cup = Lathe({{0.54f, 0.14f}, {0.6f, 0.22f}, {0.7f, 0.36f}, {0.68f, 0.38f}, {0.58f, 0.24f}},
                            {.sides = 16, .steps = 1})
                          .Ribbed(8, 0.025f)
                          .Painted(Plump(0xFFF4F0))
                          .PaintedIn(Wedges(8), Plump(0xE8D4D8))
                          .TwoSided();
    const Shape flower = Leaf({.length = 0.22f, .width = 0.18f, .roundness = 0.8f, .rows = 3})
                             .Painted(Lengthwise({0xF85C98, 0xFFC8E0}))
                             .Ring(5);
    // The powder keeps to the part above 0.74 of a body 0.88 high. Its discs are lifted by 0.01
    // before they are sprinkled, so that they do not lie in the same plane as the skin and
    // flicker.
    return Limbed({.body = body, .trimming = cup, .face = {.from = {0, 0.48f, 0}, .skin = Matcha}}, Nori,
                  0.45f,
                  flower.On(body.Top(0.12f, -0.1f)) +
                      Sprinkled(Disc(0.03f, 5).Moved(0, 0.01f, 0), body.Scatter(18, 1, Above(0.74f))));
}

Dish TempuraShrimp() {
    constexpr Color Batter = Color::Hex(0xF8B840);
    const Shape body = Tube({{0, 0.52f, 0}, {0, 0.9f, 0}, {0.1f, 1.25f, -0.05f}, {0.36f, 1.46f, -0.08f}},
                            {0.34f, 0.37f, 0.26f, 0.14f}, {.sides = 12})
                           .Painted(Plump(Batter));
    // A ball around the front of the face, where no crumbs may land, or they would cover the eyes.
    const Region offFace = Outside(Ball({0, 0.75f, 0.36f}, 0.38f));
    // Raised by nearly its half length, so that its root lies at the origin. The turns below, by
    // -20, -58 and -96 degrees, then spread three fins from one point.
    const Shape fin =
        Ellipsoid({0.12f, 0.3f, 0.05f}, 8).Painted(Upward({0xFF9878, 0xF03020})).Moved(0, 0.28f, 0);
    const Shape tail = Several(3, [&](int i) { return fin.Turned(0, 0, -20 - 38.0f * i); });
    return Limbed({.body = body,
                   .trimming = tail.Moved(0.42f, 1.48f, -0.08f),
                   .face = {.temper = Tempers::Manic,
                            .from = {0, 0.76f, 0},
                            .tilt = 14,
                            .eyeRadius = 0.14f,
                            .skin = Batter},
                   .held = Accessories::Knife(),
                   .lean = 24},
                  Salmon, 0.6f,
                  Sprinkled(Dome(Vec3(0.075f), 5).Painted(0xFFD878), body.Scatter(50, 1, offFace)));
}

Dish GiantSteamer() {
    const Shape basket =
        Lathe({{0, 0.27f}, {0.58f, 0.27f}, {0.6f, 0.33f}, {0.6f, 0.6f}, {0.6f, 0.92f}, {0, 0.92f}},
              {.sides = 20, .steps = 1});
    const Shape hoop = Torus(0.6f, 0.05f, 16, 4).Painted(0xA87038);
    // The lid carries the same hoop as the basket and so matches its width. It is tipped about its
    // own centre first and moved behind the basket after that.
    const Shape lid = Cone(0.58f, 0.2f, 18).Painted(Cane).PaintedIn(Wedges(12), 0xC89850) + hoop;
    // The buns are simplified before Ring makes three of them, so the saving counts three times.
    // At 0.42 of their size they are about 0.22 in radius and stand 0.3 from the axis, which keeps
    // them inside the basket's 0.6, and their bases sink 0.02 below its top.
    return Limbed(
        {.body = basket.Painted(Plump(Cane)),
         .trimming =
             hoop.Row(2, {0, 0.64f, 0}).Moved(0, 0.62f, 0) + lid.Turned(-50, 0, 0).Moved(0, 1.38f, -0.36f),
         .face =
             {.temper = Tempers::Grumpy, .from = {0, 0.63f, 0}, .tilt = 6, .eyeRadius = 0.135f, .skin = Cane},
         .held = Capsule({0, -0.1f, 0}, {0.05f, 0.8f, 0}, 0.025f, 5).Painted(Lacquer).Paired(),
         .lean = 24},
        Nori, 0.6f, Bun().Simplified(160).Scaled(0.42f).Moved(0, 0.9f, 0.3f).Ring(3));
}

/// A neck of noodles that rears from its bowl.
Dish RamenDragon() {
    constexpr Color Noodle = Color::Hex(0xFFD058);
    // The white rim begins at 0.69, just above the soup, which is raised to 0.67 further down.
    // Move the two together.
    const Shape bowl =
        Lathe({{0, 0.2f}, {0.35f, 0.2f}, {0.68f, 0.42f}, {0.8f, 0.75f}, {0.74f, 0.75f}, {0.7f, 0.62f}},
              {.sides = 24})
            .Painted(Plump(Lacquer))
            .PaintedIn(Above(0.69f), Rice)
            .Glossy(0.8f);
    const Shape egg = Dome({0.13f, 0.05f, 0.18f}, 8).Painted(Rice) + Dome(Vec3(0.08f), 8).Painted(0xFF9820);
    // Drawn with its surface at zero, so that the toppings' heights count from the soup. The
    // disc's 0.73 is slightly more than the bowl's inner radius at that level, which hides its
    // edge in the wall.
    const Shape soup =
        Disc(0.73f, 24).Painted(0xB86C28) + egg.Moved(0.42f, 0, 0.36f).Paired() +
        Torus(0.04f, 0.02f, 6, 3).Painted(Leek).Moved(0, 0, 0.62f).Ring(9) +
        Tube(Helix({0.44f, 0.2f}, 0.2f, 3, 10), 0.05f, {.sides = 5, .steps = 1}).Painted(Noodle);
    // The noodles are moved around the circle, not turned, so all six bend the same way and stay a
    // bundle. Neighbours are 0.13 apart and 0.14 thick, which leaves no gaps.
    const Shape neck = Several(6, [&](int i) {
        return Tube({{0, 0.7f, 0.05f}, {0.16f, 1, 0}, {-0.1f, 1.25f, -0.1f}, {0, 1.5f, 0}}, 0.07f,
                    {.sides = 5})
            .Painted(i % 2 ? Noodle : Shade(Noodle, 0.4f))
            .Moved(Around(60.0f * i, 0.13f));
    });
    const Shape head = Ellipsoid({0.42f, 0.34f, 0.36f}, 16).Moved(0, 1.62f, 0.05f) +
                       Superellipsoid({0.3f, 0.18f, 0.28f}, 0.3f).Moved(0, 1.46f, 0.3f);
    // Antlers and whiskers are drawn for one side, and Paired supplies the other.
    const Shape antler =
        Tube({{0.2f, 1.85f, 0}, {0.32f, 2.08f, -0.05f}, {0.3f, 2.3f, -0.1f}}, {0.07f, 0.02f}) +
        Tube({{0.3f, 2.05f, -0.05f}, {0.52f, 2.16f, -0.05f}}, {0.05f, 0.02f});
    const Shape whisker =
        Tube({{0.26f, 1.52f, 0.45f}, {0.55f, 1.56f, 0.45f}, {0.7f, 1.36f, 0.42f}, {0.92f, 1.46f, 0.4f}},
             {0.035f, 0.012f}, {.sides = 4});
    // Each spike is raised first and then turned, from -120 to 120 degrees in steps of 30, so the
    // fan is open at the bottom, where the neck is.
    const Shape mane = Several(9, [](int i) {
        return Cone(0.13f, 0.4f, 5)
            .Painted(Upward({Nori, 0x38B080}))
            .Moved(0, 0.28f, 0)
            .Turned(0, 0, 30.0f * (i - 4));
    });
    const Shape tail =
        Tube({{-0.4f, 0.65f, -0.2f}, {-0.75f, 1, -0.2f}, {-0.72f, 1.3f, -0.2f}, {-0.92f, 1.55f, -0.2f}},
             {0.14f, 0.03f});
    // Does not go through Limbed, so limbs and face sides are all set here. Head and bowl together
    // are the body, and the face starts from a point inside the head.
    return {{.body = head.Painted(Plump(Noodle)) + bowl,
             .trimming = soup.Moved(0, 0.67f, 0) + neck + antler.Painted(Lacquer).Paired() +
                         whisker.Painted(Rice).Paired() + mane.Moved(0, 1.62f, -0.08f) +
                         tail.Painted(Plump(Noodle)),
             .face = {.temper = Tempers::Furious,
                      .from = {0, 1.6f, 0.05f},
                      .tilt = 30,
                      .eyeRadius = 0.13f,
                      .eyeSpacing = 1.3f,
                      .mouthDrop = 1.7f,
                      .skin = Noodle,
                      .iris = Lacquer,
                      .brows = Lacquer,
                      .sides = 20},
             .legs = {.hip = {0.3f, 0.34f, 0}, .thickness = 0.09f, .color = Noodle, .shoes = Nori},
             .arms = {.height = 0.58f,
                      .length = 0.3f,
                      .thickness = 0.07f,
                      .spread = 80,
                      .color = Noodle,
                      .hands = Noodle},
             .lean = 12}};
}

/// The look of a monster scaled to stand this many centimetres tall.
template <Dish (*Draw)(), int Centimetres>
constexpr MonsterLook Look(std::string_view record, std::string_view model, float radius) {
    constexpr float Height = Centimetres / 100.0f;
    // Captures nothing, as the drawing and the height are template arguments; that lets it stand
    // in a constant table.
    const auto make = [] {
        Dish dish = Draw();
        // The model is built once to be measured and once more at its final scale. A model that
        // comes out 1.5 tall and should be 1.2 gets a scale of 0.8. The measure is taken from the
        // floor to the highest point after leaning, with trimming and garnish, so a taller antler
        // makes the whole dragon smaller. A scale set in a drawing would be overwritten here.
        dish.monster.scale = Height / Served(dish).Extent().max.y;
        return Served(dish);
    };
    // The radius is passed on as written: it does not follow the model, so check it when a shape
    // or a height changes.
    return {record, {model, make}, radius, Height};
}

constexpr MonsterLook Looks[] = {
    Look<SleepyMaki, 120>("SleepyMaki", "asie/sleepy-maki", 0.52f),
    Look<Nigiri, 120>("Nigiri", "asie/nigiri", 0.58f),
    Look<SteamedDumpling, 125>("SteamedDumpling", "asie/steamed-dumpling", 0.55f),
    Look<YakitoriSkewer, 175>("YakitoriSkewer", "asie/yakitori-skewer", 0.42f),
    Look<MatchaMochi, 105>("MatchaMochi", "asie/matcha-mochi", 0.58f),
    Look<TempuraShrimp, 290>("TempuraShrimp", "asie/tempura-shrimp", 0.7f),
    Look<GiantSteamer, 280>("GiantSteamer", "asie/giant-steamer", 1),
    Look<RamenDragon, 750>("RamenDragon", "asie/ramen-dragon", 2),
};

}  // namespace

// The span refers to the constant table, which lives as long as the program, so callers may keep
// it.
std::span<const MonsterLook> AsieMonsters() {
    return Looks;
}

}  // namespace pelmora
