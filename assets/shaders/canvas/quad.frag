// Pictures and glyphs alike: a glyph is white, with its depth as alpha, which the ramp turns into an edge.
uniform sampler2D uPicture;

in vec2 vUv;
flat in vec2 vRamp;
flat in vec4 vColor;
out vec4 oColor;

#ifdef SHAPED
uniform sampler2D uShape;
in vec2 vShapeUv;
#endif

void main() {
    vec4 texel = texture(uPicture, vUv);
    oColor = vec4(texel.rgb, clamp(texel.a * vRamp.x + vRamp.y, 0.0, 1.0)) * vColor;
#ifdef SHAPED
    oColor.a *= texture(uShape, vShapeUv).a;
#endif
}
