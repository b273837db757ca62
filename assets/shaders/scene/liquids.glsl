// Water and lava, both from two drifting layers of one pattern (see MakeFlowPattern).

uniform sampler2D uFlowPattern;

vec4 UpperLayer(vec2 place, vec2 drift) {
    return texture(uFlowPattern, place - drift + uSeconds * vec2(0.006, 0.004));
}

// Turned and at another scale, so that the two never line up.
vec4 LowerLayer(vec2 place, vec2 drift) {
    return texture(uFlowPattern, mat2(0.5, 0.37, -0.37, 0.5) * (place - drift * 0.6) - uSeconds * vec2(0.011, 0.007));
}

// `open` is 1 on open water, and falls towards the banks, where foam gathers.
void MakeWater(inout Surface surface, vec2 place, vec2 drift, float open) {
#ifdef LOW_QUALITY
    vec4 lower = vec4(0.5);
#else
    vec4 lower = LowerLayer(place, drift);
#endif
    vec4 upper = UpperLayer(place + (lower.xy - 0.5) * 0.07, drift);
    vec3 ripples = upper.xyz + lower.xyz - 1.0;
    surface.normal = normalize(surface.normal - vec3(ripples.x, 0.0, ripples.y) * 0.4);

    float net = (1.0 - smoothstep(0.02, 0.2, upper.a)) * smoothstep(0.3, 0.75, lower.z);
    float foam = smoothstep(0.4, 0.55, (1.0 - open) * (1.0 + ripples.z));
    surface.albedo *= 1.0 + ripples.z * 0.35;
    surface.albedo = mix(surface.albedo, vec3(0.85, 0.95, 1.0), max(net * 0.22, foam * 0.9));
}

void MakeLava(inout Surface surface, vec2 place, vec2 drift) {
    vec4 lower = LowerLayer(place, drift);
    vec4 upper = UpperLayer(place + (lower.xy - 0.5) * 0.03, drift);
    float melt = 1.0 - smoothstep(0.0, 0.15 + lower.z * lower.z * 1.6, upper.a);
    surface.albedo *= 1.0 - melt;
    // The hottest seams run yellow.
    surface.emission = surface.emission * (0.03 + melt * melt) +
                       vec3(0.0, 0.2, 0.02) * surface.emission.r * smoothstep(0.8, 1.0, melt);
}
