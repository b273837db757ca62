/*
 * Builds paints and regions as closures that keep copies of their arguments and are evaluated
 * later, one vertex at a time. The gradients and patterns reduce a point to a single number and
 * hand it to `Ramp`, which blends between stops that are paints themselves and so can be nested.
 * Regions return a signed number instead, negative inside. Whatever runs round the y axis takes
 * its angle from `Bearing`.
 */
#include "content/kit/paint.h"

#include <limits>

#include "engine/maths/random.h"

namespace pelmora {

Paint::Paint(Color color) : _color(color) {}

Paint::Paint(int rgb) : _color(Color::Hex(static_cast<std::uint32_t>(rgb))) {}

namespace {

/// In radians, from +z towards +x.
float Bearing(Vec3 position) {
    return std::atan2(position.x, position.z);
}

// With three stops, a measure of 0.75 gives place 1.5, halfway between the second and the third.
// At 1 the second index is held at the last stop, so nothing is read past the end.
template <class Measure>
Paint Ramp(std::vector<Paint> stops, Measure measure) {
    return [stops = std::move(stops), measure](const PaintPoint& point) {
        const float place = Clamp01(measure(point)) * (stops.size() - 1);
        const auto first = static_cast<std::size_t>(place);
        const std::size_t second = std::min(first + 1, stops.size() - 1);
        return Lerp(stops.at(first)(point), stops.at(second)(point), place - first);
    };
}

}  // namespace

namespace Paints {

Color Shade(Color color, float amount) {
    // The weaker channels fall furthest, so that the shade is richer than the colour and never muddy.
    const float strongest = std::max({color.r, color.g, color.b, NegligibleLength});
    // The strongest channel gets a factor of 0.76, a channel at zero 0.52: for (1, 0.5, 0) red
    // gets 0.76 and green 0.58. The floor under `strongest` keeps black from dividing by zero.
    const auto fall = [&](float channel) { return Lerp(0.52f, 0.76f, Square(channel / strongest)); };
    return Lerp(color, color * Color{fall(color.r), fall(color.g), 1.12f * fall(color.b)}, amount);
}

Color Sunlit(Color color, float amount) {
    // Blue is drawn towards 0.6 rather than 1, so a full blue drops to 0.976 while red and green
    // can only rise.
    const Color lit{Lerp(color.r, 1, 0.22f), Lerp(color.g, 1, 0.16f), Lerp(color.b, 0.6f, 0.06f), color.a};
    return Lerp(color, lit, amount);
}

Paint Plump(Paint paint, float strength) {
    return [paint = std::move(paint), strength](const PaintPoint& point) {
        // Runs from -1 on a base that faces down to 1 on a top that faces up. A wall at half
        // height gets 0 and keeps its own colour.
        const float light = 0.75f * (2 * point.unit.y - 1) + 0.25f * point.normal.y;
        return light < 0 ? Shade(paint(point), -light * strength) : Sunlit(paint(point), light * strength);
    };
}

Paint Upward(std::vector<Paint> stops) {
    return Ramp(std::move(stops), [](const PaintPoint& point) { return point.unit.y; });
}

Paint Outward(std::vector<Paint> stops) {
    // Measured from the middle of the shape's box: 1 is reached halfway along each side, and the
    // corners beyond it are clamped to the last stop.
    return Ramp(std::move(stops),
                [](const PaintPoint& point) { return Length(XZ(point.unit) * 2.0f - 1.0f); });
}

Paint Lengthwise(std::vector<Paint> stops) {
    return Ramp(std::move(stops), [](const PaintPoint& point) { return point.uv.y; });
}

Paint Gradient(Vec3 from, Paint fromPaint, Vec3 to, Paint toPaint) {
    return Ramp({std::move(fromPaint), std::move(toPaint)}, [=](const PaintPoint& point) {
        // The share of the way along the line, the same across each plane at right angles to it.
        // From y 0 to y 2, a point at y 0.5 gives 1 / 4.
        return InverseLerp(0, SquaredLength(to - from), Dot(point.position - from, to - from));
    });
}

Paint Stripes(Paint base, Paint stripe, int count) {
    return Ramp({std::move(stripe), std::move(base)}, [=](const PaintPoint& point) {
        // Zero, and so `stripe`, at `count` bearings: with 8, at 22.5 degrees and each 45 degrees
        // on.
        return std::abs(std::cos(Bearing(point.position) * count / 2));
    });
}

Paint Mottled(Paint base, Paint patch, float size, int seed) {
    return Ramp({std::move(base), std::move(patch)}, [=](const PaintPoint& point) {
        return SmoothRamp(0.35f, 0.7f, Noise(point.position / size + Vec3(seed * 7.31f + 0.4f)));
    });
}

Paint Topped(Paint base, Paint top, float cover) {
    const float edge = 1 - 2 * cover;
    return Ramp({std::move(base), std::move(top)}, [=](const PaintPoint& point) {
        // A cover of 0.4 puts the edge at 0.2, so the top colour starts on upright walls and is
        // full where normal.y reaches 0.4.
        return SmoothRamp(edge - 0.2f, edge + 0.2f, point.normal.y);
    });
}

Paint Blush(Vec3 center, float radius, Color color) {
    return [=](const PaintPoint& point) {
        const float strength = color.a * SmoothRamp(radius, 0, Distance(point.position, center));
        // The blush takes over the alpha that is there, so its own alpha sets only its strength
        // and never makes the surface more or less opaque.
        return Lerp(point.color, color.WithAlpha(point.color.a), strength);
    };
}

}  // namespace Paints

namespace Regions {

Region Above(float y) {
    return Beyond({0, y, 0}, Axis::Up);
}

Region Below(float y) {
    return Beyond({0, y, 0}, Axis::Down);
}

Region Beyond(Vec3 point, Vec3 direction) {
    // A unit `direction` makes this a distance; any other length scales the value but leaves the
    // edge in place.
    return [=](const Vertex& vertex) { return Dot(point - vertex.position, direction); };
}

Region Ball(Vec3 center, float radius) {
    return Spots({center}, radius);
}

Region Spots(std::vector<Vec3> centers, float radius) {
    return [centers = std::move(centers), radius](const Vertex& vertex) {
        // Squared distances are compared and one root is taken at the end. With no centres the
        // result stays huge, so everything is outside.
        float nearest = std::numeric_limits<float>::max();
        for (const Vec3 center : centers)
            nearest = std::min(nearest, SquaredLength(vertex.position - center));
        return std::sqrt(nearest) - radius;
    };
}

Region Outside(Region region) {
    return [region = std::move(region)](const Vertex& vertex) { return -region(vertex); };
}

Region Dripping(float y, float depth, int drips) {
    return [=](const Vertex& vertex) {
        const float bearing = Bearing(vertex.position);
        const float unevenness = 0.75f + 0.25f * std::sin(2 * bearing + 1);
        // The line hangs between `y` and `y - depth`. A whole number of drips makes it meet itself
        // where the bearing jumps from pi to -pi.
        return y - depth * unevenness * (0.5f + 0.5f * std::cos(bearing * drips)) - vertex.position.y;
    };
}

Region Bands(Vec3 direction, float period) {
    const Vec3 waves = Normalized(direction) * (TwoPi / period);
    // Inside is the second half of each period: for a period of 1 along x, from 0.5 to 1.
    return [=](const Vertex& vertex) { return std::sin(Dot(vertex.position, waves)); };
}

Region Wedges(int count) {
    return [=](const Vertex& vertex) {
        // The factor makes the value grow with the arc's length, so it stays near a true distance
        // at the edges, both close to the axis and far out.
        return std::sin(Bearing(vertex.position) * count) * Length(XZ(vertex.position));
    };
}

Region Spiral(int around, float along) {
    // `around` is whole so that the stripes meet where uv.x wraps from 1 to 0.
    return
        [=](const Vertex& vertex) { return std::sin(TwoPi * (vertex.uv.x * around + vertex.uv.y * along)); };
}

}  // namespace Regions
}  // namespace pelmora
