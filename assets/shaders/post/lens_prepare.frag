// Shrinks the scene, with each pixel's defocus in its alpha.
#include "post/lens.glsl"

uniform sampler2D uSource;

in vec2 vUv;
out vec4 oColor;

void main() {
    oColor = vec4(textureLod(uSource, vUv, 0.0).rgb, Defocus(vUv) * 0.5 + 0.5);
}
