/*
 * Builds what is seen of the assistant: a shrunken, inert clone of the chef's outfit if he has
 * one, otherwise a doll of six simple shapes. Materials are found by name prefix on the chef's own
 * renderers and shared, not made anew. Two of them are returned with the body, for the knives it
 * will throw.
 */
#include "game/play/assistant/pet_body.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/play/outfit/chef_outfit.h"

namespace pelmora {
namespace {

constexpr float FeetBelowOrigin = 0.4f;
constexpr float DollScale = 1.1f;

/// The last one on the chef whose name starts that way.
Ref<Material> Borrow(const SceneObject& chef, std::string_view prefix, Ref<Material> fallback) {
    Ref<Material> found = std::move(fallback);
    // There is no early exit, so a later match replaces an earlier one. Hidden renderers count
    // too, and the fallback, which may be null, stands if nothing matches.
    for (const Handle<Renderer>& renderer : chef.GetAllInChildren<Renderer>(Inactive::Include)) {
        for (const Ref<Material>& material : renderer->materials) {
            if (material && material->name.starts_with(prefix)) found = material;
        }
    }
    return found;
}

void AddMiniChef(SceneObject& body, const SceneObject& model) {
    SceneObject& mini = model.Clone(body);
    mini.SetName("MiniChef");
    mini.SetLocalPosition(Axis::Down * FeetBelowOrigin);
    mini.SetLocalRotation({});
    // The clone no longer hangs under the model's parents, so their scale is folded in: a world
    // scale of 1.5 gives 1.5 * 0.42 = 0.63.
    mini.SetLocalScale(model.WorldScale() * PetBody::MiniScale);
    // The model is the object that holds the outfit, so its clone has one as well and the result
    // needs no check.
    mini.Find<ChefOutfit>()->Freeze();
    // It shows the model only: it neither moves nor stops anything.
    for (const Handle<Animator>& animator : mini.GetAllInChildren<Animator>(Inactive::Include))
        animator->Destroy();
    for (const Handle<Collider>& collider : mini.GetAllInChildren<Collider>(Inactive::Include))
        collider->Destroy();
}

void AddDoll(SceneObject& body, const Ref<Material>& white, const Ref<Material>& pupil,
             const Ref<Material>& scarf) {
    const Ref<Mesh> sphere = Primitives::Sphere();
    const PetBody::Piece pieces[] = {
        {"Corps", sphere, {0, 0, 0}, {0.55f, 0.5f, 0.55f}, white},
        {"Toque", Primitives::Cylinder(), {0, 0.38f, 0}, {0.36f, 0.14f, 0.36f}, white},
        {"ToqueHaut", sphere, {0, 0.55f, 0}, {0.44f, 0.3f, 0.44f}, white},
        {"OeilG", sphere, {-0.12f, 0.06f, 0.24f}, {0.09f, 0.11f, 0.06f}, pupil},
        {"OeilD", sphere, {0.12f, 0.06f, 0.24f}, {0.09f, 0.11f, 0.06f}, pupil},
        {"Foulard", sphere, {0, -0.2f, 0.08f}, {0.4f, 0.1f, 0.4f}, scarf},
    };
    for (const PetBody::Piece& piece : pieces) PetBody::AddPiece(body, piece);
    // This scales all the pieces together, so the 0.55 wide body shows as 0.605. The throwing
    // point uses only the body's position and rotation and is not affected.
    body.SetLocalScale(DollScale);
}

}  // namespace

PetBody PetBody::Build(const SceneObject& chef) {
    const Handle<Renderer> anyRenderer = chef.GetInChildren<Renderer>();
    // Without any renderer white may be null. The pupil and the scarf fall back to white, so they
    // may be null too.
    const Ref<Material> white = Borrow(chef, "Blanc", anyRenderer ? anyRenderer->GetMaterial() : nullptr);
    const Ref<Material> pupil = Borrow(chef, "Pupille", white);
    SceneObject& body = SceneObject::Create("Assistant");
    if (const Handle<ChefOutfit> outfit = chef.GetInChildren<ChefOutfit>(Inactive::Include)) {
        AddMiniChef(body, outfit->Object());
    } else {
        AddDoll(body, white, pupil, Borrow(chef, "Foulard", white));
    }
    // The caller must destroy the body, as no parent will do it.
    return {.object = body, .blade = white, .handle = pupil};
}

void PetBody::AddPiece(SceneObject& parent, const Piece& piece) {
    SceneObject& object = parent.CreateChild(piece.name, piece.position);
    object.SetLocalScale(piece.scale);
    object.Add<MeshRenderer>(piece.mesh, piece.material).shadowCasting = ShadowCasting::Off;
}

}  // namespace pelmora
