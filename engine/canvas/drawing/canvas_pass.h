#pragma once

#include "engine/canvas/drawing/canvas_painter.h"
#include "engine/render/gl/shader.h"

namespace pelmora {

class GpuCache;
struct RenderStats;

/// Draws the running canvases over a finished picture, blending in linear light.
class CanvasPass {
public:
    explicit CanvasPass(GpuCache& cache) : _cache(cache) {}

    void Draw(const gl::Target& target, RenderStats& stats);

private:
    void UpdateAtlas();
    void GrowAtlas();
    void UploadQuads(const std::vector<UiVertex>& vertices);
    void DrawBatch(const UiBatch& batch, Vec2 targetSize);

    GpuCache& _cache;
    CanvasPainter _painter;
    gl::Shader _plain{"canvas/quad.vert", "canvas/quad.frag"};
    gl::Shader _shaped{"canvas/quad.vert", "canvas/quad.frag", {"SHAPED"}};
    /// The atlas's lowest rows only, as many as it has filled, in steps of `AtlasRowStep`: a software device
    /// holds the whole of a texture from the start, and a 2048-pixel square is 16 MB.
    gl::Texture _atlas;
    int _atlasRows = 0;
    static constexpr int AtlasRowStep = 256;
    gl::VertexArray _vertexArray = gl::VertexArray::Create();
    gl::Buffer _vertices = gl::Buffer::Create();
    gl::Buffer _indices = gl::Buffer::Create();
    std::size_t _indexedVertices = 0;
};

}  // namespace pelmora
