// What the sky and the day's three directional lights give a surface, by its normal alone.

const float Wrap = 0.2;

// What surfaces return of the directional lights. A day's three lights and its sky then add up to little more
// than 1, so that colours show as painted and the tone curve is left no shading to flatten.
const float SunShare = 0.66;
const float SideLightShare = 0.36;

// A matt surface that no shadow falls on gets it at its vertices: it has no highlight that would show the
// difference, and on level ground, where the normals are all the same, there is none.
#if defined(MATTE) && !defined(SHADOWS) && !defined(TWO_SIDED)
#define DAYLIGHT_AT_VERTICES
#endif

float Wrapped(float facing) {
    return max(facing + Wrap, 0.0) / (1.0 + Wrap);
}

vec3 Banded(vec4 sky, vec4 equator, vec4 ground, float height) {
    return mix(equator.rgb, height > 0.0 ? sky.rgb : ground.rgb, abs(height));
}

vec3 Daylight(vec3 normal, float sunVisibility) {
    vec3 sideLight = uLightColor[1].rgb * Wrapped(dot(normal, uToLight[1].xyz)) +
                     uLightColor[2].rgb * Wrapped(dot(normal, uToLight[2].xyz));
    return Banded(uAmbient[0], uAmbient[1], uAmbient[2], normal.y) +
           uLightColor[0].rgb * sunVisibility * (SunShare * Wrapped(dot(normal, uToLight[0].xyz))) +
           sideLight * SideLightShare;
}
