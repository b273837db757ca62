/*
 * Builds three models by combining shapes with the kit and lists them in a table of names and
 * functions. Each follows the same path: make the parts, paint them, place them, join them, and
 * apply `Occluded` last, to the joined shape.
 */
#include "content/kit/sampler.h"

#include "content/kit/kit.h"

namespace pelmora {
namespace {

using namespace Kit;

Model Toadstool() {
    const Shape stalk =
        Lathe({{0.2f, 0}, {0.22f, 0.15f}, {0.15f, 0.55f}}, {.sides = 10}).Painted(Plump(0xF6E8C8));
    Shape cap = Lathe({{0, 0.52f}, {0.45f, 0.48f}, {0.5f, 0.6f}, {0.32f, 0.85f}, {0, 0.95f}})
                    .Painted(Plump(0xE23B2E))
                    .Glossy(0.6f);
    // The dots are scattered over the bare cap before being added to it, so none lands on another
    // dot.
    cap += Sprinkled(Dome({0.08f, 0.025f, 0.07f}, 8).Painted(0xFFF6E4), cap.Scatter(9, 1, Above(0.62f)));
    const Shape grass = Leaf({.length = 0.4f, .width = 0.12f, .rise = 70, .droop = 70})
                            .Painted(Lengthwise({0x3F8A34, 0x9AD048}));
    // Only the stalk and cap are bent, together, so the cap stays on its stalk while the grass
    // keeps its own shape.
    return ((stalk + cap).Bent(14) + grass.Moved(0, 0, 0.2f).Ring(7)).Occluded();
}

Model Doughnut() {
    Shape ring = Torus(0.36f, 0.19f, 28, 10).Grounded().Painted(Plump(0xDE9C50));
    // Grounding comes first because these heights count from y 0. The icing's edge stays between
    // 0.16 and 0.28, so sprinkles above 0.32 always land on icing.
    ring = ring.PaintedIn(Dripping(0.28f, 0.12f, 7), Plump(0xFF8FBC)).Glossy(0.7f);
    const Shape sprinkle = Capsule({-0.03f, 0, 0}, {0.03f, 0, 0}, 0.014f, 4).Painted(0xFFF4B0);
    return (ring + Sprinkled(sprinkle, ring.Scatter(18, 2, Above(0.32f)))).Occluded();
}

Model Signpost() {
    const Paint wood = Plump(Mottled(0xB9824A, 0x9C6638, 0.3f));
    const Outline arrow{{-0.4f, -0.13f}, {0.3f, -0.13f}, {0.48f, 0}, {0.3f, 0.13f}, {-0.4f, 0.13f}};
    // Paint is stored at vertices, so the post is subdivided before it is painted, to give the
    // mottling places to show.
    Shape post = Block({0.13f, 1.25f, 0.13f}).Subdivided(0.4f).Painted(wood);
    // Turned before it is moved, so the arrow tilts about its own middle instead of swinging round
    // the post's foot.
    post += Extrusion(RoundCorners(arrow, 0.04f), 0.07f, 0.02f)
                .Painted(Plump(0xF0CE8A))
                .Turned(0, 0, 6)
                .Moved(0, 0.95f, 0.1f);
    post += Sphere(0.1f).Painted(0xFFC860).Glowing().Moved(0, 1.32f, 0);
    post +=
        Rock({0.3f, 0.22f, 0.25f}, 3).Painted(Topped(Plump(0x9A98A4), 0x7DB046, 0.15f)).Moved(0.2f, 0, 0.15f);
    return post.Occluded();
}

constexpr ModelRecipe Recipes[] = {
    {"kit/toadstool", Toadstool},
    {"kit/doughnut", Doughnut},
    {"kit/signpost", Signpost},
};

}  // namespace

std::span<const ModelRecipe> SamplerModels() {
    return Recipes;
}

}  // namespace pelmora
