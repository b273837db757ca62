/*
 * Builds the plants, the pumpkins and the frame of a bed, mostly from Sprig leaves and kit domes
 * set in rings. Crop gives the low plants one common shading and leaves their footprint unset,
 * while sunflowers, pumpkins and the frame spell out a solid one. Small plants drop their shadow
 * in the model itself. Colours that vary between sorts come in through lambdas without captures,
 * as in the two lettuces.
 */
#include "content/islands/potager/crops.h"

#include "content/islands/potager/carpentry.h"
#include "content/kit/kit.h"
#include "game/atmosphere/decor/decor_motion.h"

namespace pelmora::Potager {
namespace {

using namespace Kit;

// Shared by the frame's model and its Prop, so that what is seen and what is solid stay the same
// size.
constexpr Vec2 BedSize{4.4f, 2};

Paint Greens() {
    return Lengthwise({0x246C32, 0x44A038, 0x86CC48});
}

Model MakeSeedling() {
    return Model(Sprig(0.32f, 0.25f, 50, Lengthwise({0x58A83A, 0xB8E460})).Ring(3).Moved(0, 0.03f, 0))
        .WithoutShadow();
}

// Five leaves tipped outwards round a taller dome. The three colours run from the base to the
// heart, and the leaves use just the first two.
Model Rosette(int stalk, int blade, int heart) {
    const Shape leaf =
        Dome({0.2f, 0.13f, 0.22f}, 7).Painted(Gradient({0, 0, -0.15f}, stalk, {0, 0.1f, 0.15f}, blade));
    return Model(leaf.Turned(-18, 0, 0).Moved(0, 0.04f, 0.23f).Ring(5) +
                 Dome({0.22f, 0.34f, 0.22f}, 9).Painted(Upward({stalk, blade, heart})))
        .WithoutShadow();
}

Model MakeCarrotTop() {
    return Model(Dome({0.23f, 0.18f, 0.23f}, 8).Painted(Plump(0xFF8418)) +
                 Sprig(0.52f, 0.13f, 84, Greens()).Ring(5).Moved(0, 0.14f, 0))
        .WithoutShadow();
}

Model MakeStrawberries() {
    const Shape berry = Dome({0.11f, 0.15f, 0.13f}, 6).Painted(Plump(0xFF3448)).Glossy(0.6f);
    return Model(Sprig(0.44f, 0.32f, 45, Greens()).Ring(5) +
                 berry.Moved(0, 0.14f, 0.22f).Ring(3).Turned(0, 40, 0))
        .WithoutShadow();
}

Model MakeTomatoPlant() {
    // Tiers stand at 0.3, 0.6 and 0.9, with leaves shortening from 0.46 to 0.34. The turn of 95
    // degrees keeps the fruit of one tier from hanging above that of another, and the top fruit is
    // still unripe.
    const Shape tiers = Several(3, [](int i) {
        const Shape fruit =
            Sphere(0.13f, 6).Painted(Plump(i == 2 ? 0xFFA028 : 0xF43424)).Glossy(0.7f).Moved(0.12f, 0, -0.2f);
        return (Sprig(0.46f - 0.06f * i, 0.26f, 25, Greens()).Ring(3) + fruit)
            .Turned(0, 95.0f * i, 0)
            .Moved(0, 0.3f + 0.3f * i, 0);
    });
    return Model(Tube({{}, {0.03f, 1.25f, 0}}, 0.035f, {.sides = 4, .steps = 1, .ends = TubeEnds::Flat})
                     .Painted(Timber()) +
                 tiers)
        .WithoutShadow();
}

Model MakeSunflower() {
    // The star is drawn upright and laid flat to match the dome. The finished head is then tilted
    // 38 degrees, so that it looks up and towards +z.
    const Shape head = Polygon(Star(12, 0.46f, 0.29f))
                           .Turned(-90, 0, 0)
                           .TwoSided()
                           .Painted(Outward({0xF89010, 0xFFA818, 0xFFE038})) +
                       Dome({0.22f, 0.09f, 0.22f}, 9).Painted(Outward({0xA86428, 0x5E341E}));
    return Tube({{}, {0, 0.9f, -0.05f}, {0, 1.55f, 0.1f}}, 0.045f,
                {.sides = 4, .steps = 1, .ends = TubeEnds::Open})
               .Painted(0x4C9A38) +
           Sprig(0.55f, 0.34f, 30, Greens()).Ring(3).Moved(0, 0.7f, 0) +
           head.Turned(38, 0, 0).Moved(0, 1.6f, 0.12f);
}

/// Stems that end in a spindle.
Model Spikes(int count, float height, float girth, const Paint& paint) {
    // The count is the seed as well, so another number of stems also gives other sizes and leans.
    RandomStream random(count);
    return Several(count, [&](int i) {
        // Steps of 137 degrees, close to the golden angle, with a distance that grows as the root
        // of i spread the stems evenly without visible rows. The first stands in the centre and
        // the eighth at 0.09 * 2.65 = 0.24.
        return Lathe({{0.02f, 0}, {0.02f, height * 0.5f}, {girth, height * 0.68f}, {0, height}},
                     {.sides = 3, .steps = 1})
            .Painted(paint)
            .Scaled(random.Range(0.8f, 1.1f))
            .Turned(random.Range(4, 26), 137.0f * i, 0)
            .Moved(Around(137.0f * i, 0.09f * std::sqrt(float(i))));
    });
}

Model MakePumpkinVine() {
    const Polyline stem{{-0.9f, 0.04f, 0}, {-0.3f, 0.06f, 0.2f}, {0.3f, 0.06f, -0.15f}, {0.9f, 0.04f, 0.1f}};
    // One leaf for each point of the stem, which i indexes directly, so the count must not exceed
    // the four points. Leaves point to either side by turns.
    const Shape leaves = Several(4, [&](int i) {
        return Sprig(0.55f, 0.55f, 35, Greens()).Turned(0, i % 2 ? 20 : 200, 0).Moved(stem[i]);
    });
    return Model(Tube(stem, 0.04f, {.sides = 3, .steps = 2, .ends = TubeEnds::Open}).Painted(0x3E8E34) +
                 leaves)
        .WithoutShadow();
}

Model MakeBedFrame() {
    // Half turns, since the bed is longer than it is wide and quarter turns would put the boards
    // in the wrong place.
    const Shape sides = Plank({BedSize.x, 0.26f, 0.16f}, 1).Moved(0, 0, BedSize.y / 2).Ring(2) +
                        Plank({0.16f, 0.26f, BedSize.y}, 2).Moved(BedSize.x / 2, 0, 0).Ring(2);
    // One corner post is mirrored to the other side, and the half turn brings the pair to the far
    // edge.
    return sides + Post(0.4f, 0.14f).Moved(BedSize.x / 2, 0, BedSize.y / 2).Paired().Ring(2);
}

void Sway(SceneObject& object) {
    object.Add<DecorMotion>(DecorMotion::Kind::Sway).amplitude = 0.04f;
}

constexpr Prop Crop(ModelRecipe model) {
    return {.model = model, .shade = 0.3f, .shadeSpread = 0.2f};
}

}  // namespace

constexpr Prop Seedling{.model = {"potager/seedling", MakeSeedling}, .radius = 0.12f, .shade = 0};
constexpr Prop Lettuce = Crop({"potager/lettuce", [] { return Rosette(0x2E8438, 0x74C63E, 0xC8EC74); }});
constexpr Prop RedLettuce =
    Crop({"potager/red-lettuce", [] { return Rosette(0x4A2A66, 0x9444A4, 0xD884CC); }});
constexpr Prop CarrotTop = Crop({"potager/carrot-top", MakeCarrotTop});
constexpr Prop Strawberries = Crop({"potager/strawberries", MakeStrawberries});
constexpr Prop TomatoPlant = Crop({"potager/tomato-plant", MakeTomatoPlant});

// Solid, so that the chef never stands among their heads, which would cover him. Their rows stay closed.
constexpr Prop Sunflower{.model = {"potager/sunflower", MakeSunflower},
                         .radius = 0.3f,
                         .solid = true,
                         .shade = 0.2f,
                         .equip = Sway};
// Spikes leaves the shadow on, so wheat and lavender each switch it off here.
constexpr Prop Wheat =
    Crop({"potager/wheat", [] {
              return Spikes(8, 1, 0.09f, Upward({0xB08A2C, 0xE8B838, 0xFFE680})).WithoutShadow();
          }});
constexpr Prop Lavender = Crop(
    {"potager/lavender", [] {
         return Spikes(9, 0.66f, 0.12f, Upward({0x2E7C40, 0x58A050, 0x8C62E0, 0xCCA8FF})).WithoutShadow();
     }});

// The footprint is a little smaller than the fruit, 0.5 against a radius of 0.55.
constexpr Prop Pumpkin{.model = {"potager/pumpkin", [] { return Model(PumpkinShape(0.55f, 0xFF8A1C, 7)); }},
                       .radius = 0.5f,
                       .solid = true};
constexpr Prop PalePumpkin{
    .model = {"potager/pale-pumpkin", [] { return Model(PumpkinShape(0.38f, 0xFFD458, 5)); }},
    .radius = 0.35f,
    .solid = true};
constexpr Prop PumpkinVine{
    .model = {"potager/pumpkin-vine", MakePumpkinVine}, .radius = 0.45f, .shade = 0.15f};
constexpr Prop BedFrame{
    .model = {"potager/bed-frame", MakeBedFrame}, .size = BedSize, .solid = true, .shade = 0.2f};

}  // namespace pelmora::Potager
