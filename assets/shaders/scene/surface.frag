// Every surface of the world. SurfaceShaders defines the features that a batch needs, and no others.

#include "scene/view.glsl"

uniform sampler2D uMainTexture;
uniform sampler2D uDetailTexture;
uniform vec2 uFinish;   // smoothness, rim
uniform vec2 uOpacity;  // the result's alpha = alpha * x + y; on an opaque surface, x < 0: alpha is the detail's strength
uniform vec2 uFog;      // whether it is fogged; whether towards the fog's colour, or else to nothing
uniform vec3 uPattern;  // xy: repeats a second of the flow; z: repeats a metre

#ifdef CLEARINGS
const int MaxClearings = 16;
uniform vec4 uClearings[2 * MaxClearings];  // by twos: the line's ends on x and z; its radius and 1 / fade
uniform int uClearingCount;

// 0 on the stretches of ground that the surface leaves uncovered, rising to 1 beyond them.
float Covered(vec2 point) {
    float covered = 1.0;
    for (int i = 0; i < uClearingCount; ++i) {
        vec2 from = uClearings[2 * i].xy, line = uClearings[2 * i].zw - from;
        float t = clamp(dot(point - from, line) / max(dot(line, line), 1e-6), 0.0, 1.0);
        float beyond = length(point - from - line * t) - uClearings[2 * i + 1].x;
        covered *= smoothstep(0.0, 1.0, beyond * uClearings[2 * i + 1].y);
    }
    return covered;
}
#endif

in vec3 vWorld;
in vec4 vColor;
in vec2 vUv;
#ifndef QUADS
in vec4 vGlow;
#endif
out vec4 oColor;

#ifdef LIT
in vec3 vNormal;

#include "scene/lighting.glsl"
#include "scene/liquids.glsl"

vec3 Finish(vec3 albedo, float depth) {
    Surface surface = Surface(vWorld, normalize(vNormal), albedo, vGlow.rgb, uFinish.x * vGlow.w, uFinish.y);
#ifdef TWO_SIDED
    // Lit on the side that is seen, whichever way its triangles wind.
    if (dot(surface.normal, uEye.xyz - vWorld * uEye.w) < 0.0) surface.normal = -surface.normal;
#endif
#if defined(WATER)
    surface.smoothness = uFinish.x;
    MakeWater(surface, vWorld.xz * uPattern.z, uPattern.xy * uSeconds, vGlow.w);
#elif defined(LAVA)
    MakeLava(surface, vWorld.xz * uPattern.z, uPattern.xy * uSeconds);
#endif
    return Shade(surface, depth);
}
#elif defined(QUADS)
vec3 Finish(vec3 albedo, float depth) {
    return albedo;
}
#else
vec3 Finish(vec3 albedo, float depth) {
    return albedo + vGlow.rgb;
}
#endif

void main() {
    vec4 color = vColor;
#ifdef MAIN_TEXTURE
    color *= texture(uMainTexture, vUv);
#endif
    float alpha = clamp(color.a * uOpacity.x + uOpacity.y, 0.0, 1.0);
#ifdef CLEARINGS
    alpha *= Covered(vWorld.xz);
#endif
#ifdef FADES_OUT
    // A steep fade leaves much of its surface unseen, and that is not lit.
    if (alpha <= 0.0) discard;
#endif
#ifdef DETAIL_TEXTURE
    float grain = uOpacity.x < 0.0 ? color.a : 1.0;
    color.rgb *= mix(vec3(1.0), texture(uDetailTexture, vWorld.xz * uPattern.z).rgb * 2.0, grain);
#endif
    float depth = dot(uDepthPlane, vec4(vWorld, 1.0));
    float fog = clamp(depth * uFogRamp.x + uFogRamp.y, 0.0, 1.0) * uFog.x;
    oColor = vec4(mix(Finish(color.rgb, depth), uFogColor.rgb * uFog.y, fog) * uStoredWhite, alpha);
}
