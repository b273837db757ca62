#pragma once

#include <vector>

#include "engine/render/forward/shadow_cascades.h"
#include "engine/render/forward/view_lights.h"
#include "engine/render/render_scene.h"

namespace pelmora {

class MeshRenderer;

/// One copy of a mesh, as the vertex shader reads it.
struct Instance {
    Vec4 poseRows[3];
    Color color;  ///< Linear, as is the emission.
    Vec3 emission;
    float pointLights = 0;  ///< The bits of `ViewLights::PointsOn`.
};

/// What must be the same for things to be drawn together.
struct BatchKey {
    const Mesh* mesh = nullptr;  ///< Null for quads.
    const Material* material = nullptr;
    const Texture* texture = nullptr;
    std::uint16_t submesh = 0;
    bool mirrored = false;
    bool shadowed = false;
    bool pointLit = false;

    bool operator==(const BatchKey&) const = default;
};

/// One draw call: a run of instances, or of quads.
struct Batch {
    BatchKey key;
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    float depth = 0;
};

/// Turns the scene into the draw calls of one view: culls, sorts, and gathers equal meshes. It needs no
/// graphics device, and keeps its memory from one view to the next.
class DrawList {
public:
    void Build(const View& view, const ViewLights& lights, const ShadowCascades& cascades);

    std::span<const Batch> Opaque() const { return _opaque; }    ///< Near to far, with the ground last.
    std::span<const Batch> Blended() const { return _blended; }  ///< By sorting order, then far to near.
    std::span<const Batch> Casters(std::size_t cascade) const { return _casters[cascade]; }

    std::span<const Instance> Instances() const { return _instances; }
    std::span<const WorldQuad> Quads() const { return _quads; }

private:
    struct Item {
        BatchKey key;
        const Renderer* renderer = nullptr;  ///< Null for a copy that belongs to no object.
        const Mat4* pose = nullptr;
        float depth = 0;
        int sortingOrder = 0;
        std::uint32_t pointLights = 0;
    };

    /// Stands for an item while they are sorted.
    struct Ticket {
        std::uint64_t major;
        float depth;
        std::uint32_t item;

        bool operator<(const Ticket& o) const {
            return major != o.major ? major < o.major : depth != o.depth ? depth < o.depth : item < o.item;
        }
    };

    void GatherMesh(const RenderScene::Entry& entry, const View& view, const ViewLights& lights,
                    bool hasShadows);
    void GatherQuads(const RenderScene::Entry& entry, const View& view);
    void GatherQueued(const View& view);
    void GatherCasters(std::span<const RenderScene::Entry> entries, const View& view, const Frustum& slice,
                       Vec3 lightDirection);
    void Add(const Item& item);

    void BatchOpaque(const View& view, std::vector<Batch>& batches);
    void BatchBlended(const View& view);
    void Emit(std::span<const Item> items, const View& view, std::vector<Batch>& batches);

    std::vector<Item> _opaqueItems;
    std::vector<Item> _blendedItems;
    std::vector<Ticket> _tickets;
    float _lowestReceiver = 0;  ///< The height below which no visible thing can show a shadow.

    std::vector<Batch> _opaque;
    std::vector<Batch> _blended;
    std::array<std::vector<Batch>, ShadowCascades::MaxCount> _casters;
    std::vector<Instance> _instances;
    std::vector<WorldQuad> _quads;

    Ref<Material> _plainQuads = Material::Unlit("Quads");
};

}  // namespace pelmora
