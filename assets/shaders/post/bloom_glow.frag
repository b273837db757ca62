// Shrinks the scene, and keeps only the light above the threshold.
uniform sampler2D uSource;
uniform vec2 uSpread;
uniform float uThreshold;

in vec2 vUv;
out vec4 oColor;

// One stray glint must not flood the picture.
const float Brightest = 12.0;

vec3 Glow(vec2 offset) {
    vec3 light = clamp(textureLod(uSource, vUv + offset * uSpread, 0.0).rgb, 0.0, Brightest);
    float peak = max(light.r, max(light.g, light.b));
    return light * smoothstep(uThreshold, uThreshold * 1.3 + 1e-3, peak);
}

void main() {
#ifdef FOUR_TAPS
    oColor = vec4(Glow(vec2(-1, -1)) + Glow(vec2(1, -1)) + Glow(vec2(-1, 1)) + Glow(vec2(1, 1)), 4.0) / 4.0;
#else
    oColor = vec4(Glow(vec2(0)), 1.0);
#endif
}
