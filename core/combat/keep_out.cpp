/*
 * Corrects the end of a step by pushing it straight out from the circle's centre when it lands too
 * near.
 */
#include "core/combat/keep_out.h"

#include <algorithm>
#include <cmath>

namespace pelmora::KeepOut {

namespace {

/// Nearer to the centre than this, a point gives no direction.
constexpr double TinyDistance = 1e-9;

double Distance(Point a, Point b) {
    return std::sqrt(Sq(a.x - b.x) + Sq(a.y - b.y));
}

}  // namespace

Point Resolve(Point from, Point to, Point centre, double radius) {
    // With a radius of 2 and a start at 1.5 from the centre, the limit is 1.5, so whoever is
    // inside isn't thrown out to the edge.
    const double allowed = std::min(radius, Distance(centre, from));
    const double reached = Distance(centre, to);
    if (reached >= allowed) return to;

    // An end on the centre has no direction, so the push goes back towards the start. If that is
    // on the centre too, the x axis serves.
    const Point towards = reached < TinyDistance ? from : to;
    const double length = Distance(centre, towards);
    if (length < TinyDistance) return {centre.x + allowed, centre.y};
    return {centre.x + allowed * (towards.x - centre.x) / length,
            centre.y + allowed * (towards.y - centre.y) / length};
}

}  // namespace pelmora::KeepOut
