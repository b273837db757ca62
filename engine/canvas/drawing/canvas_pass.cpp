/*
 * Draws the painter's list over a target with OpenGL, and keeps the device's copy of the atlas in
 * step with the painter's. Each frame paints first, then updates the atlas, then uploads the quads
 * and draws them batch by batch. The atlas texture grows in steps of rows and keeps its content,
 * because the painter hands over only what is new.
 */
#include "engine/canvas/drawing/canvas_pass.h"

#include "engine/render/gl/gpu_cache.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite.h"

namespace pelmora {

namespace {

constexpr int IndicesPerQuad = 6;

std::vector<std::uint32_t> QuadIndices(std::size_t vertexCount) {
    std::vector<std::uint32_t> indices;
    // Four vertices make a quad of two triangles: eight vertices give 0 1 2 0 2 3, then 4 5 6 4 6
    // 7.
    for (std::uint32_t first = 0; first < vertexCount; first += 4) {
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    }
    return indices;
}

/// The scale, then the offset, that take a pixel of the target to the shape's texture coordinates.
Vec4 PixelToShape(const UiClip& clip) {
    const Rect uv = clip.shape->UvRect();
    // For a box from pixel 100 to 300 and texture coordinates from 0 to 0.5, the scale is 0.0025
    // and the offset -0.25, so pixel 200 lands on 0.25.
    const Vec2 scale = uv.Size() / clip.shapeBox.Size();
    return {scale, uv.min - clip.shapeBox.min * scale};
}

}  // namespace

void CanvasPass::Draw(const gl::Target& target, RenderStats& stats) {
    const UiDrawList& list = _painter.Paint(target.Size());
    // Runs even when there is nothing to draw, so that the patches are applied in the order they
    // were made.
    UpdateAtlas();
    if (list.batches.empty()) return;

    // Making the device's copy of a target binds it, so that comes before ours is bound.
    for (const UiBatch& batch : list.batches) {
        if (batch.texture) _cache.Get(*batch.texture);
    }
    target.Bind();
    UploadQuads(list.vertices);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Alpha has its own factors, so that it adds up as coverage: 0.5 over an empty target leaves
    // 0.5, where the colour factors would leave 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const UiBatch& batch : list.batches) {
        DrawBatch(batch, target.Size());
        ++stats.draws;
        stats.triangles += batch.quadCount * 2;
    }
    gl::ResetState();
}

void CanvasPass::UpdateAtlas() {
    // Growing comes first, as a patch may lie in rows that the texture does not have yet.
    if (_painter.AtlasRows() > _atlasRows) GrowAtlas();
    for (const UiAtlas::Patch& patch : _painter.TakeAtlasPatches()) {
        glBindTexture(GL_TEXTURE_2D, _atlas.Name());
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.corner.x, patch.corner.y, patch.size.x, patch.size.y, GL_RGBA,
                        GL_UNSIGNED_BYTE, patch.pixels.data());
    }
}

void CanvasPass::GrowAtlas() {
    // Rounds up to a whole step, so that a few new rows do not mean a new texture each time, and
    // stops at the full square.
    const int rows =
        std::min((_painter.AtlasRows() + AtlasRowStep - 1) / AtlasRowStep * AtlasRowStep, UiAtlas::Side);
    gl::Texture grown = gl::CreateTexture({UiAtlas::Side, rows}, GL_SRGB8_ALPHA8);
    if (_atlas) {
        // The copy below binds framebuffers of its own, so the caller's binding is noted here and
        // put back after it.
        GLint bound = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        const gl::Framebuffer from = gl::Framebuffer::Create();
        const gl::Framebuffer to = gl::Framebuffer::Create();
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from.Name());
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _atlas.Name(), 0);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.Name());
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, grown.Name(), 0);
        glBlitFramebuffer(0, 0, UiAtlas::Side, _atlasRows, 0, 0, UiAtlas::Side, _atlasRows,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, bound);
    }
    // Only now may the old texture go, since the copy read from it.
    _atlas = std::move(grown);
    _atlasRows = rows;
}

void CanvasPass::UploadQuads(const std::vector<UiVertex>& vertices) {
    // The vertex array comes first: it records the attributes and the index buffer that are bound
    // after it.
    glBindVertexArray(_vertexArray.Name());
    gl::Upload<UiVertex>(GL_ARRAY_BUFFER, _vertices, vertices);
    gl::SetAttribute(0, 2, GL_FLOAT, sizeof(UiVertex), offsetof(UiVertex, position));
    gl::SetAttribute(1, 2, GL_FLOAT, sizeof(UiVertex), offsetof(UiVertex, uv));
    gl::SetAttribute(2, 2, GL_FLOAT, sizeof(UiVertex), offsetof(UiVertex, ramp));
    gl::SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(UiVertex), offsetof(UiVertex, color));
    // The indices do not depend on what is drawn, so they are made again only when there are too
    // few. Doubling keeps that rare: 400 vertices index 800, enough until a frame has more.
    if (vertices.size() <= _indexedVertices) return;
    _indexedVertices = vertices.size() * 2;
    gl::Upload<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, _indices, QuadIndices(_indexedVertices),
                              GL_STATIC_DRAW);
}

void CanvasPass::DrawBatch(const UiBatch& batch, Vec2 targetSize) {
    const UiClip& clip = batch.clip;
    const gl::Shader& shader = clip.shape ? _shaped : _plain;
    shader.Use();
    shader.Set("uTargetSize", targetSize);
    shader.SetTexture("uPicture", 0, batch.texture ? _cache.Get(*batch.texture) : _atlas);
    // The atlas's coordinates are of the whole square, of which the device holds the lowest rows.
    shader.Set("uUvScale",
               Vec2(1, batch.texture ? 1.0f : float{UiAtlas::Side} / float(std::max(_atlasRows, 1))));
    if (clip.shape) {
        shader.SetTexture("uShape", 1, _cache.Get(*clip.shape->texture));
        shader.Set("uPixelToShape", PixelToShape(clip));
    }
    // Both corners are rounded, not the size, so clips that share an edge also share its pixel
    // line.
    const Int2 corner(glm::round(clip.box.min));
    const Int2 size = Int2(glm::round(clip.box.max)) - corner;
    glScissor(corner.x, corner.y, size.x, size.y);
    // The offset is in bytes: a batch that starts at quad 3 starts at index 18, which is byte 72.
    glDrawElements(GL_TRIANGLES, batch.quadCount * IndicesPerQuad, GL_UNSIGNED_INT,
                   gl::BufferOffset(batch.firstQuad * IndicesPerQuad * sizeof(std::uint32_t)));
}

}  // namespace pelmora
