uniform sampler2D uDepth;
uniform vec2 uDefocus;

// The radius of a point's blur as a share of the widest, negative in front of the focus. For a thin lens it
// is linear in the inverse of the distance, and so in the depth buffer's value.
float Defocus(vec2 uv) {
    return clamp(uDefocus.x * textureLod(uDepth, uv, 0.0).r + uDefocus.y, -1.0, 1.0);
}
