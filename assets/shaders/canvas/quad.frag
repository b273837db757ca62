// The interface is blended in sRGB, where light and dark text look equally heavy. The result is premultiplied.
uniform sampler2D uPicture;

in vec2 vUv;
flat in vec2 vRamp;
flat in vec4 vColor;
out vec4 oColor;

#ifdef SHAPED
uniform sampler2D uShape;
in vec2 vShapeUv;
#endif

#ifndef ATLAS
uniform float uLinear;  // 1 if sampling gives linear light

vec3 ToSrgb(vec3 light) {
    return mix(light * 12.92, 1.055 * pow(light, vec3(1.0 / 2.4)) - 0.055, step(0.0031308, light));
}
#endif

void main() {
    vec4 texel = texture(uPicture, vUv);
#ifdef ATLAS
    oColor = clamp(texel * vRamp.x + vRamp.y, 0.0, 1.0) * vColor;
#else
    oColor = vec4(mix(texel.rgb, ToSrgb(texel.rgb), uLinear), 1.0) * texel.a * vColor;
#endif
#ifdef SHAPED
    oColor *= texture(uShape, vShapeUv).a;
#endif
}
