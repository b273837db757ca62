#pragma once

#include <optional>
#include <vector>

#include "engine/maths/bounds.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace pelmora {

enum class ShadowCasting { Off, On, ShadowsOnly };

/// Colours that one renderer shows in place of its material's. Equal meshes are still drawn together.
struct ColorOverride {
    std::optional<Color> color;
    std::optional<Color> emission;

    bool operator==(const ColorOverride&) const = default;
};

/// The base of whatever cameras see: a `MeshRenderer`, or a `QuadRenderer` such as a sprite.
class Renderer : public Component {
public:
    static constexpr int ExecutionOrder = EngineExecutionOrder;
    static auto Authored() {
        return std::tuple{&Renderer::materials, &Renderer::shadowCasting, &Renderer::receivesShadows};
    }

    enum class Kind { Mesh, Quads };
    Kind GetKind() const { return _kind; }

    /// The box around what it draws, whether it is running or not.
    virtual Bounds WorldBounds() const = 0;

    /// The material of a slot; null for an empty or missing one.
    Ref<Material> GetMaterial(std::size_t slot = 0) const;
    void SetMaterial(Ref<Material> material) { materials = {std::move(material)}; }

    /// For every slot. An empty override removes it.
    void SetOverride(const ColorOverride& colors) { _override = colors; }

    /// For one slot, where it comes before the renderer's own.
    void SetOverride(std::size_t slot, const ColorOverride& colors);

    /// What is in force on a slot.
    ColorOverride Override(std::size_t slot = 0) const;

    std::vector<Ref<Material>> materials;  ///< One for each submesh.
    ShadowCasting shadowCasting = ShadowCasting::On;
    bool receivesShadows = true;

    /// Hides it, shadow and all, and leaves its enabled flag alone.
    bool forcedOff = false;

protected:
    explicit Renderer(Kind kind) : _kind(kind) {}

    /// Call it whenever `WorldBounds` changes for another reason than the object's moving.
    void InvalidateBounds();

    // A subclass that overrides one of these calls it too.
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { InvalidateBounds(); }

private:
    friend class RenderScene;

    Kind _kind;
    std::uint32_t _sceneIndex = 0;  ///< Its place in the `RenderScene`, while it is listed.
    bool _listed = false;
    ColorOverride _override;
    std::vector<ColorOverride> _slotOverrides;
};

}  // namespace pelmora
