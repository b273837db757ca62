#include "engine/render/gl/gpu_cache.h"

#include <array>
#include <bit>
#include <cstddef>
#include <limits>

#include <glm/gtc/packing.hpp>

#include "engine/image/mip_levels.h"

namespace pelmora {

namespace {

/// 32 bytes: the normal in ten bits an axis and the colour in half floats are well within what a pixel
/// shows, where floats took 48.
struct Vertex {
    Vec3 position;
    std::uint32_t normal = 0;
    std::array<std::uint16_t, 4> color{};
    Vec2 uv;
};

Vec4 ToVec4(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

std::vector<Vertex> Interleave(const MeshData& data) {
    const std::uint32_t up = glm::packSnorm3x10_1x2(Vec4(Axis::Up, 0));
    const glm::u16vec4 white = glm::packHalf(Vec4(1));
    std::vector<Vertex> vertices(data.positions.size());
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        Vertex& vertex = vertices[index];
        vertex.position = data.positions[index];
        vertex.normal = data.normals.empty() ? up : glm::packSnorm3x10_1x2(Vec4(data.normals[index], 0));
        const glm::u16vec4 color = data.colors.empty() ? white : glm::packHalf(ToVec4(data.colors[index]));
        vertex.color = {color.x, color.y, color.z, color.w};
        if (!data.uvs.empty()) vertex.uv = data.uvs[index];
    }
    return vertices;
}

/// Sixteen bits an index where the vertices allow it.
template <typename Index>
void UploadIndices(const MeshData& data, GpuMesh& mesh) {
    std::vector<Index> indices;
    for (const auto& submesh : data.submeshes) {
        mesh.submeshes.push_back({indices.size() * sizeof(Index), static_cast<int>(submesh.size())});
        indices.insert(indices.end(), submesh.begin(), submesh.end());
    }
    gl::Upload<Index>(GL_ELEMENT_ARRAY_BUFFER, mesh.indices, indices, GL_STATIC_DRAW);
}

GpuMesh UploadMesh(const MeshData& data) {
    GpuMesh mesh{gl::VertexArray::Create(), gl::Buffer::Create(), gl::Buffer::Create()};
    const bool shortIndices =
        data.positions.size() <= std::numeric_limits<std::uint16_t>::max() + std::size_t{1};
    mesh.indexType = shortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    glBindVertexArray(mesh.vertexArray.Name());
    gl::Upload<Vertex>(GL_ARRAY_BUFFER, mesh.vertices, Interleave(data), GL_STATIC_DRAW);
    if (shortIndices) {
        UploadIndices<std::uint16_t>(data, mesh);
    } else {
        UploadIndices<std::uint32_t>(data, mesh);
    }
    gl::SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::SetAttribute(1, 4, GL_INT_2_10_10_10_REV, sizeof(Vertex), offsetof(Vertex, normal));
    gl::SetAttribute(2, 4, GL_HALF_FLOAT, sizeof(Vertex), offsetof(Vertex, color));
    gl::SetAttribute(3, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    glBindVertexArray(0);
    return mesh;
}

void UploadLevel(int index, GLenum format, Int2 size, std::span<const Color32> pixels) {
    glTexImage2D(GL_TEXTURE_2D, index, format, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

/// The picture, and its smaller levels down to one pixel when it has them. Where the processor works the
/// levels out, the `dropped` largest ones that the quality leaves unseen are not uploaded: the next one
/// stands as the first of a texture half the size, which a shader samples as it would the whole with those
/// levels left out. Gives how many were left out.
int UploadLevels(const Texture& source, GpuCache::Levels levels, int dropped) {
    const GLenum format = source.Options().srgb ? GL_SRGB8_ALPHA8 : GL_RGBA8;
    Int2 size = source.Size();
    if (!source.Options().mipmaps || levels == GpuCache::Levels::ByDevice) {
        UploadLevel(0, format, size, source.Pixels());
        if (source.Options().mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
        return 0;
    }
    dropped = std::min(dropped, static_cast<int>(std::bit_width(unsigned(std::max(size.x, size.y)))) - 1);
    if (dropped == 0) UploadLevel(0, format, size, source.Pixels());
    Bitmap level;
    for (int index = 1; size.x > 1 || size.y > 1; ++index) {
        level = HalvedLevel(index == 1 ? source.Pixels() : level.Pixels(), size, source.Options().srgb);
        size = level.Size();
        if (index >= dropped) UploadLevel(index - dropped, format, size, level.Pixels());
    }
    return dropped;
}

struct Uploaded {
    gl::Texture texture;
    int dropped = 0;
};

/// How every texture is sampled. A limit on its levels that a device copy has not left out is kept as a
/// least level of detail, which the hardware takes for nothing. A software device builds its pixel
/// programs anew for each least level that a draw samples with, so where the processor works the levels
/// out a copy never carries one: what the quality leaves unseen is not on the device.
void SetSampling(const TextureOptions& options, int leastLevel) {
    const GLint wrap = options.wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    options.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    if (options.mipmaps) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_LOD, leastLevel);
}

Uploaded UploadTexture(const Texture& source, int mipLimit, GpuCache::Levels levels) {
    gl::Texture texture = gl::Texture::Create();
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    const int dropped = UploadLevels(source, levels, mipLimit);
    SetSampling(source.Options(), levels == GpuCache::Levels::ByDevice ? mipLimit : 0);
    return {std::move(texture), dropped};
}

/// The levels of a mipmapped copy on the device, the largest first.
int LevelCount(Int2 size) {
    return static_cast<int>(std::bit_width(unsigned(std::max(size.x, size.y))));
}

Int2 LevelSize(Int2 size, int level) {
    return glm::max(Int2(size.x >> level, size.y >> level), Int2(1));
}

/// A copy of a texture of which the device alone holds the pixels, without its `more` largest levels: read
/// back level by level, as they stand, and sent again. `size` is the copy's first level.
Uploaded WithoutLargest(const Texture& source, const gl::Texture& copy, Int2 size, int more) {
    const GLenum format = source.Options().srgb ? GL_SRGB8_ALPHA8 : GL_RGBA8;
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    const gl::Framebuffer reader = gl::Framebuffer::Create();
    glBindFramebuffer(GL_FRAMEBUFFER, reader.Name());
    gl::Texture texture = gl::Texture::Create();
    std::vector<Color32> pixels;
    for (int level = more; level < LevelCount(size); ++level) {
        const Int2 levelSize = LevelSize(size, level);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.Name(), level);
        pixels.resize(std::size_t(levelSize.x) * std::size_t(levelSize.y));
        glReadPixels(0, 0, levelSize.x, levelSize.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        glBindTexture(GL_TEXTURE_2D, texture.Name());
        UploadLevel(level - more, format, levelSize, pixels);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, bound);
    SetSampling(source.Options(), 0);
    return {std::move(texture), more};
}

}  // namespace

const gl::Texture& GpuCache::Get(const Texture& texture, int mipLimit) {
    if (texture.IsTarget()) return TargetOf(texture).Color();
    GpuTexture& copy = _textures[texture];
    // A copy that lacks levels now wanted is made again while the pixels are there; without them it shows
    // its smallest first level until the texture is made anew.
    const bool lacksLevels = mipLimit < copy.dropped && !texture.Pixels().empty();
    if (!copy.texture || lacksLevels) {
        Uploaded uploaded = UploadTexture(texture, mipLimit, _levels);
        copy = {std::move(uploaded.texture), mipLimit, uploaded.dropped};
        texture.OnDevice();
    } else if (copy.mipLimit != mipLimit) {
        copy.mipLimit = mipLimit;
        if (_levels == Levels::ByProcessor) {
            LeaveOutUnseen(texture, copy);
        } else if (texture.Options().mipmaps) {
            glBindTexture(GL_TEXTURE_2D, copy.texture.Name());
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_LOD, mipLimit);
        }
    }
    return copy.texture;
}

void GpuCache::LeaveOutUnseen(const Texture& texture, GpuTexture& copy) {
    const Int2 size = LevelSize(texture.Size(), copy.dropped);
    const int more = std::min(copy.mipLimit, LevelCount(texture.Size()) - 1) - copy.dropped;
    if (!texture.Options().mipmaps || more <= 0) return;
    Uploaded uploaded = texture.Pixels().empty() ? WithoutLargest(texture, copy.texture, size, more)
                                                 : UploadTexture(texture, copy.mipLimit, _levels);
    copy.texture = std::move(uploaded.texture);
    copy.dropped += more;
}

const GpuMesh& GpuCache::Get(const Mesh& mesh) {
    GpuMesh& copy = _meshes[mesh];
    if (!copy.vertexArray) {
        copy = UploadMesh(mesh.Data());
        mesh.OnDevice();
    }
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
