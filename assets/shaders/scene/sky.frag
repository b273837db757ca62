// The panorama behind everything. Fog swallows the horizon, so that far ground melts into it.

#include "scene/view.glsl"

uniform sampler2D uPanorama;
uniform vec4 uTint;
uniform float uFogged;
uniform vec3 uRight;  // from the middle of the view to its edges, a metre ahead
uniform vec3 uUp;

in vec2 vUv;
out vec4 oColor;

const float Pi = 3.14159265;
const float HazeHeight = 0.1;

void main() {
    vec2 side = vUv * 2.0 - 1.0;
    vec3 ray = normalize(uDepthPlane.xyz + uRight * side.x + uUp * side.y);
    vec2 uv = vec2(atan(ray.x, ray.z + 1e-9) / (2.0 * Pi), asin(clamp(ray.y, -1.0, 1.0)) / Pi) + 0.5;
    vec3 sky = textureLod(uPanorama, uv, 0.0).rgb * uTint.rgb;
    float haze = uFogged * uFogColor.a * (1.0 - smoothstep(0.0, HazeHeight, ray.y));
    oColor = vec4(mix(sky, uFogColor.rgb, haze) * uStoredWhite, 1.0);
}
