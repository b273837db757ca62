/*
 * Describes each Bonbons monster as food and lists them for the island. A recipe gives a body, its
 * trimming, a temper and the height of the face, and the table binds it to a name, a path and a
 * rank. The order of the table matters: the island's spawners take the last entry as the boss and
 * match the elites just before it to respawn keys by position.
 */
#include "content/islands/plain/monsters.h"

#include "content/islands/plain/food.h"
#include "content/kit/kit.h"
#include "content/monsters/accessories.h"

namespace pelmora::Plain {
namespace {

using namespace Kit;
using Accessories::Crown;

// Bonbons

Food GummyBear() {
    return {Round({0.42f, 0.52f, 0.36f}, 0x38D058).Glossy(0.85f),
            Lump(1.18f, {0.15f, 0.15f, 0.09f}, 0x38D058).Moved(0.26f, 0, 0).Paired() +
                Lump(0.42f, {0.26f, 0.18f, 0.14f}, 0x98F080).Moved(0, 0, 0.22f),
            Tempers::Cheerful, 0.76f};
}

Food Marshmallow() {
    // Kept in a variable because the dots are scattered over this same shape.
    const Shape body = Boxy({0.42f, 0.46f, 0.4f}, Upward({0x90D0FF, 0xFFFFFF, 0xFFFFFF}));
    return {body, Dots(body, 12, 0.04f, 0xFF80B8), Tempers::Sleepy, 0.62f};
}

Food CandyCane() {
    // The tube climbs to 1.52, bends over and comes down again to 1.18 at 0.45 to the side, which
    // makes the crook.
    return {Round({0.32f, 0.48f, 0.3f}, 0xFFF8F4),
            Tube({{0, 1, 0}, {0, 1.35f, 0}, {0.22f, 1.52f, 0}, {0.45f, 1.35f, 0}, {0.45f, 1.18f, 0}}, 0.13f,
                 {.sides = 8})
                    .PaintedIn(Spiral(0, 5), 0xF03040) +
                Hoop(0.32f, 0.22f, 0.06f, 0xF03040),
            Tempers::Sly, 0.6f};
}

Food Macaron() {
    // The upper shell is lifted by 0.22 to make room for the lower one, which spans 0.19 to 0.45.
    // The hoop of cream spans 0.38 to 0.54 and so overlaps its top.
    return {Round({0.54f, 0.3f, 0.5f}, 0xA878F0).Moved(0, 0.22f, 0),
            Hoop(0.46f, 0.42f, 0.08f, 0xFFF8E0) + Lump(0.32f, {0.54f, 0.13f, 0.5f}, 0xA878F0) +
                Plume(1, 3, 0.3f, 65, 0x58C878),
            Tempers::Haughty, 0.68f};
}

Food Cupcake() {
    // The icing ends at 1.08 + 0.18 = 1.26 and the cherry begins at 1.32 - 0.1 = 1.22, so the
    // cherry sits 0.04 deep in it.
    return {Spun({{0, 0}, {0.32f, 0.02f}, {0.42f, 0.35f}, {0.48f, 0.68f}, {0, 0.7f}}, 0x48C0E0),
            Hoop(0.94f, 0.33f, 0.14f, 0xFFF4E0) + Lump(1.08f, {0.28f, 0.18f, 0.28f}, 0xFFF4E0) +
                Lump(1.32f, Vec3(0.1f), 0xE01838),
            Tempers::Manic, 0.52f};
}

Food ChocolateBar() {
    // The red band is 0.03 larger than the bar in width and depth, or the bar would hide it.
    // Blocks 0.24 wide at steps of 0.28 leave grooves of 0.04.
    return {Boxy({0.48f, 0.6f, 0.16f}, 0x784024),
            Boxy({0.51f, 0.14f, 0.19f}, 0xE03040) +
                Block({0.24f, 0.2f, 0.36f}).Painted(Plump(0x64321C)).Row(3, {0.28f, 0, 0}).Moved(0, 1.2f, 0),
            Tempers::Grumpy, 0.76f};
}

Food GiantEclair() {
    // The cream is wider than the body, 0.42 against 0.38, but only 0.07 deep against 0.32, so it
    // shows as a seam along the sides.
    return {Round({0.38f, 0.66f, 0.32f}, 0xE8B060).PaintedIn(Dripping(1.2f, 0.08f, 5), 0x5C2C18),
            Lump(0.84f, {0.42f, 0.6f, 0.07f}, 0xFFF4D0), Tempers::Sly, 0.78f};
}

Food WeddingCake() {
    // Each upper tier starts where the one below ends: 0.9 + 0.3 = 1.2, then 1.2 + 0.26 = 1.46,
    // with the crown sunk 0.01 into the top.
    return {Spun({{0, 0.03f},
                  {0.56f, 0.03f},
                  {0.62f, 0.13f},
                  {0.62f, 0.35f},
                  {0.62f, 0.66f},
                  {0.5f, 0.72f},
                  {0, 0.72f}},
                 0xFFF8F0),
            Cylinder(0.44f, 0.3f, 0.05f, 20).Painted(Plump(0x90D8F0)).Moved(0, 0.9f, 0) +
                Cylinder(0.26f, 0.26f, 0.05f, 16).Moved(0, 1.2f, 0) +
                Lump(0.95f, Vec3(0.06f), 0xE82850).Moved(0.52f, 0, 0).Ring(10) +
                Hoop(1.21f, 0.32f, 0.05f, 0xFF70A8) + Crown().Scaled(0.7f).Moved(0, 1.45f, 0),
            Tempers::Haughty, 0.55f};
}

}  // namespace

std::span<const MonsterLook> BonbonsMonsters() {
    // Static, so that the returned span stays valid after the call.
    static constexpr MonsterLook Looks[] = {
        Normal<GummyBear>("GummyBear", "bonbons/gummy-bear"),
        Normal<Marshmallow>("Marshmallow", "bonbons/marshmallow"),
        Normal<CandyCane>("CandyCane", "bonbons/candy-cane"),
        Normal<Macaron>("Macaron", "bonbons/macaron"),
        Normal<Cupcake>("Cupcake", "bonbons/cupcake"),
        Elite<ChocolateBar>("ChocolateBar", "bonbons/chocolate-bar"),
        Elite<GiantEclair>("GiantEclair", "bonbons/giant-eclair"),
        Boss<WeddingCake>("WeddingCake", "bonbons/wedding-cake"),
    };
    return Looks;
}

}  // namespace pelmora::Plain
