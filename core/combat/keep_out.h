#pragma once

/// Keeps the chef out of the circles that monsters stand in.
namespace pelmora::KeepOut {

/// A place on the ground plane.
struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

/// Where a step from `from` to `to` may end when the circle around `centre` is forbidden. Whoever is already
/// inside may move, but not come closer.
Point Resolve(Point from, Point to, Point centre, double radius);

constexpr double Sq(double value) {
    return value * value;
}

}  // namespace pelmora::KeepOut
