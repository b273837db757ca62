// Blurs one copy of the glow into the next smaller or larger one.
uniform sampler2D uSource;
uniform vec2 uSpread;
uniform float uOpacity;

in vec2 vUv;
out vec4 oColor;

vec3 Tap(float x, float y) {
    return textureLod(uSource, vUv + vec2(x, y) * uSpread, 0.0).rgb;
}

void main() {
    vec3 light = (Tap(-1.0, -1.0) + Tap(1.0, -1.0) + Tap(-1.0, 1.0) + Tap(1.0, 1.0)) / 4.0;
#ifdef HIGH_QUALITY
    light = mix(light, (Tap(-2.0, 0.0) + Tap(2.0, 0.0) + Tap(0.0, -2.0) + Tap(0.0, 2.0)) / 4.0, 1.0 / 3.0);
#endif
    oColor = vec4(light, uOpacity);
}
