// Stretches a picture over the viewport. ENCODE_SRGB is for the window, which takes bytes as they come.

uniform sampler2D uSource;

in vec2 vUv;
out vec4 oColor;

void main() {
    oColor = textureLod(uSource, vUv, 0.0);
#ifdef ENCODE_SRGB
    vec3 curve = 1.055 * pow(oColor.rgb, vec3(1.0 / 2.4)) - 0.055;
    oColor = vec4(mix(curve, oColor.rgb * 12.92, lessThan(oColor.rgb, vec3(0.0031308))), 1.0);
#endif
}
