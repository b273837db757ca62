/*
 * Builds icon shapes as functions that give a signed distance, so that shapes combine by plain
 * minima and maxima. Each function captures its parameters by value and can outlive the call that
 * made it. `Poly` underlies `Triangle`, and both serve `StarShape`, which joins its parts with
 * `Union`; `Ring` is one circle cut from another with `Minus`.
 */
#include "game/ui/toolkit/icon_shapes.h"

#include <limits>

namespace pelmora::UiIcons {

namespace {

constexpr float Far = std::numeric_limits<float>::max();

Vec2 Heading(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

// A quarter turn clockwise: (1, 0) becomes (0, -1). Along an anticlockwise outline this side is
// the outside.
Vec2 RightOf(Vec2 direction) {
    return {direction.y, -direction.x};
}

}  // namespace

Shape Circle(Vec2 center, float radius) {
    return [=](Vec2 point) { return Distance(point, center) - radius; };
}

Shape Ring(Vec2 center, float outer, float inner) {
    return Minus(Circle(center, outer), Circle(center, inner));
}

// The point is measured along the box's own axes, then by how far it lies beyond each side. For a
// half size of (4, 2), a point at (7, 6) from the centre is (3, 4) beyond, so 5 away. The centre
// is (-4, -2) beyond, so the nearest side gives -2.
Shape Box(Vec2 center, Vec2 halfSize, float degrees) {
    return [=, along = Heading(degrees)](Vec2 point) {
        const Vec2 local(Dot(point - center, along), Dot(point - center, RightOf(along)));
        const Vec2 beyond = glm::abs(local) - halfSize;
        return std::min(std::max(beyond.x, beyond.y), 0.0f) + Length(glm::max(beyond, 0.0f));
    };
}

Shape Capsule(Vec2 from, Vec2 to, float radius) {
    return [=](Vec2 point) {
        const float along = Dot(point - from, to - from) / SquaredLength(to - from);
        return Distance(point, Lerp(from, to, along)) - radius;
    };
}

// The distance is the greatest of those to the lines through the sides. Past a square's corner by
// (3, 4) it is thus 4, where `Box` gives 5.
Shape Poly(const std::vector<Vec2>& corners) {
    struct Edge {
        Vec2 start;
        Vec2 outward;
    };
    std::vector<Edge> edges;
    for (std::size_t i = 0; i < corners.size(); ++i)
        edges.push_back({corners[i], RightOf(Normalized(corners[(i + 1) % corners.size()] - corners[i]))});

    return [edges = std::move(edges)](Vec2 point) {
        float distance = -Far;
        for (const Edge& edge : edges) distance = std::max(distance, Dot(point - edge.start, edge.outward));
        return distance;
    };
}

Shape Triangle(Vec2 a, Vec2 b, Vec2 c) {
    // Negative when `c` lies left of the way from `a` to `b`. If not, swapping `b` and `c` gives
    // the order that `Poly` needs.
    const bool anticlockwise = Dot(c - a, RightOf(b - a)) < 0;
    return anticlockwise ? Poly({a, b, c}) : Poly({a, c, b});
}

// Corners go anticlockwise by 36 degrees from the top, even ones on the outer radius and odd ones
// on the inner. Where a tip meets the pentagon both distances are 0, which would read as an edge
// inside the star.
Shape StarShape(Vec2 center, float outer, float inner) {
    const auto corner = [&](int k) {
        return center + Heading(90 + 36.0f * k) * (k % 2 == 0 ? outer : inner);
    };

    // The disc hides the seams between the tips and the pentagon.
    std::vector<Shape> parts = {Circle(center, inner + 3),
                                Poly({corner(1), corner(3), corner(5), corner(7), corner(9)})};
    // The first tip asks for corner -1, at 54 degrees on the inner radius, which is the same point
    // as corner 9.
    for (int tip = 0; tip < 10; tip += 2)
        parts.push_back(Triangle(corner(tip - 1), corner(tip), corner(tip + 1)));
    return Union(std::move(parts));
}

// With no shapes the distance stays at `Far`, so every point is outside.
Shape Union(std::vector<Shape> shapes) {
    return [shapes = std::move(shapes)](Vec2 point) {
        float distance = Far;
        for (const Shape& shape : shapes) distance = std::min(distance, shape(point));
        return distance;
    };
}

// Negating the cut swaps its inside and outside, so a point must be inside `whole` and outside
// `cut` to count as inside.
Shape Minus(Shape whole, Shape cut) {
    return [whole = std::move(whole), cut = std::move(cut)](Vec2 point) {
        return std::max(whole(point), -cut(point));
    };
}

}  // namespace pelmora::UiIcons
