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
    const Shape body = Boxy({0.42f, 0.46f, 0.4f}, Upward({0x90D0FF, 0xFFFFFF, 0xFFFFFF}));
    return {body, Dots(body, 12, 0.04f, 0xFF80B8), Tempers::Sleepy, 0.62f};
}

Food CandyCane() {
    return {Round({0.32f, 0.48f, 0.3f}, 0xFFF8F4),
            Tube({{0, 1, 0}, {0, 1.35f, 0}, {0.22f, 1.52f, 0}, {0.45f, 1.35f, 0}, {0.45f, 1.18f, 0}}, 0.13f,
                 {.sides = 8})
                    .PaintedIn(Spiral(0, 5), 0xF03040) +
                Hoop(0.32f, 0.22f, 0.06f, 0xF03040),
            Tempers::Sly, 0.6f};
}

Food Macaron() {
    return {Round({0.54f, 0.3f, 0.5f}, 0xA878F0).Moved(0, 0.22f, 0),
            Hoop(0.46f, 0.42f, 0.08f, 0xFFF8E0) + Lump(0.32f, {0.54f, 0.13f, 0.5f}, 0xA878F0) +
                Plume(1, 3, 0.3f, 65, 0x58C878),
            Tempers::Haughty, 0.68f};
}

Food Cupcake() {
    return {Spun({{0, 0}, {0.32f, 0.02f}, {0.42f, 0.35f}, {0.48f, 0.68f}, {0, 0.7f}}, 0x48C0E0),
            Hoop(0.94f, 0.33f, 0.14f, 0xFFF4E0) + Lump(1.08f, {0.28f, 0.18f, 0.28f}, 0xFFF4E0) +
                Lump(1.32f, Vec3(0.1f), 0xE01838),
            Tempers::Manic, 0.52f};
}

Food ChocolateBar() {
    return {Boxy({0.48f, 0.6f, 0.16f}, 0x784024),
            Boxy({0.51f, 0.14f, 0.19f}, 0xE03040) +
                Block({0.24f, 0.2f, 0.36f}).Painted(Plump(0x64321C)).Row(3, {0.28f, 0, 0}).Moved(0, 1.2f, 0),
            Tempers::Grumpy, 0.76f};
}

Food GiantEclair() {
    return {Round({0.38f, 0.66f, 0.32f}, 0xE8B060).PaintedIn(Dripping(1.2f, 0.08f, 5), 0x5C2C18),
            Lump(0.84f, {0.42f, 0.6f, 0.07f}, 0xFFF4D0), Tempers::Sly, 0.78f};
}

Food WeddingCake() {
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

// Sable

Food PricklyPear() {
    const Shape body = Round({0.4f, 0.52f, 0.34f}, Upward({0x58A848, 0xD83878, 0xE84888}));
    return {body, Spikes(body, 22, 0.14f, 0xFFF4C0) + Plume(1.22f, 6, 0.24f, 50, 0xFFD830), Tempers::Furious,
            0.68f};
}

Food DesertDate() {
    return {Round({0.34f, 0.54f, 0.32f}, 0x904424, 5),
            Hoop(1.12f, 0.22f, 0.1f, 0xFFF8E8) + Lump(1.24f, {0.2f, 0.14f, 0.2f}, 0x3888D8), Tempers::Sleepy,
            0.68f};
}

Food Lime() {
    return {Round({0.52f, 0.42f, 0.44f}, 0x68C830),
            (Cylinder(0.46f, 0.04f) + Cone(0.2f, 0.34f)).Painted(Plump(0xE85030)).Moved(0, 1, -0.1f),
            Tempers::Sly, 0.6f};
}

Food Grenade() {
    return {Round({0.5f, 0.46f, 0.48f}, 0xC82038, 6),
            Plume(1.08f, 6, 0.26f, 75, 0x901828) + Stem(1.1f, 0.3f, 0x403030) +
                Lump(1.42f, Vec3(0.07f), 0xFFC030).Moved(0.08f, 0, 0),
            Tempers::Manic, 0.64f};
}

Food BanditCoconut() {
    return {Round({0.5f, 0.5f, 0.48f}, 0x845434),
            Hoop(0.38f, 0.38f, 0.08f, 0xD82830) + (Cylinder(0.54f, 0.04f) + Cylinder(0.26f, 0.26f, 0.06f))
                                                      .Painted(Plump(0x382830))
                                                      .Moved(0, 1.13f, -0.08f),
            Tempers::Grumpy, 0.68f};
}

Food PastequeScarab() {
    return {Round({0.58f, 0.44f, 0.56f}, Stripes(0x68C050, 0x1C6838, 7), 7),
            Horns(1, 0.42f, 0x283048) + Wings(0.7f, 0xF04858), Tempers::Furious, 0.6f};
}

Food DjinnChili() {
    return {Spun({{0, 0}, {0.16f, 0.14f}, {0.38f, 0.6f}, {0.34f, 0.95f}, {0, 1.05f}}, 0x4878F0),
            Hoop(1.2f, 0.24f, 0.1f, 0xFFF4E0) + Plume(1.26f, 2, 0.4f, 80, 0xF03040) +
                Hoop(0.42f, 0.22f, 0.05f, 0xFFC830),
            Tempers::Haughty, 0.82f};
}

Food AnanasPharaoh() {
    const Shape body = Round({0.48f, 0.56f, 0.46f}, 0xF8B828);
    return {body,
            Spikes(body, 40, 0.1f, 0xB87018) + Plume(1.28f, 7, 0.5f, 50, 0x2C9048) +
                Plume(1.3f, 4, 0.6f, 80, 0x48B050) +
                Lump(0.8f, {0.72f, 0.5f, 0.12f}, 0x2858C8)
                    .PaintedIn(Bands(Axis::Up, 0.24f), 0xFFD848)
                    .Moved(0, 0, -0.12f),
            Tempers::Haughty, 0.68f};
}

}  // namespace

std::span<const MonsterLook> BonbonsMonsters() {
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

std::span<const MonsterLook> SableMonsters() {
    static constexpr MonsterLook Looks[] = {
        Normal<PricklyPear>("PricklyPear", "sable/prickly-pear"),
        Normal<DesertDate>("DesertDate", "sable/desert-date"),
        Normal<Lime>("Lime", "sable/lime"),
        Normal<Grenade>("Grenade", "sable/grenade"),
        Elite<BanditCoconut>("BanditCoconut", "sable/bandit-coconut"),
        Elite<PastequeScarab>("PastequeScarab", "sable/pasteque-scarab"),
        Elite<DjinnChili>("DjinnChili", "sable/djinn-chili"),
        Boss<AnanasPharaoh>("AnanasPharaoh", "sable/ananas-pharaoh"),
    };
    return Looks;
}

}  // namespace pelmora::Plain
