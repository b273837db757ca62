/*
 * Builds the hens, chick, duck and sheep out of kit shapes and binds each recipe to a constant
 * Prop. The birds share one head and one body builder and differ by colour, scale and extra parts.
 * Hens and sheep keep the head as a part of its own, which the feeding motion looks up by name on
 * the scene object. The constants are constexpr, and the extern declarations in the header are
 * what lets other sources link to them.
 */
#include "content/islands/potager/animals.h"

#include "content/kit/kit.h"
#include "game/atmosphere/decor/decor_motion.h"

namespace pelmora::Potager {
namespace {

using namespace Kit;

constexpr int Beak = 0xFFA424, Comb = 0xF03030, Ink = 0x2A2030;

// Faces +z round its own origin: the quarter turn about x lays the cone of the beak forward. The
// caller scales and lifts the whole.
Shape BirdHead(int feathers) {
    return Sphere(0.15f, 8).Painted(Plump(feathers, 0.5f)) +
           Cone(0.06f, 0.15f, 4).Painted(Beak).Turned(90, 0, 0).Moved(0, 0, 0.12f) +
           Sphere(0.03f, 4).Painted(Ink).Moved(0.1f, 0.06f, 0.09f).Paired();
}

Shape BirdBody(int feathers, int wings) {
    // The three radii go with the three points, from a breast at z 0.14 to a thin tail raised to
    // 0.24 behind.
    return Tube({{0, 0.05f, 0.14f}, {0, 0, -0.04f}, {0, 0.24f, -0.38f}}, {0.19f, 0.25f, 0.04f},
                {.sides = 8, .steps = 2})
               .Painted(Plump(feathers, 0.7f)) +
           Ellipsoid({0.06f, 0.12f, 0.18f}, 6).Painted(wings).Moved(0.22f, 0.05f, -0.02f).Paired();
}

Model Hen(int feathers, int wings) {
    const Shape legs = Cone(0.05f, 0.25f, 4).Painted(Beak).Moved(0.09f, 0, 0).Paired();
    const Shape comb =
        Ellipsoid({0.04f, 0.08f, 0.06f}, 5).Painted(Comb).Row(2, {0, 0, 0.09f}).Moved(0, 0.16f, 0);
    return Model(BirdBody(feathers, wings).Moved(0, 0.34f, 0) + legs)
        .Add({.name = "head", .pivot = {0, 0.36f, 0.14f}, .castsShadow = false},
             (BirdHead(feathers) + comb).Moved(0, 0.28f, 0.06f));
}

Model MakeChick() {
    return Model(Sphere(0.13f, 6).Painted(Plump(0xFFDC40)).Moved(0, 0.12f, 0) +
                 BirdHead(0xFFE458).Scaled(0.62f).Moved(0, 0.27f, 0.06f))
        .WithoutShadow();
}

Model MakeDuck() {
    return BirdBody(0xFFFCF4, 0xE8E0D8).Moved(0, 0.08f, 0) + BirdHead(0x2CA060).Moved(0, 0.42f, 0.2f);
}

Model MakeSheep() {
    constexpr int Hide = 0x54485C;
    const Shape core = Ellipsoid({0.42f, 0.36f, 0.56f}, 8).Painted(0xD8D0D0);
    const Shape curl =
        Dome({0.25f, 0.19f, 0.25f}, 7).Painted(Upward({0xE4DCD8, 0xFFFCF4})).Moved(0, -0.05f, 0);
    const Shape legs =
        Capsule({0, 0.05f, 0}, {0, 0.4f, 0}, 0.07f, 4).Painted(Hide).Moved(0.22f, 0, 0.28f).Paired().Ring(2);
    const Shape eye = Sphere(0.06f, 5) + Sphere(0.035f, 4).Painted(Ink).Moved(0.01f, 0.025f, 0.03f);
    const Shape head = (Ellipsoid({0.19f, 0.19f, 0.26f}, 8) +
                        Ellipsoid({0.14f, 0.04f, 0.07f}, 5).Moved(0.26f, 0.05f, -0.08f).Paired())
                           .Painted(Plump(Hide)) +
                       eye.Moved(0.1f, 0.13f, 0.11f).Paired() + curl.Scaled(0.65f).Moved(0, 0.18f, -0.08f);
    // The curls are scattered while the core still lies round the origin, so the limit of -0.15
    // counts from its centre, before the lift of 0.62.
    return Model((core + Sprinkled(curl, core.Scatter(18, 1, Above(-0.15f)))).Glossy(0).Moved(0, 0.62f, 0) +
                 legs)
        .Add({.name = "head", .pivot = {0, 0.62f, 0.35f}}, head.Moved(0, 0.1f, 0.36f));
}

// The equip hook is a plain function pointer, which can carry no state, so the kind of motion
// comes in as a template argument.
template <DecorMotion::Kind Feeding>
void Feed(SceneObject& animal) {
    // The name must match the part that Hen and MakeSheep add.
    animal.Add<DecorMotion>(Feeding).head = animal.FindChild("head");
}

void Hop(SceneObject& chick) {
    chick.Add<DecorMotion>(DecorMotion::Kind::Bob).speed = 3;
}

void Swim(SceneObject& duck) {
    duck.Add<DecorMotion>(DecorMotion::Kind::Circle).amplitude = 0.015f;
}

constexpr Prop Fowl(ModelRecipe model, void (*motion)(SceneObject&)) {
    return {.model = model, .shade = 0, .tintSpread = 0, .equip = motion};
}

}  // namespace

constexpr Prop WhiteHen =
    Fowl({"potager/white-hen", [] { return Hen(0xFFFCF4, 0xF0E0C8); }}, Feed<DecorMotion::Kind::Peck>);
constexpr Prop BrownHen =
    Fowl({"potager/brown-hen", [] { return Hen(0xD87C38, 0xA04E28); }}, Feed<DecorMotion::Kind::Peck>);
constexpr Prop Chick = Fowl({"potager/chick", MakeChick}, Hop);
constexpr Prop Duck = Fowl({"potager/duck", MakeDuck}, Swim);
constexpr Prop Sheep{.model = {"potager/sheep", MakeSheep},
                     .radius = 0.6f,
                     .solid = true,
                     .shade = 0.15f,
                     .tintSpread = 0.02f,
                     .equip = Feed<DecorMotion::Kind::Graze>};

}  // namespace pelmora::Potager
