/*
 * Turns recipes into scene objects by way of a cache that lasts for the run. `Request` starts jobs
 * that make the models, `Ready` takes a finished model and creates its meshes and materials, and
 * `Assemble` builds objects that refer to them. `Prepare` spreads the first two stages over
 * frames. `Instantiate` and `Build` also work without it, but then wait for the model, or make it,
 * on the spot.
 */
#include "content/kit/models.h"

#include <unordered_map>

#include "engine/render/mesh_renderer.h"
#include "engine/runtime/job.h"
#include "engine/runtime/per_run.h"
#include "engine/runtime/time.h"
#include "game/world/decor/prop_in_parts.h"

namespace pelmora::Models {
namespace {

/// Real seconds a frame for turning finished models into assets.
constexpr double PreparingSlice = 0.002;

/// A model whose geometry has become assets.
struct Prefabricated {
    struct Look {
        Ref<Mesh> mesh;
        std::vector<Ref<Material>> materials;
    };

    Prefabricated(const Model& model, std::string_view name, bool readable)
        : nodes(model.Nodes()), extent(model.Extent()), oneProp(model.IsOneProp()) {
        // Keeps the order of the geometries, since the nodes find their look by the same index.
        for (const Model::Geometry& geometry : model.Geometries()) {
            looks.push_back({Mesh::Create(std::string(name), geometry.mesh)});
            looks.back().mesh->readable = readable;
            for (const Surface& surface : geometry.surfaces)
                looks.back().materials.push_back(MaterialOf(surface));
        }
    }

    std::vector<Model::Node> nodes;
    std::vector<Look> looks;
    Bounds extent;
    bool oneProp;
};

// A recipe is in `pending` from its request until `Ready` moves it to `ready`. The keys are views
// that own no text, so the names must outlive the cache, as literals do.
struct Cache {
    std::unordered_map<std::string_view, Job<Model>> pending;
    std::unordered_map<std::string_view, Prefabricated> ready;
    std::unordered_map<std::string_view, Ref<Material>> materials;
    bool readable = true;
};

const Prefabricated& Ready(const ModelRecipe& recipe) {
    Cache& cache = PerRun<Cache>();
    if (const auto found = cache.ready.find(recipe.name); found != cache.ready.end()) return found->second;
    // Extracting takes the job out of `pending` for good. A recipe that was never requested gives
    // an empty handle and is made right here, on the calling thread.
    auto job = cache.pending.extract(recipe.name);
    // The reference handed out stays good as the cache grows, because an `unordered_map` does not
    // move its elements.
    return cache.ready
        .try_emplace(recipe.name, job ? job.mapped().Take() : recipe.make(), recipe.name, cache.readable)
        .first->second;
}

bool IsBeingMade(const ModelRecipe& recipe) {
    const auto& pending = PerRun<Cache>().pending;
    const auto job = pending.find(recipe.name);
    // Also false for a recipe that was never requested or is already cached, so `Prepare` does not
    // wait for a job that does not exist.
    return job != pending.end() && !job->second.IsDone();
}

SceneObject& CreatePart(const Part& part, SceneObject& parent) {
    SceneObject& object = parent.CreateChild(part.name, part.pivot);
    object.SetLocalRotation(part.rotation);
    object.SetLocalScale(part.scale);
    return object;
}

void Assemble(const Prefabricated& model, SceneObject& root) {
    if (model.oneProp) root.GetOrAdd<PropInParts>();
    std::vector<SceneObject*> objects;
    for (const Model::Node& node : model.nodes) {
        // The first node becomes the object that was passed in, which keeps its own name and pose;
        // the pose in the root's `Part` is not applied. Later nodes find their parent already in
        // `objects`.
        objects.push_back(objects.empty() ? &root : &CreatePart(node.part, *objects[node.parent]));
        if (!node.geometry) continue;
        const Prefabricated::Look& look = model.looks[*node.geometry];
        MeshRenderer& renderer = objects.back()->Add<MeshRenderer>(look.mesh, look.materials);
        renderer.shadowCasting = node.part.castsShadow ? ShadowCasting::On : ShadowCasting::Off;
    }
}

}  // namespace

void Request(std::span<const ModelRecipe> recipes) {
    Cache& cache = PerRun<Cache>();
    for (const ModelRecipe& recipe : recipes) {
        // Does nothing if the name is already pending, so asking twice starts no second job.
        if (!cache.ready.contains(recipe.name)) cache.pending.try_emplace(recipe.name, recipe.make);
    }
}

Routine Prepare(std::span<const ModelRecipe> recipes) {
    // The routine goes on using the span after it has been suspended, so the recipes must outlive
    // it.
    Request(recipes);
    FrameBudget budget(PreparingSlice);
    for (const ModelRecipe& recipe : recipes) {
        // Recipes are taken in order, so a slow one holds up those after it even if they are done.
        // The budget is checked only between models, so a single large one can overrun the slice.
        while (budget.IsSpent() || IsBeingMade(recipe)) {
            co_await NextFrame();
            budget.Renew();
        }
        Ready(recipe);
    }
}

SceneObject& Instantiate(const ModelRecipe& recipe, SceneObject& parent, Vec3 localPosition) {
    SceneObject& root = parent.CreateChild(std::string(recipe.name), localPosition);
    Build(recipe, root);
    return root;
}

void Build(const ModelRecipe& recipe, SceneObject& root) {
    Assemble(Ready(recipe), root);
}

void Build(const Model& model, SceneObject& root) {
    // Goes round the cache of recipes: each call creates new meshes, though materials are still
    // shared by name.
    Assemble({model, root.Name(), PerRun<Cache>().readable}, root);
}

void KeepMeshesOnTheDeviceOnly() {
    // Affects only meshes created from now on; those already in the cache keep their setting.
    PerRun<Cache>().readable = false;
}

Bounds ExtentOf(const ModelRecipe& recipe) {
    // Not a mere lookup: the first call for a recipe creates its assets too.
    return Ready(recipe).extent;
}

Ref<Material> MaterialOf(const Surface& surface) {
    // A new name inserts an empty reference, which is filled in below through `material`. The
    // first surface of a name decides its look; the fields of later ones are not read.
    Ref<Material>& material = PerRun<Cache>().materials[surface.name];
    if (!material) {
        material = Material::Lit(std::string(surface.name), surface.color, surface.smoothness);
        material->vertexAlpha = surface.vertexAlpha;
        material->emission = surface.emission;
        material->shading = surface.shading;
        material->blend = surface.blend;
        material->rim = surface.rim;
    }
    return material;
}

}  // namespace pelmora::Models
