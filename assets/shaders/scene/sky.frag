// The panorama behind everything. Fog swallows the horizon, so that far ground melts into it.

#include "scene/view.glsl"

uniform sampler2D uPanorama;
uniform vec4 uTint;
uniform float uFogged;
uniform float uStars;   // 0 for none, 1 for a clear night
uniform vec4 uDisc;       // towards the sun or the moon, and the cosine of its radius: 1 for none
uniform vec4 uDiscColor;  // its colour, and the share of its radius over which its rim fades
uniform vec3 uRight;  // from the middle of the view to its edges, a metre ahead
uniform vec3 uUp;

in vec2 vUv;
out vec4 oColor;

const float Pi = 3.14159265;
const float HazeHeight = 0.1;
const float StarCells = 300.0;    // across a radian: a cell is about a fifth of a degree
const float StarsFrom = 0.12;     // above the horizon, where the haze has thinned

float Hash(vec3 cell, float salt) {
    return fract(sin(dot(cell, vec3(127.1, 311.7, 74.7)) + salt) * 43758.5453);
}

// A point of light in some cells of a grid round the viewer, so that stars keep their size in any picture.
float Star(vec3 ray) {
    vec3 place = ray * StarCells;
    vec3 cell = floor(place);
    if (Hash(cell, 0.0) > uStars * 0.02) return 0.0;
    vec3 centre = cell + 0.25 + 0.5 * vec3(Hash(cell, 1.0), Hash(cell, 2.0), Hash(cell, 3.0));
    float brightness = 0.35 + 0.65 * Hash(cell, 4.0);
    return smoothstep(0.45, 0.08, length(place - centre)) * brightness * smoothstep(StarsFrom, 0.4, ray.y);
}

// How much of the pixel the disc covers, its rim at least a pixel soft whatever the picture's size.
float Disc(vec3 ray) {
    if (uDisc.w >= 1.0) return 0.0;
    float away = acos(clamp(dot(ray, uDisc.xyz), -1.0, 1.0));
    float radius = acos(uDisc.w);
    float rim = max(radius * uDiscColor.a, fwidth(away));
    return 1.0 - smoothstep(radius - rim, radius, away);
}

void main() {
    vec2 side = vUv * 2.0 - 1.0;
    vec3 ray = normalize(uDepthPlane.xyz + uRight * side.x + uUp * side.y);
    vec2 uv = vec2(atan(ray.x, ray.z + 1e-9) / (2.0 * Pi), asin(clamp(ray.y, -1.0, 1.0)) / Pi) + 0.5;
    vec4 panorama = textureLod(uPanorama, uv, 0.0);
    vec3 sky = panorama.rgb * uTint.rgb;
    // The panorama's alpha is the share of the night that its clouds and glow leave clear.
    if (uStars > 0.0) sky = mix(sky, vec3(1.0), Star(ray) * panorama.a);
    sky = mix(sky, uDiscColor.rgb, Disc(ray));
    float haze = uFogged * uFogColor.a * (1.0 - smoothstep(0.0, HazeHeight, ray.y));
    oColor = vec4(mix(sky, uFogColor.rgb, haze) * uStoredWhite, 1.0);
}
