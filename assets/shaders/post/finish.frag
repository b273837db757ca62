// The only pass at full size: from the scene's linear light to the finished picture.
#include "post/lens.glsl"

uniform sampler2D uSource;
uniform sampler2D uLensBlur;
uniform sampler2D uBloom;
uniform vec2 uTexel;
uniform float uHeadroom;
uniform float uWidestBlurPixels;
uniform vec3 uBloomColor;
uniform vec3 uGain;
uniform float uContrast;
uniform float uSaturation;
uniform float uShoulder;
uniform vec3 uVignetteColor;
uniform float uVignetteStart;

in vec2 vUv;
out vec4 oColor;

const vec3 Luminance = vec3(0.2126, 0.7152, 0.0722);
const float MiddleGrey = 0.18;

float Brightness(vec2 offset) {
    return sqrt(min(dot(textureLod(uSource, vUv + offset * uTexel, 0.0).rgb, Luminance) * uHeadroom, 1.0));
}

// Where four corners tell of an edge, blends a little way along it.
vec4 SmoothedScene() {
    const float FaintestEdge = 0.04;
    float rising = Brightness(vec2(0.5, 0.5)) - Brightness(vec2(-0.5, -0.5));
    float falling = Brightness(vec2(0.5, -0.5)) - Brightness(vec2(-0.5, 0.5));
    vec2 along = vec2(falling - rising, falling + rising);
    float contrast = length(along);
    vec2 offset = along / (contrast + 1e-5) * smoothstep(FaintestEdge, 2.0 * FaintestEdge, contrast) * 0.6 * uTexel;
    return (textureLod(uSource, vUv + offset, 0.0) + textureLod(uSource, vUv - offset, 0.0)) / 2.0;
}

vec3 Defocused(vec3 sharp) {
    vec4 blurred = textureLod(uLensBlur, vUv, 0.0);
    return mix(sharp, blurred.rgb, max(smoothstep(0.5, 2.0, abs(Defocus(vUv)) * uWidestBlurPixels), blurred.a));
}

// Contrast works on luminance alone, so that it shifts no hue.
vec3 Adjusted(vec3 light) {
    float luminance = max(dot(light, Luminance), 1e-5);
    return max(mix(vec3(luminance), light, uSaturation), 0.0) * pow(luminance / MiddleGrey, uContrast - 1.0);
}

// The brightest channel is eased towards 1 and the others keep their ratio to it. Only light far beyond the
// screen's range pales, as the core of a flame does.
vec3 ToneMapped(vec3 light) {
    const float Paling = 0.04;
    float peak = max(max(light.r, light.g), max(light.b, 1e-5));
    float excess = max(peak - (1.0 - uShoulder), 0.0);
    float eased = peak - excess + excess * uShoulder / (excess + uShoulder);
    return mix(vec3(eased), light * (eased / peak), 1.0 / (1.0 + Paling * (peak - eased)));
}

void main() {
#ifdef SMOOTH_EDGES
    vec4 scene = SmoothedScene();
#else
    vec4 scene = textureLod(uSource, vUv, 0.0);
#endif
    vec3 light = scene.rgb;
#ifdef DEPTH_OF_FIELD
    light = Defocused(light);
#endif
#ifdef BLOOM
    light += textureLod(uBloom, vUv, 0.0).rgb * uBloomColor;
#endif
    light = Adjusted(light * uHeadroom * uGain);
#ifdef TONE_CURVE
    light = ToneMapped(light);
#endif
    float towardsCorner = length(vUv - 0.5) * sqrt(2.0);
    light *= mix(vec3(1.0), uVignetteColor, smoothstep(uVignetteStart, 1.0, towardsCorner));
    oColor = vec4(light, scene.a);
}
