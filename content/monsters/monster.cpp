/*
 * Builds a monster's model from its recipe: skin, trimming and face features become the root mesh,
 * while eyes, legs and arms are parts of their own. Assemble fits the face to the body as drawn,
 * upright and unscaled, then takes body, face and shoulders into the model's space with the same
 * Posture matrix, which keeps them together. The legs take only the scale, so the lean does not
 * lift the feet. Each limb mesh is built once and copied for the other side.
 */
#include "content/monsters/monster.h"

#include "content/kit/kit.h"

namespace pelmora {
namespace {

using namespace Kit;

constexpr Vec3 OtherSide{-1, 1, 1};
constexpr float ToesOut = 16;      // degrees
constexpr float ArmsForward = 22;  // degrees, so that the hands show from above

/// Matt, since the highlight is painted on and a real one would grey the pupils.
constexpr Surface EyeSurface{.name = "MonsterEyes",
                             .smoothness = 0,
                             .vertexAlpha = VertexAlpha::Glow,
                             .emission = Surfaces::Glowing.emission,
                             .rim = 0};

/// Round a hand or a shoe.
int SidesFor(const Monster& monster) {
    // Multiplies first, since integers drop the fraction: 24 sides give 15, where 5 / 8 alone
    // would be 0.
    return monster.face.sides * 5 / 8;
}

// Limbs hang from the origin and are the same on their left and right, so one mesh serves both sides.

Shape LegShape(const Legs& legs, int sides) {
    const float r = legs.thickness;
    // Ends one radius above the ground, inside the shoe: a hip at 0.3 with thickness 0.06 gives a
    // shin from 0.06 down to -0.24.
    const Shape shin = Tube({{0, r, 0}, {0, r - legs.hip.y, 0}}, r, {.steps = 1, .ends = TubeEnds::Open});
    const Shape shoe = Ellipsoid(Vec3(2, 1.7f, 3.1f) * r, sides).Warped([&](Vec3 p) {
        return Vec3(p.x * (1 + 0.07f * p.z / r), std::max(p.y, -0.6f * r), p.z + 1.5f * r);
    });
    return shin.Painted(Upward({legs.color, Shade(legs.color)})) +
           shoe.Grounded().Painted(Plump(legs.shoes)).Glossy(0.5f).Moved(0, -legs.hip.y, 0);
}

Shape ArmShape(const Arms& arms, int sides) {
    const float r = arms.thickness, fist = arms.fist * r;
    const Vec3 wrist{0, -arms.length, 0};
    const Shape limb = Tube({{0, r, 0}, {0, -arms.length / 2, -0.6f * r}, wrist}, {1.15f * r, 0.9f * r},
                            {.steps = 2, .ends = TubeEnds::Open});
    // The thumb lies on the z axis, so that the hand stays the same on its left and right and its
    // mesh fits both arms.
    const Shape thumb =
        Ellipsoid(Vec3(0.42f, 0.62f, 0.42f) * fist, sides - 4).Turned(-35, 0, 0).Moved(0, 0, 0.85f * fist);
    const Shape cuff = Lathe({{r, 0.5f * fist}, {0.85f * fist, 0.95f * fist}, {r * 0.8f, 1.1f * fist}},
                             {.sides = sides - 2, .steps = 1});
    const Shape hand = Ellipsoid(Vec3(0.9f, 1.05f, 1) * fist, sides).Moved(0, -0.2f * fist, 0) + thumb + cuff;
    return limb.Painted(Upward({arms.color, Shade(arms.color, 0.6f)})) +
           hand.Painted(arms.hands).Glossy(0.45f).Moved(wrist);
}

/// From the space that the body is drawn in to the model's.
Mat4 Posture(const Monster& monster) {
    // The fixed point of the lean, measured on the bare body so that a tall hat does not shift it.
    // With a top at 1 and a scale of 2 it lands at 0.8, whatever the lean.
    const Vec3 waist{0, 0.4f * monster.body.Extent().max.y, 0};
    const Quat lean = Euler(-monster.lean, 0, 0);
    return PoseMatrix((waist - lean * waist) * monster.scale, lean, Vec3(monster.scale));
}

std::string Named(std::string_view kind, std::string_view side) {
    return std::string(kind).append(side);
}

void AddLegs(Model& model, const Monster& monster) {
    const Vec3 hip = monster.legs.hip * monster.scale;
    const std::string right = Named(MonsterParts::Leg, "right");
    model.Add({.name = right, .pivot = hip, .rotation = Yaw(ToesOut)},
              LegShape(monster.legs, SidesFor(monster)).Scaled(monster.scale));
    model.AddCopy(
        {.name = Named(MonsterParts::Leg, "left"), .pivot = hip * OtherSide, .rotation = Yaw(-ToesOut)},
        right);
}

/// The shoulders stay square to the body, so that a raised arm clears it; the spread is on a child of each.
void AddArms(Model& model, const Monster& monster) {
    const Arms& arms = monster.arms;
    const auto spread = [&](float side) {
        return Euler(-ArmsForward, -side * ArmsForward, side * arms.spread);
    };
    const auto shoulder = [&](float side) {
        const Vec3 spine{0, arms.height, monster.face.from.z};
        const SurfacePoint skin = monster.body.Skin(spine, {side, 0, 0.2f});
        // The negative lift sinks the shoulder half a thickness into the skin; Posture then
        // carries it along with the leaning body.
        return TransformPoint(Posture(monster), skin.Lifted(-arms.thickness / 2).position);
    };
    const std::string left = Named(MonsterParts::Arm, "left"), right = Named(MonsterParts::Arm, "right");
    model.Add({.name = left, .pivot = shoulder(-1)}).Add({.name = right, .pivot = shoulder(1)});
    model.Add({.name = "hand-left", .parent = left, .rotation = spread(-1)},
              ArmShape(arms, SidesFor(monster)).Scaled(monster.scale));
    model.AddCopy({.name = "hand-right", .parent = right, .rotation = spread(1)}, "hand-left");
    if (monster.held.TriangleCount() == 0) return;
    // The wrist in the shoulder's space. What is held hangs from the shoulder, not the hand, so
    // that the spread does not tilt it.
    const Vec3 grip = spread(1) * Vec3(0, -arms.length * monster.scale, 0);
    model.Add({.name = "held", .parent = right, .pivot = grip}, monster.held.Scaled(monster.scale));
}

}  // namespace

Model Assemble(const Monster& monster) {
    const FaceShapes face = MakeFace(monster.face, monster.body);
    const Mat4 posture = Posture(monster);
    // Occlusion is baked after the posture, so its reach does not grow with the scale, and before
    // the face features join.
    const Shape body = (monster.body + monster.trimming)
                           .Transformed(posture)
                           .Occluded({.strength = monster.occlusion, .reach = 0.16f});
    Model model(body + face.features.Transformed(posture));

    const Part eyes{.name = std::string(MonsterParts::Eyes),
                    .pivot = TransformPoint(posture, face.bridge.position),
                    .rotation = LookRotation(TransformVector(posture, face.bridge.normal)),
                    .castsShadow = false};
    // Takes the part's own pose out of the mesh. The eyes end up where the face had them, but
    // their axes follow the bridge's normal, as closing along y needs.
    model.Add(eyes, face.eyes.Transformed(posture).Moved(-eyes.pivot).Turned(Inverse(eyes.rotation)),
              EyeSurface);
    if (monster.legs.thickness > 0) AddLegs(model, monster);
    if (monster.arms.thickness > 0) AddArms(model, monster);
    return model;
}

}  // namespace pelmora
