// Soft, toy-like light: it wraps a little round shapes, with one highlight and a rim.

#include "scene/daylight.glsl"

struct Surface {
    vec3 position;
    vec3 normal;
    vec3 albedo;
    vec3 emission;
    float smoothness;
    float rim;
};

#ifdef SHADOWS
uniform sampler2DShadow uShadowMap;

// Texels by which a point is lifted off its surface before it looks for what shades it.
const float NormalBias = 1.6;

float SunVisibility(vec3 position, vec3 normal, float depth) {
    vec4 cascade = uCascades[0];
    float texel = uCascadeTexels.x;
    if (depth > uCascadeEnds.x) { cascade = uCascades[1]; texel = uCascadeTexels.y; }
    if (depth > uCascadeEnds.y) { cascade = uCascades[2]; texel = uCascadeTexels.z; }
    if (depth > uCascadeEnds.z) { cascade = uCascades[3]; texel = uCascadeTexels.w; }

    vec3 at = (uWorldToSun * vec4(position + normal * texel * NormalBias, 1.0)).xyz;
    at.xy = at.xy * cascade.xy + cascade.zw;
#ifdef LOW_QUALITY
    float lit = textureLod(uShadowMap, at, 0.0);
#else
    vec3 a = vec3(uShadow.xy * vec2(1.0, 0.4), 0.0);
    vec3 b = vec3(uShadow.xy * vec2(-0.4, 1.0), 0.0);
    float lit = 0.25 * (textureLod(uShadowMap, at + a, 0.0) + textureLod(uShadowMap, at - a, 0.0) +
                        textureLod(uShadowMap, at + b, 0.0) + textureLod(uShadowMap, at - b, 0.0));
#endif
    return mix(1.0, lit, uShadow.z * clamp((uCascadeEnds.w - depth) * uShadow.w, 0.0, 1.0));
}
#else
float SunVisibility(vec3 position, vec3 normal, float depth) {
    return 1.0;
}
#endif

#ifdef POINT_LIGHTS
flat in int vPointLights;

// Squared metres inside which a point light gets no brighter.
const float BulbSize = 0.5;

// Goes only as far as the object's last light: a loop on the bits ends where they do, while one over every
// light of the view would pay, pixel by pixel, for each light whatever the bit said.
vec3 PointLight(Surface surface) {
    vec3 sum = vec3(0.0);
    for (int bits = vPointLights, index = 0; bits != 0; bits >>= 1, ++index) {
        if ((bits & 1) == 0) continue;
        vec3 toLight = uPointPlace[index].xyz - surface.position;
        float squared = dot(toLight, toLight);
        float reach = squared * uPointPlace[index].w;
        float window = max(1.0 - reach * reach, 0.0);
        float facing = Wrapped(dot(surface.normal, toLight) * inversesqrt(squared + 1e-4));
        sum += uPointColor[index].rgb * (facing * window * window / max(squared, BulbSize));
    }
    return sum;
}
#else
vec3 PointLight(Surface surface) {
    return vec3(0.0);
}
#endif

// A bell round the mirror direction, which tightens and brightens with smoothness.
float Highlight(float alignment, float smoothness) {
    float gloss = smoothness * smoothness;
    float bell = max(1.0 - (1.0 - alignment) * (1.0 + 26.0 * gloss * gloss), 0.0);
    bell *= bell;
    bell *= bell;
    // Only what is really glossy gets the crisp spot at the bell's top.
    float spot = smoothstep(0.62, 0.78, bell) * smoothstep(0.5, 0.75, smoothness);
    return (bell * 0.45 + spot * 0.6) * gloss;
}

#ifdef DAYLIGHT_AT_VERTICES
in vec3 vDaylight;
#endif

vec3 Shade(Surface surface, float depth) {
    vec3 normal = surface.normal;
#ifdef DAYLIGHT_AT_VERTICES
    return surface.albedo * (vDaylight + PointLight(surface)) + surface.emission;
#else
    float sunVisibility = SunVisibility(surface.position, normal, depth);
    vec3 light = Daylight(normal, sunVisibility) + PointLight(surface);
#ifdef MATTE
    // No highlight, no sky and no rim, which would add it a few thousandths at the most.
    return surface.albedo * light + surface.emission;
#else
    float sunFacing = dot(normal, uToLight[0].xyz);
    vec3 sun = uLightColor[0].rgb * sunVisibility;
    vec3 toEye = normalize(uEye.xyz - surface.position * uEye.w);
    float eyeFacing = dot(normal, toEye);
    float edge = 1.0 - clamp(eyeFacing, 0.0, 1.0);
    edge *= edge * edge;
    vec3 mirrored = 2.0 * eyeFacing * normal - toEye;
    vec3 highlight = sun * (Highlight(dot(mirrored, uToLight[0].xyz), surface.smoothness) *
                            clamp(sunFacing * 4.0, 0.0, 1.0));
    vec3 reflection = Banded(uReflection[0], uReflection[1], uReflection[2], mirrored.y) *
                      (surface.smoothness * surface.smoothness * (0.15 + 1.5 * edge));
    vec3 rim = (uAmbient[0].rgb + 0.5 * sun) * (surface.albedo + 0.25) * (edge * surface.rim);
    return surface.albedo * light + highlight + reflection + rim + surface.emission;
#endif
#endif
}
