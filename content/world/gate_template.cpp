#include "content/world/gate_template.h"

#include "content/kit/kit.h"
#include "content/kit/models.h"
#include "engine/navigation/navigation_link.h"
#include "engine/physics/collider.h"
#include "game/world/frontiers/boss_gate.h"

namespace pelmora {
namespace {

using namespace Kit;

/// Half of a passage through the edge of an island.
constexpr float PassageHalfWidth = 7;

/// Two of them overlap in the middle, and reach into the fences on both sides.
constexpr Vec3 LeafSize{PassageHalfWidth + 1, 4, 0.8f};

constexpr Vec3 PadlockHome{0, 2.1f, 0};
constexpr float PadlockLean = 32;  ///< Degrees back from upright, towards the camera's line of sight.

constexpr int Gold = 0xF5B324;
constexpr int PaleGold = 0xFFE58A;
constexpr int Enamel = 0xD8362C;
constexpr int Steel = 0xC9D4E4;

/// Broad in the shoulders and rounded to a point below, like a shield.
Outline Shield(float scale) {
    Outline outline =
        RoundCorners({{-1.1f, 0.6f}, {-1.15f, -0.55f}, {0, -1.3f}, {1.15f, -0.55f}, {1.1f, 0.6f}}, 0.36f, 4);
    constexpr Vec2 Middle{0, -0.22f};
    for (Vec2& point : outline) point = Middle + (point - Middle) * scale;
    return outline;
}

Shape Shackle() {
    Polyline path{{0.62f, 0.4f, 0}};
    for (const Vec3 point : Arc(0.62f, 0, 180, 10)) path.push_back(point + Vec3(0, 1.08f, 0));
    path.emplace_back(-0.62f, 0.4f, 0);
    const Shape bow =
        Tube(path, 0.19f, {.sides = 10, .steps = 1, .ends = TubeEnds::Open}).Painted(Plump(Steel));
    const Shape collar = Cylinder(0.28f, 0.2f, 0.06f).Painted(Plump(PaleGold)).Moved(0.62f, 0.54f, 0);
    return bow + collar.Paired();
}

/// What is set into one side of the body, whose surface is at z = 0.
Shape Face() {
    Shape face = Extrusion(Shield(0.76f), 0.12f, 0.04f).Painted(Upward({0xA81F28, Enamel, 0xF05A3C}));
    face +=
        Extrusion(Ellipse({0.4f, 0.5f}, 20), 0.16f, 0.06f).Painted(Plump(PaleGold)).Moved(0, -0.24f, 0.07f);
    const Shape keyhole = Polygon(Ellipse({0.17f, 0.17f})).Moved(0, -0.1f, 0) +
                          Polygon({{-0.06f, -0.15f}, {-0.14f, -0.54f}, {0.14f, -0.54f}, {0.06f, -0.15f}});
    face += keyhole.Painted(0x2A1622).Moved(0, 0, 0.16f);
    const Shape rivet = Sphere(0.085f, 8).Painted(Plump(PaleGold));
    return face + (rivet.Moved(0.62f, 0.2f, 0.06f) + rivet.Moved(0.62f, -0.46f, 0.06f)).Paired();
}

Model Padlock() {
    constexpr float Depth = 0.72f;
    const Shape body = Extrusion(Shield(1), Depth, 0.14f).Painted(Plump(Gold));
    const Shape face = Face().Moved(0, 0, Depth / 2);
    return (body + face + face.Turned(0, 180, 0) + Shackle())
        .Glossy(0.8f)
        .Occluded({.strength = 0.5f, .ground = false});
}

constexpr ModelRecipe Recipes[] = {{"world/padlock", Padlock}};

/// Turns its object to the play camera, which always looks north, whichever way the gate stands.
class FacingThePlayer final : public Component {
public:
    /// Before the gate notes its padlock's home.
    static constexpr int ExecutionOrder = BossGate::ExecutionOrder - 1;

private:
    void OnCreate() override { Object().SetRotation(Euler(PadlockLean, 0, 0)); }
};

/// `side` is -1 for the left one and 1 for the right.
SceneObject& AddLeaf(BossGate& gate, std::string name, float side) {
    SceneObject& pivot = gate.Object().CreateChild(std::move(name), {side * PassageHalfWidth, 0, 0});
    gate.leafColliders.emplace_back(
        pivot.Add<BoxCollider>(LeafSize, Vec3(-side * PassageHalfWidth / 2, LeafSize.y / 2, 0)));
    return pivot;
}

}  // namespace

SceneObject& CreateGateTemplate() {
    SceneObject& root = SceneObject::CreateTemplate("Porte");
    BossGate& gate = root.Add<BossGate>();
    gate.leftPivot = AddLeaf(gate, "BattantGauche", -1);
    gate.rightPivot = AddLeaf(gate, "BattantDroit", 1);
    gate.padlock = root.CreateChild("Cadenas", PadlockHome);
    gate.padlock->Add<FacingThePlayer>();
    Models::Build(Recipes[0], *gate.padlock);
    gate.link = root.Add<NavigationLink>();
    return root;
}

std::span<const ModelRecipe> GateModels() {
    return Recipes;
}

}  // namespace pelmora
