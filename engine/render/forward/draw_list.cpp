/*
 * Turns the scene into batches of instances and quads for one view. Build gathers items from the
 * renderers and the queued draws, sorts small tickets that stand for them, and merges neighbours
 * with equal keys. Opaque items may be reordered to share draws, while blended ones must keep
 * their order, so they have separate lists. The shadow casters of each cascade then go through the
 * opaque list again, which works because each batching step empties the items and tickets that it
 * used.
 */
#include "engine/render/forward/draw_list.h"

#include <limits>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace pelmora {

namespace {

/// The sine of the lowest sun for which the length of shadows is worked out.
constexpr float LowestSun = 0.05f;

bool IsHidden(const RenderScene::Entry& entry, const View& view) {
    // Casters are tested with this too, so a thing beyond its layer's distance loses its shadow as
    // well.
    return entry.renderer->forcedOff || view.IsTooFar(entry.center, entry.renderer->Object().Layer());
}

/// Calls `visit(slot, material)` for each submesh that has triangles.
template <class Visit>
void ForEachSlot(const MeshRenderer& renderer, const Visit& visit) {
    if (!renderer.GetMesh()) return;
    const std::span<const std::uint32_t> submeshes = renderer.GetMesh()->SubmeshSizes();
    for (std::size_t slot = 0; slot < submeshes.size(); ++slot) {
        // There may be fewer materials than submeshes, or a gap among them; either way the slot
        // draws with the default material.
        const bool filled = slot < renderer.materials.size() && renderer.materials[slot];
        if (submeshes[slot] > 0)
            visit(static_cast<std::uint16_t>(slot),
                  filled ? *renderer.materials[slot] : *Material::Default());
    }
}

/// Brings equal keys together, the same way in every run. Should two keys share a number, it only costs
/// draws.
std::uint64_t GroupOf(const BatchKey& key) {
    // Flags take bits 0 to 2, the submesh starts at 3, the material at 12 and the mesh at 38.
    // Submesh 2 with only the shadowed flag adds 16 + 2 = 18. Large numbers may overlap, but Emit
    // compares the keys themselves, so different things never share a batch.
    return std::uint64_t{key.mesh->Id().slot} << 38 ^ std::uint64_t{key.material->Id().slot} << 12 ^
           key.submesh << 3 ^ key.mirrored << 2 ^ key.shadowed << 1 ^ std::uint64_t{key.pointLit};
}

Vec3 LinearRgb(Color color) {
    const Color linear = color.Linear();
    return {linear.r, linear.g, linear.b};
}

}  // namespace

void DrawList::Build(const View& view, const ViewLights& lights, const ShadowCascades& cascades) {
    // Every Emit call below appends to these two and its batches point into them, so they are
    // emptied here and not there.
    _instances.clear();
    _quads.clear();
    // With no receiver in view this stays at the largest float, and GatherCasters then finds
    // nothing worth drawing.
    _lowestReceiver = std::numeric_limits<float>::max();

    const std::span<const RenderScene::Entry> entries = RenderScene::Get().FreshEntries();
    for (const RenderScene::Entry& entry : entries) {
        // Skips only the drawing. The full list goes to GatherCasters, since a thing out of sight
        // can still throw a shadow into view.
        if (!view.frustum.Touches(entry.center, entry.extents) || IsHidden(entry, view)) continue;
        if (entry.renderer->shadowCasting == ShadowCasting::ShadowsOnly) continue;
        if (entry.renderer->GetKind() == Renderer::Kind::Mesh) {
            GatherMesh(entry, view, lights, !cascades.All().empty());
        } else {
            GatherQuads(entry, view);
        }
    }
    GatherQueued(view);
    // Has to come after all gathering and before the first GatherCasters, which fills the same
    // opaque list.
    BatchOpaque(view, _opaque);
    BatchBlended(view);

    for (std::size_t index = 0; index < cascades.All().size(); ++index) {
        const ShadowCascades::Cascade& cascade = cascades.All()[index];
        // A cascade serves only the part of the view between its two distances, so casters are
        // tested against that slice. One thing may be drawn in several cascades.
        const Frustum slice = view.frustum.Slice(view.position, view.axes.forward, cascade.from, cascade.to);
        GatherCasters(entries, view, slice, cascades.Direction());
        BatchOpaque(view, _casters[index]);
    }
}

void DrawList::GatherMesh(const RenderScene::Entry& entry, const View& view, const ViewLights& lights,
                          bool hasShadows) {
    const auto& renderer = static_cast<const MeshRenderer&>(*entry.renderer);
    const Mat4& pose = renderer.Object().WorldMatrix();
    const std::uint32_t pointLights = lights.PointsOn(entry.center, entry.extents);
    if (renderer.receivesShadows)
        _lowestReceiver = std::min(_lowestReceiver, entry.center.y - entry.extents.y);

    ForEachSlot(renderer, [&](std::uint16_t slot, const Material& material) {
        // Unlit materials take neither shadows nor point lights, so those flags stay false and do
        // not split their draws.
        const bool lit = material.shading != Shading::Unlit;
        // Solid things go by their far side, which puts the ground behind all that stands on it.
        const float reach = material.blend == Blend::Opaque ? Length(entry.extents) : 0;
        // The key says only whether point lights reach the thing. The value itself travels with
        // the instance, so things under different lights can share a draw.
        Add({.key = {renderer.GetMesh().get(), &material, material.mainTexture.get(), slot, Mirrors(pose),
                     lit && hasShadows && renderer.receivesShadows, lit && pointLights != 0},
             .renderer = &renderer,
             .pose = &pose,
             .depth = view.DepthOf(entry.center) + reach,
             .sortingOrder = material.sortingOrder,
             .pointLights = pointLights});
    });
}

void DrawList::GatherQuads(const RenderScene::Entry& entry, const View& view) {
    const auto& renderer = static_cast<const QuadRenderer&>(*entry.renderer);
    const Material& material = renderer.GetMaterial() ? *renderer.materials.front() : *_plainQuads;
    const Texture* own = renderer.OwnTexture();
    // Quads go straight to the blended list, whatever their material's blend or opacity. Their key
    // has no mesh, which is how Emit tells them apart.
    _blendedItems.push_back(
        {.key = {.material = &material, .texture = own ? own : material.mainTexture.get()},
         .renderer = &renderer,
         .depth = view.DepthOf(entry.center),
         .sortingOrder = material.sortingOrder + renderer.sortingOrder});
}

void DrawList::GatherQueued(const View& view) {
    const RenderScene& scene = RenderScene::Get();
    for (const RenderScene::QueuedDraw& queued : scene.QueuedDraws()) {
        const auto& [mesh, material, camera, bounds] = queued.draw;
        if (camera.Get() != &view.camera || mesh->SubmeshSizes().empty()) continue;
        if (!view.frustum.Touches(bounds.Center(), bounds.Extents())) continue;
        // One depth for all keeps them in one draw.
        const float depth = view.DepthOf(bounds.Center()) + Length(bounds.Extents());
        for (const Mat4& pose : scene.PosesOf(queued)) {
            // Only submesh 0 is drawn, with the shadow and point light flags off. Without a
            // renderer, Emit looks for no colour override.
            Add({.key = {mesh.get(), material.get(), material->mainTexture.get(), 0, Mirrors(pose)},
                 .pose = &pose,
                 .depth = depth,
                 .sortingOrder = material->sortingOrder});
        }
    }
}

void DrawList::GatherCasters(std::span<const RenderScene::Entry> entries, const View& view,
                             const Frustum& slice, Vec3 lightDirection) {
    // Scaled to fall one metre for each metre of drop: a direction of (0.6, -0.8, 0) gives (0.75,
    // -1, 0). The divisor never goes below LowestSun, which keeps the sweep finite when the light
    // is level.
    const Vec3 sweepPerMetre = lightDirection / std::max(-lightDirection.y, LowestSun);
    for (const RenderScene::Entry& entry : entries) {
        // How far the shadow of the thing's top can fall. With a top at 12 and the lowest receiver
        // at 2 it is 10, so the box is swept 10 metres down. At 0 or less, the thing lies below
        // every receiver in view.
        const float drop = entry.center.y + entry.extents.y - _lowestReceiver;
        if (drop <= 0 || !slice.Touches(entry.center, entry.extents, sweepPerMetre * drop)) continue;
        // ShadowsOnly things pass here, though Build leaves them out of the picture.
        if (entry.renderer->shadowCasting == ShadowCasting::Off || IsHidden(entry, view)) continue;
        if (entry.renderer->GetKind() != Renderer::Kind::Mesh) continue;

        const auto& renderer = static_cast<const MeshRenderer&>(*entry.renderer);
        const Mat4& pose = renderer.Object().WorldMatrix();
        ForEachSlot(renderer, [&](std::uint16_t slot, const Material& material) {
            // Leaves this slot only; the mesh's other slots may still cast.
            if (material.blend != Blend::Opaque) return;
            // Only its sidedness matters to a shadow, so tinted copies of a mesh cast theirs together.
            const Material* shared = material.twoSided ? &material : Material::Default().get();
            Add({.key = {renderer.GetMesh().get(), shared, nullptr, slot, Mirrors(pose)}, .pose = &pose});
        });
    }
}

void DrawList::Add(const Item& item) {
    const Material& material = *item.key.material;
    if (material.blend == Blend::Opaque) return _opaqueItems.push_back(item);
    // A blended item with no opacity would cost a draw and show nothing.
    if (material.opacity > 0) _blendedItems.push_back(item);
}

void DrawList::BatchOpaque(const View& view, std::vector<Batch>& batches) {
    // The group comes before the depth, so equal keys become neighbours with the nearest item
    // first, and that item gives the batch its depth.
    for (std::uint32_t index = 0; const Item& item : _opaqueItems)
        _tickets.push_back({GroupOf(item.key), item.depth, index++});
    Emit(_opaqueItems, view, batches);
    _opaqueItems.clear();
    // Whole batches now go from near to far, so that near things can hide far ones before those
    // are shaded. No two batches here share a first instance, so ties always fall the same way.
    std::sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) {
        return std::pair(a.depth, a.first) < std::pair(b.depth, b.first);
    });
}

void DrawList::BatchBlended(const View& view) {
    for (std::uint32_t index = 0; const Item& item : _blendedItems) {
        // Shifts the signed order to start at 0 for the unsigned ticket: -1 becomes 2147483647 and
        // 0 becomes 2147483648. An int could not hold that.
        const std::int64_t order = std::int64_t{item.sortingOrder} - std::numeric_limits<int>::min();
        // Negated to draw far things first, as blending needs: depths 4 and 9 sort as -9, -4.
        _tickets.push_back({static_cast<std::uint64_t>(order), -item.depth, index++});
    }
    Emit(_blendedItems, view, _blended);
    _blendedItems.clear();
}

void DrawList::Emit(std::span<const Item> items, const View& view, std::vector<Batch>& batches) {
    std::sort(_tickets.begin(), _tickets.end());
    batches.clear();
    Color color;
    Vec3 emission;
    for (const Ticket& ticket : _tickets) {
        const Item& item = items[ticket.item];
        // Reads the size at the moment of the call: a batch's start before appending, its end
        // afterwards.
        const auto emitted = [&] {
            return static_cast<std::uint32_t>(item.key.mesh ? _instances.size() : _quads.size());
        };
        // Only neighbours merge. Blended items A, B, A make three batches, since joining both As
        // would break the order. The first item always opens a batch, which sets the two colours
        // before they are used.
        if (batches.empty() || batches.back().key != item.key) {
            batches.push_back({.key = item.key, .first = emitted(), .depth = item.depth});
            color = item.key.material->color.Linear();
            emission = LinearRgb(item.key.material->emission);
        }
        if (item.key.mesh) {
            // Overrides go into the instance and not the key, so tinted copies of a mesh stay in
            // one draw.
            const ColorOverride own =
                item.renderer ? item.renderer->Override(item.key.submesh) : ColorOverride();
            // GLM stores columns, so the transpose makes rows[0] to rows[2] the pose's first three
            // rows. The fourth, 0 0 0 1 in a pose, is not kept.
            const Mat4 rows = glm::transpose(*item.pose);
            _instances.push_back({{rows[0], rows[1], rows[2]},
                                  own.color ? own.color->Linear() : color,
                                  own.emission ? LinearRgb(*own.emission) : emission,
                                  static_cast<float>(item.pointLights)});
        } else {
            // Only GatherQuads makes items without a mesh, so the renderer here is a QuadRenderer.
            static_cast<const QuadRenderer*>(item.renderer)->AppendQuads(view.axes, _quads);
        }
        // Measured rather than counted up, as one renderer may append several quads: from 40, two
        // that add 3 and 5 give 8.
        batches.back().count = emitted() - batches.back().first;
    }
    _tickets.clear();
}

}  // namespace pelmora
