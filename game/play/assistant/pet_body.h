#pragma once

#include "engine/scene/scene_object.h"

namespace pelmora {

class Material;
class Mesh;

/// What shows of the assistant: a small copy of the chef, or, for a chef with no outfit, a plain doll.
struct PetBody {
    static constexpr float MiniScale = 0.42f;

    struct Piece {
        const char* name;
        Ref<Mesh> mesh;
        Vec3 position;
        Vec3 scale;
        Ref<Material> material;
    };

    /// A new top-level object, in materials borrowed from the chef.
    static PetBody Build(const SceneObject& chef);

    /// Adds a child that casts no shadow.
    static void AddPiece(SceneObject& parent, const Piece& piece);

    Handle<SceneObject> object;
    Ref<Material> blade;
    Ref<Material> handle;
};

}  // namespace pelmora
