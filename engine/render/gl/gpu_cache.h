#pragma once

#include <unordered_map>
#include <vector>

#include "engine/geometry/mesh.h"
#include "engine/render/gl/objects.h"
#include "engine/render/texture.h"

namespace pelmora {

/// A mesh on the device. Its vertex array feeds position, normal, colour and texture coordinates to
/// attributes 0 to 3.
struct GpuMesh {
    struct Submesh {
        std::size_t byteOffset = 0;
        int indexCount = 0;
    };

    gl::VertexArray vertexArray;
    gl::Buffer vertices;
    gl::Buffer indices;
    GLenum indexType = GL_UNSIGNED_INT;  ///< Or `GL_UNSIGNED_SHORT`, when the vertices allow.
    std::vector<Submesh> submeshes;
};

/// The device's copies of textures and meshes: made at first use, freed once the asset is gone.
/// What it gives is good until the end of the frame.
class GpuCache {
public:
    /// Who makes a texture's smaller levels. A graphics card makes them fast. A software device draws them
    /// with shaders of its own, and preparing those took it some 60 ms a texture however small: for it they
    /// are worked out on the processor (`HalvedLevel`).
    enum class Levels { ByDevice, ByProcessor };

    explicit GpuCache(Levels levels = Levels::ByDevice) : _levels(levels) {}

    /// `mipLimit` leaves out that many of the largest levels, if it has levels. Where the processor works the
    /// levels out the device holds none of them: a copy made before the limit rose is made again without.
    const gl::Texture& Get(const Texture& texture, int mipLimit = 0);

    const GpuMesh& Get(const Mesh& mesh);

    /// Where a texture made by `Texture::CreateTarget` is drawn.
    const gl::Target& TargetOf(const Texture& texture);

    void FreeUnused();

private:
    struct GpuTexture {
        gl::Texture texture;
        int mipLimit = 0;
        int dropped = 0;  ///< The largest levels left off the device.
    };

    /// Makes the copy anew without the largest levels that its limit now leaves unseen.
    void LeaveOutUnseen(const Texture& texture, GpuTexture& copy);

    Levels _levels;
    std::unordered_map<Handle<const Texture>, GpuTexture> _textures;
    std::unordered_map<Handle<const Texture>, gl::Target> _targets;
    std::unordered_map<Handle<const Mesh>, GpuMesh> _meshes;
};

}  // namespace pelmora
