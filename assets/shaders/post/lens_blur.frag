// Gathers the neighbours whose blur reaches this pixel. Alpha is how much of a blurred foreground covers it.
uniform sampler2D uSource;
uniform vec2 uWidestBlur;

in vec2 vUv;
out vec4 oColor;

const int Taps = 32;
const float GoldenAngle = 2.39996323;
const float EdgeSoftness = 0.12;

void main() {
    vec4 centre = textureLod(uSource, vUv, 0.0);
    float own = centre.a * 2.0 - 1.0;
    vec4 sum = vec4(centre.rgb, 1.0);
    float foreground = 0.0;
    for (int i = 0; i < Taps; ++i) {
        float radius = (float(i) + 1.0) / float(Taps);
        float angle = float(i) * GoldenAngle;
        vec4 tap = textureLod(uSource, vUv + vec2(cos(angle), sin(angle)) * radius * uWidestBlur, 0.0);
        float defocus = tap.a * 2.0 - 1.0;
        // What lies behind never spills over something sharper.
        float reach = defocus > own ? min(abs(defocus), abs(own)) : abs(defocus);
        float reaches = smoothstep(radius - EdgeSoftness, radius, reach - EdgeSoftness / 2.0);
        // The taps crowd towards the centre, so each counts for the ring that it stands in.
        float weight = reaches * (float(i) + 1.0);
        sum += vec4(tap.rgb, 1.0) * weight;
        foreground += defocus < 0.0 ? reaches : 0.0;
    }
    oColor = vec4(sum.rgb / sum.a, min(foreground * 4.0 / float(Taps), 1.0));
}
