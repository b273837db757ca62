/*
 * Turns pieces of food into monsters that walk upright. The shape functions build painted parts in
 * the monster's own space, with bodies resting on the hips and trimmings placed at heights above
 * the ground. BringToLife then measures the finished body to fit a face, legs and arms to it, and
 * scales the whole to the height asked for.
 */
#include "content/islands/plain/food.h"

#include "content/kit/kit.h"
#include "content/monsters/monster.h"

namespace pelmora::Plain {
namespace {

using namespace Kit;

// In degrees. LeaningHeight and the assembled model must use the same lean, or the scale would
// miss the asked height.
constexpr float Lean = 22;
constexpr float GiantHeight = 5;

/// Once it leans back about its waist.
float LeaningHeight(const Food& food) {
    // A turn goes about the origin, so the waist, at 0.4 of the body's top, is moved there first
    // and its height is added back to the result.
    const float waist = 0.4f * food.body.Extent().max.y;
    return (food.body + food.trimming).Moved(0, -waist, 0).Turned(-Lean, 0, 0).Extent().max.y + waist;
}

Color ColorNear(const Shape& shape, Vec3 point) {
    // The squared length gives the same order as the length. The shape must have vertices, as the
    // minimum of an empty range is undefined.
    const auto distance = [&](const Vertex& vertex) { return SquaredLength(vertex.position - point); };
    return std::ranges::min(shape.Vertices(), {}, distance).color;
}

std::vector<SurfacePoint> DetailPlaces(const Shape& body, int count) {
    const Region face = Ball(body.Skin(0, 10).position, 0.42f), underside = Below(Hips + 0.15f);
    return body.Scatter(count, 1, [&](const Vertex& at) { return -std::min(face(at), underside(at)); });
}

}  // namespace

// The body is probed at face height: sideways for its half width, which sets the eyes, and
// forwards for the colour of the skin, which the limbs take in a shaded form.
Model BringToLife(const Food& food, float height) {
    const Vec3 head{0, food.faceHeight, 0};
    const float halfWidth = food.body.Skin(head, Axis::Right).position.x;
    const Color skin = ColorNear(food.body, food.body.Skin(head, Axis::Forward).position);
    const Color limbs = Shade(skin);
    // Eyes grow with the body until a half width of about 0.456, where 0.34 of it reaches the cap
    // of 0.155. Dividing by the leaning height makes the leaning figure as tall as asked: a height
    // of 3 for food that measures 1.5 gives a scale of 2.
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

Shape Round(Vec3 radii, const Paint& paint, int lobes) {
    // Ribs get four sides each, so 5 lobes make 20 sides; zero lobes means a plain ball of 16.
    const Shape ball = lobes ? Ellipsoid(radii, 4 * lobes).Ribbed(lobes, 0.12f) : Ellipsoid(radii, 16);
    // Raised by its own half height, so that its lowest point rests on the hips whatever its
    // radii.
    return ball.Moved(0, Hips + radii.y, 0).Painted(Plump(paint)).Glossy(0.55f);
}

Shape Boxy(Vec3 radii, const Paint& paint) {
    return Superellipsoid(radii, 0.6f).Moved(0, Hips + radii.y, 0).Painted(Plump(paint)).Glossy(0.4f);
}

// The profile's heights count from the hips, unlike the `y` of Lump and Hoop, which counts from
// the ground.
Shape Spun(const Outline& profile, const Paint& paint) {
    return Lathe(profile).Moved(0, Hips, 0).Painted(Plump(paint)).Glossy(0.5f);
}

Shape Lump(float y, Vec3 radii, const Paint& paint) {
    return Ellipsoid(radii).Moved(0, y, 0).Painted(Plump(paint)).Glossy(0.5f);
}

Shape Hoop(float y, float radius, float thickness, const Paint& paint) {
    return Torus(radius, thickness, 14, 5).Moved(0, y, 0).Painted(Plump(paint));
}

Shape Plume(float y, int leaves, float length, float rise, const Paint& paint) {
    return Leaf({.length = length, .width = 0.42f * length, .rise = rise, .droop = 40, .rows = 3})
        .Painted(Plump(paint))
        .Ring(leaves)
        .Moved(0, y, 0);
}

Shape Stem(float y, float length, const Paint& paint) {
    // Starts 0.05 below `y`, so that its foot is sunk in the body and no gap shows.
    return Tube({{0, y - 0.05f, 0}, {0, y + 0.6f * length, 0}, {0.25f * length, y + length, 0}}, 0.045f,
                {.steps = 2})
        .Painted(paint);
}

Shape Horns(float y, float length, const Paint& paint) {
    // One side's horn, rooted 0.1 below `y`. A length of 0.4 puts its tip at 0.4 to the side and
    // 0.4 above `y`.
    const Polyline curve{{0.15f, y - 0.1f, 0},
                         {0.2f + 0.5f * length, y + 0.4f * length, 0},
                         {0.2f + 0.5f * length, y + length, 0}};
    return Tube(curve, {0.07f, 0.05f, 0.015f}, {.steps = 2}).Painted(Plump(paint)).Paired();
}

Shape Wings(float y, const Paint& paint) {
    return Extrusion(
               {{0.2f, 0}, {0.6f, 0.45f}, {0.95f, 0.1f}, {0.72f, 0.08f}, {0.62f, -0.15f}, {0.45f, -0.05f}},
               0.05f, 0.015f)
        .Moved(0, y, -0.18f)
        .Painted(Plump(paint))
        .Paired();
}

// The body must already be at its final height, because the places for details are chosen relative
// to the hips.
Shape Dots(const Shape& body, int count, float radius, const Paint& paint) {
    return Sprinkled(Dome({radius, 0.7f * radius, radius}, 6).Painted(paint).Glossy(0.5f),
                     DetailPlaces(body, count));
}

Shape Spikes(const Shape& body, int count, float length, const Paint& paint) {
    return Sprinkled(Cone(0.35f * length, length, 4).Painted(paint), DetailPlaces(body, count));
}

}  // namespace pelmora::Plain
