// Instanced meshes, or with QUADS vertices that are already in the world.

#include "scene/view.glsl"

layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;

out vec3 vWorld;
out vec4 vColor;
out vec2 vUv;

#if defined(FADES_OUT) && defined(GL_EXT_clip_cull_distance)
uniform vec2 uOpacity;  // the result's alpha = alpha * x + y

// Where the alpha turns to nothing, whatever a texture does to it, the triangle is cut off.
void CutUnseen() {
    gl_ClipDistance[0] = vColor.a * uOpacity.x + uOpacity.y;
}
#else
void CutUnseen() {}
#endif

#ifdef QUADS

uniform vec4 uQuadColor;

vec3 FromSrgb(vec3 color) {
    return mix(pow((color + 0.055) / 1.055, vec3(2.4)), color / 12.92, lessThan(color, vec3(0.04045)));
}

void main() {
    vWorld = aPosition;
    vColor = vec4(FromSrgb(aColor.rgb), aColor.a) * uQuadColor;
    vUv = aUv;
    gl_Position = uWorldToClip * vec4(vWorld, 1.0);
    CutUnseen();
}

#else

#include "scene/instance.glsl"

layout(location = 1) in vec3 aNormal;
layout(location = 7) in vec4 aInstanceColor;
layout(location = 8) in vec4 aInstanceGlow;  // the emission, and in w the bits of its point lights

uniform vec3 uVertexAlpha;  // 1 for what the vertex alpha means: opacity, gloss or glow

out vec3 vNormal;
out vec4 vGlow;  // the emission, and in w the vertex's share of the material's smoothness
flat out int vPointLights;

#ifdef LIT
#include "scene/daylight.glsl"
#endif
#ifdef DAYLIGHT_AT_VERTICES
out vec3 vDaylight;
#endif

void main() {
    vec3 shares = mix(vec3(1.0), vec3(aColor.a), uVertexAlpha);
    vWorld = PointToWorld(aPosition);
    vNormal = NormalToWorld(aNormal);
    vColor = vec4(aColor.rgb, shares.x) * aInstanceColor;
    vGlow = vec4(aInstanceGlow.rgb * mix(vec3(1.0), aColor.rgb * (1.0 - aColor.a), uVertexAlpha.z), shares.y);
#ifdef WATER
    vColor.a = aInstanceColor.a;
    vGlow.w = aColor.a;
#endif
    vUv = aUv;
    vPointLights = int(aInstanceGlow.w);
#ifdef DAYLIGHT_AT_VERTICES
    vDaylight = Daylight(vNormal, 1.0);
#endif
    gl_Position = uWorldToClip * vec4(vWorld, 1.0);
    CutUnseen();
}

#endif
