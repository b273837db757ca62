/*
 * Draws one camera's view in a fixed order of passes. Each draw first plans on the CPU (lights,
 * then the cascades fitted to the first directional light, then the batches that depend on both)
 * and uploads uniforms, instances and quads. The passes then walk the batch lists: casters into
 * the shadow map, opaque surfaces, the sky, blended surfaces. Meshes and quads share the choice of
 * shader and the material's setup, and part only at the draw call. Buffers, shaders and lists live
 * on from one draw to the next.
 */
#include "engine/render/forward/forward_renderer.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/render/camera.h"
#include "engine/render/forward/flow_pattern.h"
#include "engine/render/forward/surface_shaders.h"
#include "engine/render/forward/view_uniforms.h"
#include "engine/render/gl/gpu_cache.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/quality.h"

namespace pelmora {

namespace {

enum TextureUnit { MainUnit, DetailUnit, PatternUnit, ShadowUnit };

/// After those of `GpuMesh`.
constexpr GLuint FirstInstanceAttribute = 4;

/// Pushes casters away from the sun, by their slope and in steps of depth, so that none shades itself.
constexpr float ShadowSlopeBias = 1.5f;
constexpr float ShadowDepthBias = 2;

// `UploadQuads` describes this layout to GL field by field, so a change here needs one there.
struct QuadVertex {
    Vec3 position;
    Color32 color;
    Vec2 uv;
};

// Two triangles that share the diagonal from (0, 0) to (1, 1). The corners serve as fractions of
// the texture's rectangle and, stretched to -1..1, as sides of the quad.
constexpr Vec2 QuadCorners[] = {{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}};
constexpr int VerticesPerQuad = std::size(QuadCorners);

// Both ways weight the colour by its alpha. Additive light leaves the target's alpha as it was;
// otherwise alpha gathers as coverage, so 0.5 over 0.5 gives 0.75.
void SetBlending(Blend blend) {
    if (blend == Blend::Additive) {
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

}  // namespace

class ForwardRenderer::Passes {
public:
    Passes(GpuCache& cache, RenderStats& stats) : _cache(cache), _stats(stats) {
        // The binding stays with the program, so once is enough; surface shaders get theirs when
        // they are built.
        _skyShader.BindBlock("View", ViewBlockBinding);
    }

    void Draw(const Camera& camera, const gl::Target& target, float headroom) {
        const View view(camera, static_cast<float>(target.Size().x) / static_cast<float>(target.Size().y));
        Plan(view);
        Upload(view, headroom);

        glEnable(GL_DEPTH_TEST);
        // Lets through what lies exactly at the cleared depth of 1, which `GL_LESS` would turn
        // away.
        glDepthFunc(GL_LEQUAL);
        // Binds a target of its own, so it must come before `Clear` binds the camera's.
        DrawShadowMap();
        Clear(target, ShaderColor(camera.background, 1 / headroom));
        for (const Batch& batch : _list.Opaque()) DrawSurface(batch);

        // From here on depth is tested but not written, so a blended thing cannot hide another one
        // drawn after it.
        glDepthMask(GL_FALSE);
        if (camera.clearMode == ClearMode::Sky && Environment().sky) DrawSky(view, *Environment().sky);
        glEnable(GL_BLEND);
        for (const Batch& batch : _list.Blended()) {
            SetBlending(batch.key.material->blend);
            DrawSurface(batch);
        }
        // `glClear` obeys the depth mask: were it still off at the next view, the old depths would
        // stay.
        gl::ResetState();
    }

private:
    void Plan(const View& view) {
        const RenderQuality& quality = Quality();
        const bool lowQuality = ShaderGlobals::Float(ShaderGlobals::LowQuality) > 0.5f;
        // Goes by the preset and not by this view's `hasShadows`, so cameras that differ in
        // drawing shadows do not throw out each other's shader variants in turn.
        const bool shadows = quality.shadowDistance > 0;
        if (lowQuality != _lowQuality || shadows != _shadows)
            _surfaceShaders.LetGoOfUnreachable(lowQuality, shadows);
        _lowQuality = lowQuality;
        _shadows = shadows;
        _lights.Gather(view);
        const Light* sun = _lights.Directional().empty() ? nullptr : _lights.Directional().front();
        const bool hasShadows = sun && sun->castsShadows && view.camera.drawsShadows;
        // A distance of 0 leaves no cascades, which is how the shadow pass learns that it has
        // nothing to draw.
        _cascades.Fit(view, sun ? sun->Rotation() : Quat(), hasShadows ? quality.shadowDistance : 0,
                      quality.shadowCascades);
        _list.Build(view, _lights, _cascades);
    }

    void Upload(const View& view, float headroom) {
        ViewUniforms uniforms(view, _lights, _cascades);
        // With a headroom of 4, white is stored as 0.25. The background's clear colour gets the
        // same factor.
        uniforms.storedWhite = 1 / headroom;
        gl::Upload<ViewUniforms>(GL_UNIFORM_BUFFER, _uniforms, std::span(&uniforms, 1));
        glBindBufferBase(GL_UNIFORM_BUFFER, ViewBlockBinding, _uniforms.Name());
        gl::Upload(GL_ARRAY_BUFFER, _instances, _list.Instances());
        UploadQuads();
    }

    // Writes six vertices for each quad in the list's order, so quad n starts at vertex 6n;
    // `DrawQuads` counts on that.
    void UploadQuads() {
        _quadVertices.clear();
        for (const WorldQuad& quad : _list.Quads()) {
            for (const Vec2 corner : QuadCorners) {
                // Corner (1, 0) becomes side (1, -1): the centre plus `halfRight` minus `halfUp`.
                const Vec2 side = corner * 2.0f - 1.0f;
                _quadVertices.push_back({quad.center + quad.halfRight * side.x + quad.halfUp * side.y,
                                         quad.color, quad.uv.min + quad.uv.Size() * corner});
            }
        }
        // Must be bound before the attributes are set, since the bound array is what records them.
        glBindVertexArray(_quadArray.Name());
        gl::Upload<QuadVertex>(GL_ARRAY_BUFFER, _quadBuffer, _quadVertices);
        gl::SetAttribute(0, 3, GL_FLOAT, sizeof(QuadVertex), offsetof(QuadVertex, position));
        gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(QuadVertex), offsetof(QuadVertex, color));
        gl::SetAttribute(3, 2, GL_FLOAT, sizeof(QuadVertex), offsetof(QuadVertex, uv));
    }

    static void Clear(const gl::Target& target, Vec4 color) {
        target.Bind();
        glClearColor(color.x, color.y, color.z, color.w);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    void DrawShadowMap() {
        if (_cascades.All().empty()) {
            // A preset without shadows gives the map back, unless another camera still draws them.
            if (++_viewsWithoutShadows == ViewsBeforeShadowMapGoes) _shadowMap = {};
            return;
        }
        _viewsWithoutShadows = 0;
        _shadowMap.Ensure({.size = _cascades.MapSize(), .color = GL_NONE, .depth = GL_DEPTH_COMPONENT16});
        glBindTexture(GL_TEXTURE_2D, _shadowMap.Depth().Name());
        // Sampling now gives the result of a depth comparison, and linear filtering lets one tap
        // blend the results of neighbouring texels.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        _shadowMap.Bind();
        // Clears every cascade's square at once, as `glClear` ignores the viewport. Inside the
        // loop it would wipe the squares already drawn.
        glClear(GL_DEPTH_BUFFER_BIT);

        _casterShader.Use();
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(ShadowSlopeBias, ShadowDepthBias);
        // `index` keeps step with the cascades, whose caster lists have the same order. The fourth
        // cascade draws into the square at (1536, 1536) of a 3072-texel map.
        for (std::size_t index = 0; const ShadowCascades::Cascade& cascade : _cascades.All()) {
            glViewport(cascade.corner.x, cascade.corner.y, ShadowCascades::Resolution,
                       ShadowCascades::Resolution);
            _casterShader.Set("uWorldToClip", _cascades.WorldToClip(cascade));
            for (const Batch& batch : _list.Casters(index++)) DrawMeshes(batch);
        }
        // Left on, it would push the visible surfaces back too.
        glDisable(GL_POLYGON_OFFSET_FILL);
    }

    // The right and up vectors reach from the middle of the view to its edges, one unit ahead: a
    // field of 90 degrees gives a half height of 1. Orthographic rays are parallel, so there both
    // vectors shrink to zero.
    void DrawSky(const View& view, const Material& sky) {
        const float halfHeight =
            view.camera.orthographic ? 0 : std::tan(Radians(view.camera.fieldOfView) / 2);
        _skyShader.Use();
        _skyShader.SetTexture("uPanorama", MainUnit,
                              _cache.Get(sky.mainTexture ? *sky.mainTexture : *Texture::White()));
        _skyShader.Set("uTint", ShaderColor(sky.color));
        _skyShader.Set("uFogged", sky.fogged ? 1.0f : 0.0f);
        _skyShader.Set("uStars", sky.stars);
        const Material::Disc& disc = sky.disc;
        // The radius is an angle in degrees; its cosine can be compared directly with the dot
        // product of two directions.
        _skyShader.Set("uDisc", Vec4(Normalized(disc.direction), std::cos(Radians(disc.radius))));
        _skyShader.Set("uDiscColor", Vec4(Vec3(ShaderColor(disc.color)), Clamp01(disc.edge)));
        _skyShader.Set("uRight", view.axes.right * halfHeight * view.aspect);
        _skyShader.Set("uUp", view.axes.up * halfHeight);
        // The last mesh drawn may have left culling on.
        glDisable(GL_CULL_FACE);
        gl::DrawFullscreen();
        Count(1);
    }

    void DrawSurface(const Batch& batch) {
        if (batch.count == 0) return;
        const gl::Shader& shader = _surfaceShaders.For(batch.key, _lowQuality);
        shader.Use();
        SetMaterial(shader, *batch.key.material);
        SetTextures(shader, batch.key);
        // Uses the same test that gives a shader its `FADES_OUT` define. Clipping goes on only for
        // such shaders, because the result is undefined when a shader does not write an enabled
        // clip distance.
        const bool clips = _cutsFades && SurfaceShaders::FadesOut(*batch.key.material);
        if (clips) glEnable(GL_CLIP_DISTANCE0_EXT);
        if (batch.key.mesh) {
            DrawMeshes(batch);
        } else {
            shader.Set("uQuadColor", ShaderColor(batch.key.material->color));
            DrawQuads(batch);
        }
        if (clips) glDisable(GL_CLIP_DISTANCE0_EXT);
    }

    static void SetMaterial(const gl::Shader& shader, const Material& material) {
        const VertexAlpha meaning = material.vertexAlpha;
        // Each comparison gives 1 or 0, so at most one part is set: gloss gives (0, 1, 0).
        shader.Set("uVertexAlpha", Vec3(meaning == VertexAlpha::Opacity, meaning == VertexAlpha::Gloss,
                                        meaning == VertexAlpha::Glow));
        shader.Set("uFinish", Vec2(material.smoothness, material.rim));
        // An opaque surface's alpha stays 1; a negative factor tells the shader that it carries the detail's
        // strength instead.
        const Vec2 whole = material.detailInAlpha ? Vec2(-1, 2) : Vec2(0, 1);
        shader.Set("uOpacity",
                   material.blend == Blend::Opaque ? whole : Vec2(material.opacity, material.opacityShift));
        shader.Set("uFog", Vec2(material.fogged, material.blend != Blend::Additive));
        // Dividing by the size turns lengths into tiles: at a size of 4, a flow of 2 becomes 0.5
        // and the scale 0.25.
        shader.Set("uPattern", Vec3(material.flow, 1) / material.patternSize);
        // This must stay the same test as the one for `CLEARINGS` in `SurfaceShaders::For`, or a
        // shader could read clearings left by another material.
        if (material.blend != Blend::Opaque && !material.clearings.empty()) SetClearings(shader, material);
    }

    // Packs clearing i into vectors 2i and 2i + 1, and drops those beyond `MaxClearings`. The fade
    // is sent as its reciprocal, at most 1000, so a fade of 0 does not divide by zero.
    static void SetClearings(const gl::Shader& shader, const Material& material) {
        std::array<Vec4, 2 * Material::MaxClearings> lines{};
        const int count = std::min(int(material.clearings.size()), Material::MaxClearings);
        for (int i = 0; i < count; ++i) {
            const Material::Clearing& clearing = material.clearings[i];
            lines[2 * i] = {clearing.from, clearing.to};
            lines[2 * i + 1] = {clearing.radius, 1 / std::max(clearing.fade, 1e-3f), 0, 0};
        }
        shader.Set("uClearings", std::span<const Vec4>(lines.data(), 2 * count));
        shader.Set("uClearingCount", count);
    }

    void SetTextures(const gl::Shader& shader, const BatchKey& key) {
        const Material& material = *key.material;
        const int mipLimit = Quality().textureMipLimit;
        if (key.texture) shader.SetTexture("uMainTexture", MainUnit, _cache.Get(*key.texture, mipLimit));
        if (material.detailTexture)
            shader.SetTexture("uDetailTexture", DetailUnit, _cache.Get(*material.detailTexture, mipLimit));
        if (key.shadowed) shader.SetTexture("uShadowMap", ShadowUnit, _shadowMap.Depth());
        if (material.shading == Shading::Water || material.shading == Shading::Lava) {
            // Painted when the first water or lava is drawn, then kept.
            if (!_flowPattern) _flowPattern = MakeFlowPattern();
            shader.SetTexture("uFlowPattern", PatternUnit, _cache.Get(*_flowPattern));
        }
    }

    // Serves both the shadow pass and the surfaces, with whichever shader is in use.
    void DrawMeshes(const Batch& batch) {
        const GpuMesh& mesh = _cache.Get(*batch.key.mesh);
        glBindVertexArray(mesh.vertexArray.Name());
        glBindBuffer(GL_ARRAY_BUFFER, _instances.Name());
        // The draw call takes no first instance, so the offsets supply it, and must be set anew
        // for each batch. With 80-byte instances, part 1 of a batch starting at 10 is at 10 * 80 +
        // 16 = 816. `Instance` has to stay a whole number of `Vec4`s.
        for (GLuint part = 0; part < sizeof(Instance) / sizeof(Vec4); ++part) {
            gl::SetAttribute(FirstInstanceAttribute + part, 4, GL_FLOAT, sizeof(Instance),
                             batch.first * sizeof(Instance) + part * sizeof(Vec4));
            glVertexAttribDivisor(FirstInstanceAttribute + part, 1);
        }
        (batch.key.material->twoSided ? glDisable : glEnable)(GL_CULL_FACE);
        // A mirrored pose reverses the winding of its triangles; without the swap, culling would
        // remove the side that faces the viewer.
        glFrontFace(batch.key.mirrored ? GL_CCW : GL_CW);

        const GpuMesh::Submesh& submesh = mesh.submeshes[batch.key.submesh];
        const int count = static_cast<int>(batch.count);
        glDrawElementsInstanced(GL_TRIANGLES, submesh.indexCount, mesh.indexType,
                                gl::BufferOffset(submesh.byteOffset), count);
        // 36 indices drawn 10 times count as 120 triangles.
        Count(submesh.indexCount / 3 * count);
    }

    void DrawQuads(const Batch& batch) {
        const int count = static_cast<int>(batch.count);
        glBindVertexArray(_quadArray.Name());
        glDisable(GL_CULL_FACE);
        // A batch of 2 quads from quad 3 draws vertices 18 to 29.
        glDrawArrays(GL_TRIANGLES, static_cast<int>(batch.first) * VerticesPerQuad, count * VerticesPerQuad);
        Count(count * 2);
    }

    // Runs once per draw call, casters included, so a mesh counts again for each cascade it is
    // drawn into. The totals only grow here.
    void Count(int triangles) {
        ++_stats.draws;
        _stats.triangles += triangles;
    }

    // Both are only borrowed and must outlive this object.
    GpuCache& _cache;
    RenderStats& _stats;

    bool _lowQuality = false;
    bool _shadows = true;
    /// A fade's unseen part is cut from its triangles (a frontier's blend is mostly unseen and covers much of
    /// the screen, which costs a software device dearly) rather than discarded pixel by pixel.
    const bool _cutsFades = gl::HasExtension("GL_EXT_clip_cull_distance");
    ViewLights _lights;
    ShadowCascades _cascades;
    DrawList _list;
    std::vector<QuadVertex> _quadVertices;

    SurfaceShaders _surfaceShaders;
    gl::Shader _casterShader{"scene/caster.vert", "scene/caster.frag"};
    gl::Shader _skyShader{"fullscreen.vert", "scene/sky.frag"};
    gl::Buffer _uniforms = gl::Buffer::Create();
    gl::Buffer _instances = gl::Buffer::Create();
    gl::Buffer _quadBuffer = gl::Buffer::Create();
    gl::VertexArray _quadArray = gl::VertexArray::Create();
    gl::Target _shadowMap;
    // Counts views in a row, not frames: two cameras drawing once a frame reach it in 150 frames.
    static constexpr int ViewsBeforeShadowMapGoes = 300;
    int _viewsWithoutShadows = 0;
    Ref<Texture> _flowPattern;
};

ForwardRenderer::ForwardRenderer(GpuCache& cache, RenderStats& stats)
    : _passes(std::make_unique<Passes>(cache, stats)) {}

// Defined here because `unique_ptr` needs the complete `Passes` to delete it, and the header only
// declares it.
ForwardRenderer::~ForwardRenderer() = default;

void ForwardRenderer::Draw(const Camera& camera, const gl::Target& target, float headroom) {
    _passes->Draw(camera, target, headroom);
}

}  // namespace pelmora
