#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/kit/shape.h"

namespace pelmora {

/// Describes a material. Surfaces of one name share one material, so a name must always mean the same.
struct Surface {
    std::string_view name;  ///< A literal.
    Color color = Colors::White;
    float smoothness = 1;  ///< With `VertexAlpha::Gloss`, the most that `Shape::Glossy` can give.
    VertexAlpha vertexAlpha = VertexAlpha::Gloss;
    Color emission = Colors::Black;
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    float rim = 0.25f;
};

namespace Surfaces {

/// Takes colour and gloss from the shape, so it serves for nearly everything.
inline constexpr Surface Standard{.name = "Standard"};

/// Stands in for `Standard` by itself on a shape that is `Glowing` somewhere.
inline constexpr Surface Glowing{
    .name = "Glowing", .smoothness = 0.3f, .vertexAlpha = VertexAlpha::Glow, .emission = Color::Grey(1.5f)};

/// See-through by the alpha of its paint. It casts no shadow.
inline constexpr Surface Glass{.name = "Glass",
                               .smoothness = 0.9f,
                               .vertexAlpha = VertexAlpha::Opacity,
                               .blend = Blend::Alpha,
                               .rim = 0.6f};

}  // namespace Surfaces

/// A node of a model. Its shapes are drawn about its own origin, which is what it turns about.
struct Part {
    std::string name;
    std::string parent;  ///< The name of an earlier part; empty for the root.
    Vec3 pivot;          ///< In the parent's space.
    Quat rotation;
    Vec3 scale{1};
    bool castsShadow = true;
};

/// What a recipe makes: a tree of parts with their meshes, as pure data. Each mesh costs a draw for each of
/// its surfaces, shared among all its copies on screen, so a prop is best a single shape.
class Model {
public:
    /// A submesh for each surface.
    struct Geometry {
        MeshData mesh;
        std::vector<Surface> surfaces;
    };

    struct Node {
        Part part;
        std::size_t parent = 0;
        std::optional<std::size_t> geometry;
    };

    Model() = default;

    /// A prop, whose root object carries the mesh. A recipe may thus simply return a shape.
    Model(const Shape& shape, const Surface& surface = Surfaces::Standard);

    // Naming a part that is not there throws std::invalid_argument.

    Model& Add(Part part);  ///< A bare pivot: a bone, a socket.
    Model& Add(Part part, const Shape& shape, const Surface& surface = Surfaces::Standard);

    /// A part that shows the mesh of an earlier one, and is drawn together with it.
    Model& AddCopy(Part part, std::string_view original);

    /// Gives a part (the root, for "") one more material slot.
    Model& AddSurface(std::string_view part, const Shape& shape, const Surface& surface);

    Model& WithoutShadow();

    /// Keeps its parts together as one prop where the world hides tall decor near a zone's edge, while the
    /// fading of tall decor still takes one part at a time.
    Model& AsOneProp();
    bool IsOneProp() const { return _oneProp; }

    /// The root comes first, and a parent before its children.
    const std::vector<Node>& Nodes() const { return _nodes; }
    const std::vector<Geometry>& Geometries() const { return _geometries; }

    std::size_t TriangleCount() const;
    Bounds Extent() const;  ///< Of every vertex, in the root's space.

private:
    std::size_t IndexOf(std::string_view part) const;
    void Dress(Node& node, const Shape& shape, const Surface& surface);

    std::vector<Node> _nodes{1};
    std::vector<Geometry> _geometries;
    bool _oneProp = false;
};

/// The least height of a crown over the ground that the chef walks on: over his chest, with the margin that
/// the fading of tall decor keeps round a box.
inline constexpr float OverTheChest = 1.6f;

/// A prop that the chef can walk under, such as a tree. Its crown is a part of its own, which takes with it
/// what of the stem rises above `from`: so the crown's box starts there, over the chef's chest, and the
/// fading of tall decor can take the crown away while it hides him. Give it 3 m or more above `from`. Roots
/// that spread low round its foot are a part of their own, so that the stem's box stays narrow.
Model Crowned(const Shape& stem, const Shape& crown, float from, const Shape& roots = {});

/// A tree whose trunk rises 3 m or more under its crown, which would hide the chef if it stayed while the
/// crown fades. The trunk is a part of its own, whole, so that the fading of tall decor takes it away too;
/// the prop's ground must keep his chest out of the trunk's box widened as the fading widens it. The crown
/// takes a copy of what of the trunk rises above `from`, so that its box reaches down over his chest and is
/// 3 m tall or more. The foot (roots, a stump) is the part that the fading leaves: keep it low enough never
/// to hide him.
Model TrunkAndCrown(const Shape& trunk, const Shape& crown, float from, const Shape& foot);

/// A named way to make a model. `make` runs on any thread, and gives the same model every time.
struct ModelRecipe {
    std::string_view name;  ///< A literal, unique in the game: "potager/crate".
    Model (*make)();
};

}  // namespace pelmora
