/*
 * Turns a simple body and its trimming into a finished monster, and supplies the shapes from which
 * such foods are built. BringToLife probes the body's skin to place the face, choose the limbs'
 * colour and size the eyes, then scales the leaning figure to the height asked for.
 */
#include "content/islands/ville/food.h"

#include "content/kit/kit.h"
#include "content/monsters/monster.h"

namespace pelmora::Ville {
namespace {

using namespace Kit;

constexpr float Lean = 22;
constexpr float GiantHeight = 5;

/// Once it leans back about its waist.
float LeaningHeight(const Food& food) {
    const float waist = 0.4f * food.body.Extent().max.y;
    // Lowering the waist to the origin makes the turn pivot there; adding it back afterwards
    // restores the height above the ground.
    return (food.body + food.trimming).Moved(0, -waist, 0).Turned(-Lean, 0, 0).Extent().max.y + waist;
}

Color ColorNear(const Shape& shape, Vec3 point) {
    const auto distance = [&](const Vertex& vertex) { return SquaredLength(vertex.position - point); };
    return std::ranges::min(shape.Vertices(), {}, distance).color;
}

std::vector<SurfacePoint> DetailPlaces(const Shape& body, int count) {
    const Region face = Ball(body.Skin(0, 10).position, 0.42f), underside = Below(Hips + 0.15f);
    // The minimum joins the two regions and the minus sign turns the union inside out, which
    // leaves the rest of the skin for details.
    return body.Scatter(count, 1, [&](const Vertex& at) { return -std::min(face(at), underside(at)); });
}

}  // namespace

// The scale divides by the leaning height, not the upright one, so that the tilted top ends up at
// the height asked for.
Model BringToLife(const Food& food, float height) {
    const Vec3 head{0, food.faceHeight, 0};
    const float halfWidth = food.body.Skin(head, Axis::Right).position.x;
    const Color skin = ColorNear(food.body, food.body.Skin(head, Axis::Forward).position);
    const Color limbs = Shade(skin);
    return Assemble({
        .body = food.body,
        .trimming = food.trimming,
        .face = {.temper = food.temper,
                 .from = head,
                 .tilt = 18,
                 .eyeRadius = std::min(0.34f * halfWidth, 0.155f),
                 .skin = skin,
                 .sides = height > GiantHeight ? 24 : 14},
        .legs = {.hip = {0.17f, 0.36f, 0}, .color = limbs, .shoes = Color::Hex(0x5A3428)},
        .arms = {.height = food.faceHeight - 0.06f,
                 .length = 0.25f,
                 .color = limbs,
                 .hands = Color::Hex(0xFFF6E6)},
        .lean = Lean,
        .occlusion = 0.45f,
        .scale = height / LeaningHeight(food),
    });
}

Shape Boxy(Vec3 radii, const Paint& paint) {
    // Lifting by radii.y as well as Hips rests the underside on the hips: with radii.y 0.4 the
    // body spans 0.2 to 1.
    return Superellipsoid(radii, 0.6f).Moved(0, Hips + radii.y, 0).Painted(Plump(paint)).Glossy(0.4f);
}

Shape Spun(const Outline& profile, const Paint& paint) {
    return Lathe(profile).Moved(0, Hips, 0).Painted(Plump(paint)).Glossy(0.5f);
}

Shape Lump(float y, Vec3 radii, const Paint& paint) {
    // Here y is the centre's own height; Hips is not added.
    return Ellipsoid(radii).Moved(0, y, 0).Painted(Plump(paint)).Glossy(0.5f);
}

Shape Hoop(float y, float radius, float thickness, const Paint& paint) {
    return Torus(radius, thickness, 14, 5).Moved(0, y, 0).Painted(Plump(paint));
}

Shape Dots(const Shape& body, int count, float radius, const Paint& paint) {
    return Sprinkled(Dome({radius, 0.7f * radius, radius}, 6).Painted(paint).Glossy(0.5f),
                     DetailPlaces(body, count));
}

}  // namespace pelmora::Ville
