/*
 * Resolves the running volumes into one set of effects, draws the small bloom and lens-blur copies
 * if those effects are on, and then composes the picture in one pass into the destination. A pass
 * puts its program to use, sets its uniforms and then draws. Programs and copies are stamped with
 * the current frame number, which the once-a-frame clean-up checks to drop idle ones.
 */
#include "engine/render/post/post_chain.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/post/post_volume.h"

namespace pelmora {

namespace {

constexpr int MostBloomLevels = 8;

/// Just above the brightness at which bloom, at its usual threshold, is full.
constexpr float ByteHeadroom = 4;

/// The picture's height on the film behind the lens, in metres.
constexpr float FilmHeight = 0.024f;

/// The radius of the widest blur, as a share of the picture's height.
constexpr float WidestBlur = 0.01f;

enum TextureUnit { SourceUnit, DepthUnit, LensBlurUnit, BloomUnit };

Vec3 LinearRgb(Color color) {
    const Color linear = color.Linear();
    return {linear.r, linear.g, linear.b};
}

// At least 1 each way, so that a small picture's last copies never get a size of zero.
Int2 Divided(Int2 size, int divisor) {
    return glm::max(size / divisor, Int2(1));
}

Vec2 TexelOf(const gl::Target& target) {
    return 1.0f / Vec2(target.Size());
}

bool IsHighRange(const gl::Target& target) {
    return target.Format().color != GL_SRGB8_ALPHA8;
}

/// The slope and offset that turn a depth-buffer value into a blur radius, in units of `WidestBlur`.
Vec2 DefocusLine(const DepthOfField& lens, const Camera& camera) {
    constexpr float LeastAperture = 0.1f;
    const float focalLength = lens.focalLength.value / 1000;
    // Keeps `focus - focalLength` at or above the focal length, so the division below can't reach
    // zero or change sign.
    const float focus = std::max(lens.focusDistance.value, 2 * focalLength);
    // The thin-lens circle of confusion for a point at infinity, in metres on the film: 50 mm at
    // f/5.6 focused at 10 m gives 0.0025 / (5.6 * 9.95), about 0.000045.
    const float circleAtInfinity =
        Square(focalLength) / (std::max(lens.aperture.value, LeastAperture) * (focus - focalLength));
    // From diameter to radius, then to a share of the film's height, then to a share of
    // `WidestBlur`: about 0.093 for that lens.
    const float radiusAtInfinity = circleAtInfinity / 2 / FilmHeight / WidestBlur;
    // The radius at distance z is `radiusAtInfinity * (1 - focus / z)`, and a perspective depth
    // value is linear in 1 / z, so a slope and an offset are enough. It is 0 at the focus and
    // negative nearer than that.
    return radiusAtInfinity *
           Vec2(focus / camera.nearPlane - focus / camera.farPlane, 1 - focus / camera.nearPlane);
}

void SetLens(const gl::Shader& shader, Vec2 defocus, const gl::Target& scene) {
    shader.SetTexture("uDepth", DepthUnit, scene.Depth());
    shader.Set("uDefocus", defocus);
}

void SetGrading(const gl::Shader& shader, const ColorAdjustment& colors, const ToneCurve& curve,
                const Vignette& vignette) {
    constexpr float LeastReach = 0.01f;
    shader.Set("uGain", LinearRgb(colors.filter.value) * std::exp2(colors.exposure.value));
    shader.Set("uContrast", colors.contrast.value);
    shader.Set("uSaturation", colors.saturation.value);
    shader.Set("uShoulder", Clamp01(curve.shoulder.value));
    shader.Set("uVignetteColor", Lerp(Vec3(1), LinearRgb(vignette.color.value), vignette.intensity.value));
    shader.Set("uVignetteStart", 1 - std::max(vignette.reach.value, LeastReach));
}

}  // namespace

float PostChain::Headroom(const gl::Target& scene) {
    return IsHighRange(scene) ? 1 : ByteHeadroom;
}

void PostChain::Draw(const Camera& camera, const gl::Target& scene, const gl::Target& destination,
                     bool smoothEdges) {
    // Bound by position, so the names must follow the order of `PerEffect`.
    const auto [bloom, lens, curve, colors, vignette] = PostVolume::Resolve();
    const bool blooms = bloom.intensity.value > 0;
    // `DefocusLine` holds for perspective depth only, so an orthographic camera gets no blur.
    const bool defocuses = lens.focalLength.value > 0 && !camera.orthographic;
    if (blooms) DrawBloom(bloom, scene);
    if (defocuses) DrawLensBlur(DefocusLine(lens, camera), scene);

    Defines defines;
    if (smoothEdges) defines.emplace_back("SMOOTH_EDGES");
    if (blooms) defines.emplace_back("BLOOM");
    if (defocuses) defines.emplace_back("DEPTH_OF_FIELD");
    if (curve.shoulder.value > 0) defines.emplace_back("TONE_CURVE");

    // Put to use only now, since the bloom and blur passes above switch to programs of their own.
    const gl::Shader& finish = Use("post/finish.frag", defines);
    finish.Set("uTexel", TexelOf(scene));
    finish.Set("uHeadroom", Headroom(scene));
    SetGrading(finish, colors, curve, vignette);
    if (blooms) {
        finish.SetTexture("uBloom", BloomUnit, _bloomLevels.front().Color());
        finish.Set("uBloomColor", LinearRgb(bloom.tint.value) * bloom.intensity.value);
    }
    if (defocuses) {
        SetLens(finish, DefocusLine(lens, camera), scene);
        finish.SetTexture("uLensBlur", LensBlurUnit, _lensBlur.Color());
        finish.Set("uWidestBlurPixels", WidestBlur / TexelOf(scene).y);
    }
    Pass(finish, scene, destination);
}

void PostChain::DrawBloom(const Bloom& bloom, const gl::Target& scene) {
    const int divisor = static_cast<int>(bloom.downscale.value);
    _bloomFrame = _frame;
    // At least one copy, as `front()` is read below and in `Draw`.
    _bloomLevels.resize(std::clamp(bloom.maxIterations.value, 1, MostBloomLevels));
    for (std::size_t level = 0; level < _bloomLevels.size(); ++level)
        _bloomLevels[level].Ensure({Divided(scene.Size(), divisor << level), scene.Format().color});

    // A filtered tap covers two pixels by two, so a quarter-size copy takes four.
    const bool isQuarter = bloom.downscale.value == BloomDownscale::Quarter;
    const gl::Shader& glow = Use("post/bloom_glow.frag", isQuarter ? Defines{"FOUR_TAPS"} : Defines());
    glow.Set("uSpread", TexelOf(scene));
    // Scene values are already divided by the headroom, so the threshold is too: 2.5 becomes 0.625
    // in a byte target.
    glow.Set("uThreshold", bloom.threshold.value / Headroom(scene));
    Pass(glow, scene, _bloomLevels.front());

    const gl::Shader& blur =
        Use("post/bloom_blur.frag", bloom.highQualityFiltering.value ? Defines{"HIGH_QUALITY"} : Defines());
    blur.Set("uOpacity", Clamp01(bloom.scatter.value));
    for (std::size_t level = 1; level < _bloomLevels.size(); ++level) {
        blur.Set("uSpread", TexelOf(_bloomLevels[level - 1]));
        Pass(blur, _bloomLevels[level - 1], _bloomLevels[level]);
    }
    // On the way back up each smaller copy is mixed over the next larger one, so the largest
    // gathers them all.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (std::size_t level = _bloomLevels.size() - 1; level > 0; --level) {
        blur.Set("uSpread", TexelOf(_bloomLevels[level]) / 2.0f);
        Pass(blur, _bloomLevels[level], _bloomLevels[level - 1]);
    }
    // Later passes must overwrite their destination, not mix with it.
    glDisable(GL_BLEND);
}

void PostChain::DrawLensBlur(Vec2 defocus, const gl::Target& scene) {
    const gl::TargetFormat format{Divided(scene.Size(), 2),
                                  GLenum(IsHighRange(scene) ? GL_RGBA16F : GL_SRGB8_ALPHA8)};
    _lensSource.Ensure(format);
    _lensBlur.Ensure(format);
    _lensBlurFrame = _frame;

    const gl::Shader& prepare = Use("post/lens_prepare.frag");
    SetLens(prepare, defocus, scene);
    Pass(prepare, scene, _lensSource);

    const gl::Shader& blur = Use("post/lens_blur.frag");
    // Scaled per axis so the blur is round in pixels: at 1920 by 1080 it is 10.8 pixels, or
    // 0.005625 across and 0.01 down.
    blur.Set("uWidestBlur", TexelOf(scene) * (WidestBlur / TexelOf(scene).y));
    Pass(blur, _lensSource, _lensBlur);
}

const gl::Shader& PostChain::Use(std::string_view file, const Defines& defines) {
    // The key holds only a view of `file`, so its text must outlive the entry, as a literal does.
    // The defines compare in order, so the same set in another order would compile a second
    // program.
    KeptShader& kept = _shaders.try_emplace({file, defines}, file, defines).first->second;
    kept.lastFrame = _frame;
    kept.shader.Use();
    return kept.shader;
}

void PostChain::LetIdleGo() {
    // A program last used in frame 10 goes in the call at frame 311, the first where the
    // difference passes 300.
    const auto idle = [this](std::uint64_t lastFrame) { return _frame - lastFrame > IdleFrames; };
    std::erase_if(_shaders, [&](const auto& entry) { return idle(entry.second.lastFrame); });
    if (idle(_bloomFrame)) _bloomLevels.clear();
    if (_lensBlurFrame && idle(_lensBlurFrame)) {
        _lensSource = {};
        _lensBlur = {};
        _lensBlurFrame = 0;
    }
    ++_frame;
}

void PostChain::Pass(const gl::Shader& shader, const gl::Target& source, const gl::Target& destination) {
    destination.Bind();
    shader.SetTexture("uSource", SourceUnit, source.Color());
    gl::DrawFullscreen();
    ++_stats.draws;
    ++_stats.triangles;
}

}  // namespace pelmora
