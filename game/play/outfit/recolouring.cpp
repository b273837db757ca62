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

struct Renderers {
    std::vector<Handle<MeshRenderer>> found;
};

struct Copies {
    std::map<std::pair<TrackedId, std::string>, Ref<Material>> bySourceAndSuffix;
};

/// Whether the substitutes of `authored` are the materials already worn.
bool IsWorn(const std::vector<Ref<Material>>& authored, const std::vector<Ref<Material>>& worn,
            const Substitute& substitute) {
    if (authored.size() != worn.size()) return false;
    for (std::size_t i = 0; i < authored.size(); ++i) {
        if ((authored[i] ? substitute(authored[i]) : authored[i]) != worn[i]) return false;
    }
    return true;
}

void Recolour(MeshRenderer& renderer, Reason reason, const Substitute& substitute) {
    const Originals* originals = renderer.Object().Find<Originals>();
    const bool recorded = originals && originals->materials.contains(reason);
    const std::vector<Ref<Material>>& authored =
        recorded ? originals->materials.at(reason) : renderer.materials;
    // The passes that catch new models find the others as they left them, and copy nothing.
    if (IsWorn(authored, renderer.materials, substitute)) return;
    std::vector<Ref<Material>> materials = authored;
    for (Ref<Material>& material : materials) {
        if (material) material = substitute(material);
    }
    if (!recorded) renderer.Object().GetOrAdd<Originals>().materials[reason] = renderer.materials;
    renderer.materials = std::move(materials);
}

}  // namespace

void Apply(const SceneObject& root, Reason reason, const Substitute& substitute) {
    // Kept from one pass to the next. A substitute never recolours, so no pass runs inside another.
    std::vector<Handle<MeshRenderer>>& renderers = PerRun<Renderers>().found;
    root.GetAllInChildren(renderers, Inactive::Include);
    for (const Handle<MeshRenderer>& renderer : renderers) Recolour(*renderer, reason, substitute);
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
