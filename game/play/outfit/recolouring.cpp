#include "game/play/outfit/recolouring.h"

#include <map>

#include "engine/render/mesh_renderer.h"
#include "engine/runtime/per_run.h"

namespace pelmora::Recolouring {
namespace {

/// The materials that its object's mesh had before it was first recoloured. Being a component, the record
/// passes to clones and dies with the object.
class Originals final : public Component {
public:
    static auto Authored() { return std::tuple{&Originals::materials}; }

    std::map<Reason, std::vector<Ref<Material>>> materials;
};

struct Copies {
    std::map<std::pair<TrackedId, std::string>, Ref<Material>> bySourceAndSuffix;
};

void Recolour(MeshRenderer& renderer, Reason reason, const Substitute& substitute) {
    const Originals* originals = renderer.Object().Find<Originals>();
    const bool recorded = originals && originals->materials.contains(reason);
    std::vector<Ref<Material>> materials = recorded ? originals->materials.at(reason) : renderer.materials;
    for (Ref<Material>& material : materials) {
        if (material) material = substitute(material);
    }
    if (materials == renderer.materials) return;
    if (!recorded) renderer.Object().GetOrAdd<Originals>().materials[reason] = renderer.materials;
    renderer.materials = std::move(materials);
}

}  // namespace

void Apply(const SceneObject& root, Reason reason, const Substitute& substitute) {
    for (const Handle<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>(Inactive::Include))
        Recolour(*renderer, reason, substitute);
}

Ref<Material> SharedCopy(const Material& source, std::string_view suffix, Color color) {
    Ref<Material>& copy = PerRun<Copies>().bySourceAndSuffix[{source.Id(), std::string(suffix)}];
    if (!copy) {
        copy = source.Copy(source.name + std::string(suffix));
        copy->color = color;
    }
    return copy;
}

}  // namespace pelmora::Recolouring
