#include "engine/render/gl/gpu_cache.h"

#include <cstddef>

#include "engine/image/mip_levels.h"

namespace pelmora {

namespace {

struct Vertex {
    Vec3 position;
    Vec3 normal = Axis::Up;
    Color color = Colors::White;
    Vec2 uv;
};

std::vector<Vertex> Interleave(const MeshData& data) {
    std::vector<Vertex> vertices(data.positions.size());
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        vertices[index].position = data.positions[index];
        if (!data.normals.empty()) vertices[index].normal = data.normals[index];
        if (!data.colors.empty()) vertices[index].color = data.colors[index];
        if (!data.uvs.empty()) vertices[index].uv = data.uvs[index];
    }
    return vertices;
}

GpuMesh UploadMesh(const MeshData& data) {
    GpuMesh mesh{gl::VertexArray::Create(), gl::Buffer::Create(), gl::Buffer::Create()};
    std::vector<std::uint32_t> indices;
    for (const auto& submesh : data.submeshes) {
        mesh.submeshes.push_back({indices.size() * sizeof(std::uint32_t), static_cast<int>(submesh.size())});
        indices.insert(indices.end(), submesh.begin(), submesh.end());
    }
    glBindVertexArray(mesh.vertexArray.Name());
    gl::Upload<Vertex>(GL_ARRAY_BUFFER, mesh.vertices, Interleave(data), GL_STATIC_DRAW);
    gl::Upload<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, mesh.indices, indices, GL_STATIC_DRAW);
    gl::SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::SetAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    gl::SetAttribute(2, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, color));
    gl::SetAttribute(3, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    glBindVertexArray(0);
    return mesh;
}

/// The picture, and its smaller levels down to one pixel when it has them.
void UploadLevels(const Texture& source, GpuCache::Levels levels) {
    const GLenum format = source.Options().srgb ? GL_SRGB8_ALPHA8 : GL_RGBA8;
    Int2 size = source.Size();
    glTexImage2D(GL_TEXTURE_2D, 0, format, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 source.Pixels().data());
    if (!source.Options().mipmaps) return;
    if (levels == GpuCache::Levels::ByDevice) {
        glGenerateMipmap(GL_TEXTURE_2D);
        return;
    }
    Bitmap level;
    for (int index = 1; size.x > 1 || size.y > 1; ++index) {
        level = HalvedLevel(index == 1 ? source.Pixels() : level.Pixels(), size, source.Options().srgb);
        size = level.Size();
        glTexImage2D(GL_TEXTURE_2D, index, format, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.Pixels().data());
    }
}

gl::Texture UploadTexture(const Texture& source, int mipLimit, GpuCache::Levels levels) {
    const TextureOptions& options = source.Options();
    gl::Texture texture = gl::Texture::Create();
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    UploadLevels(source, levels);
    const GLint wrap = options.wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    options.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    if (options.mipmaps) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_LOD, mipLimit);
    return texture;
}

}  // namespace

const gl::Texture& GpuCache::Get(const Texture& texture, int mipLimit) {
    if (texture.IsTarget()) return TargetOf(texture).Color();
    GpuTexture& copy = _textures[texture];
    if (!copy.texture) {
        copy = {UploadTexture(texture, mipLimit, _levels), mipLimit};
        texture.OnDevice();
    } else if (copy.mipLimit != mipLimit) {
        copy.mipLimit = mipLimit;
        glBindTexture(GL_TEXTURE_2D, copy.texture.Name());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_LOD, mipLimit);
    }
    return copy.texture;
}

const GpuMesh& GpuCache::Get(const Mesh& mesh) {
    GpuMesh& copy = _meshes[mesh];
    if (!copy.vertexArray) copy = UploadMesh(mesh.Data());
    return copy;
}

const gl::Target& GpuCache::TargetOf(const Texture& texture) {
    const auto [found, isNew] = _targets.try_emplace(texture);
    if (isNew) {
        GLint bound = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        found->second.Ensure({.size = texture.Size()});
        constexpr GLfloat Transparent[4] = {};
        glClearBufferfv(GL_COLOR, 0, Transparent);
        glBindFramebuffer(GL_FRAMEBUFFER, bound);
    }
    return found->second;
}

void GpuCache::FreeUnused() {
    const auto isDead = [](const auto& entry) { return !entry.first; };
    std::erase_if(_textures, isDead);
    std::erase_if(_targets, isDead);
    std::erase_if(_meshes, isDead);
}

}  // namespace pelmora
