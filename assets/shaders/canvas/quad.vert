// A quad of the interface, given in pixels of the target.
uniform vec2 uTargetSize;
uniform vec2 uUvScale;  // the atlas's texture holds only its lowest rows

layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aRamp;
layout(location = 3) in vec4 aColor;

out vec2 vUv;
flat out vec2 vRamp;
flat out vec4 vColor;

#ifdef SHAPED
uniform vec4 uPixelToShape;  // a scale, then an offset
out vec2 vShapeUv;
#endif

vec3 ToLinear(vec3 srgb) {
    return mix(srgb / 12.92, pow((srgb + 0.055) / 1.055, vec3(2.4)), step(0.04045, srgb));
}

void main() {
    gl_Position = vec4(aPosition / uTargetSize * 2.0 - 1.0, 0.0, 1.0);
    vUv = aUv * uUvScale;
    vRamp = aRamp;
    vColor = vec4(ToLinear(aColor.rgb), aColor.a);
#ifdef SHAPED
    vShapeUv = aPosition * uPixelToShape.xy + uPixelToShape.zw;
#endif
}
