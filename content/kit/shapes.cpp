/*
 * Builds the basic shapes, mostly from grids of vertices. Stitch joins a grid into triangles;
 * Sheet fills one from a function, and Sleeve wraps one round, for profiles that Revolve turns
 * about y and for the rings along a Tube. Flat faces with free outlines come from Triangulate.
 * Which side is the front follows from order alone: seen from there, columns run to the right and
 * rows up, so reversing a profile turns its surface inside out.
 */
#include "content/kit/shapes.h"

#include <numeric>

#include "engine/maths/random.h"

namespace pelmora::Shapes {
namespace {

/// Joins rows of `columns` + 1 vertices. Triangles that a pole has squeezed to nothing are left out.
Shape Stitch(std::vector<Vertex> vertices, int columns) {
    std::vector<std::uint32_t> indices;
    const auto add = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vec3 p = vertices[a].position, q = vertices[b].position, r = vertices[c].position;
        // The test is exact, so the vertices at a pole must agree to the last bit. That is why
        // Meridian sets a negligible x to 0 and CloseEnd ends on a radius of 0.
        if (p != q && q != r && r != p) indices.insert(indices.end(), {a, b, c});
    };
    const std::uint32_t stride = columns + 1;
    for (std::uint32_t i = 0; i + stride < vertices.size(); ++i) {
        if (i % stride == stride - 1) continue;
        add(i, i + 1, i + stride + 1);
        add(i, i + stride + 1, i + stride);
    }
    return {std::move(vertices), std::move(indices)};
}

/// A surface from a function of column and row. Columns wrap round: the last is the first again, exactly.
template <class Point>
Shape Sleeve(int sides, std::size_t rings, const Point& point) {
    std::vector<Vertex> vertices;
    vertices.reserve(rings * (sides + 1));
    for (std::size_t ring = 0; ring < rings; ++ring) {
        for (int side = 0; side <= sides; ++side) {
            // The last column takes angle 0 rather than a full turn, whose sine would be slightly
            // off 0, so the seam closes. Only its texture coordinate differs from the first
            // column's. There must be at least two rings, as that coordinate divides by `rings` -
            // 1.
            const float angle = TwoPi * (side % sides) / sides;
            vertices.push_back({.position = point(Vec2(std::sin(angle), std::cos(angle)), ring),
                                .uv = {float(side) / sides, float(ring) / (rings - 1)}});
        }
    }
    return Stitch(std::move(vertices), sides);
}

Shape Revolve(const Outline& profile, int sides) {
    // A negative radius would carry the ring through the axis to the other side, so it stops at 0.
    // A profile that runs upwards faces outwards.
    return Sleeve(sides, profile.size(), [&](Vec2 around, std::size_t ring) {
        return AtHeight(around * std::max(profile[ring].x, 0.0f), profile[ring].y);
    });
}

/// A unit circle's right half, from an elevation up to the pole.
Outline Meridian(float fromDegrees, int segments) {
    Outline profile;
    for (const Vec3 point : Curves::Arc(1, fromDegrees, 90, segments)) {
        profile.emplace_back(point.x < NegligibleLength ? 0 : point.x, point.y);
    }
    return profile;
}

struct TubeRing {
    Vec3 center;
    Quat frame;  ///< Takes +y along the tube.
    float radius;
};

std::vector<TubeRing> RingsAlong(const Polyline& line, const Varying& radius) {
    std::vector<TubeRing> rings;
    Quat frame;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Vec3 heading = line[std::min(i + 1, line.size() - 1)] - line[i ? i - 1 : 0];
        // Adds only the turn from the last heading to this one, so the rings do not spin about the
        // tube as it bends.
        frame = FromToRotation(frame * Axis::Up, heading) * frame;
        rings.push_back({line[i], frame, std::max(0.0f, radius.At(float(i) / (line.size() - 1)))});
    }
    return rings;
}

/// Closes the end that `rings` has last. `outwards` is 1 when the tube runs towards it, and otherwise -1.
void CloseEnd(std::vector<TubeRing>& rings, TubeEnds ends, float outwards) {
    const TubeRing last = rings.back();
    if (ends == TubeEnds::Open || last.radius < NegligibleLength) return;
    const Vec3 bulge =
        last.frame * Axis::Up * (outwards * last.radius * (ends == TubeEnds::Round ? 1 : 0.1f));
    // For a round end this ring lies almost on a hemisphere, as 0.7 squared plus 0.72 squared is
    // about 1.01. Other closed ends get the same two rings with a tenth of the bulge.
    rings.push_back({last.center + bulge * 0.7f, last.frame, last.radius * 0.72f});
    rings.push_back({last.center + bulge, last.frame, 0});
}

float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

Outline Anticlockwise(Outline outline) {
    float area = 0;
    // Sums twice the signed area as a fan from the first corner. Parts of the fan outside a
    // concave outline cancel out.
    for (std::size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    if (area < 0) std::reverse(outline.begin(), outline.end());
    return outline;
}

/// Clips ears off an anticlockwise polygon, the narrowest first, which avoids fans of slivers.
std::vector<std::uint32_t> Triangulate(const Outline& outline) {
    std::vector<std::uint32_t> left(outline.size()), indices;
    std::iota(left.begin(), left.end(), 0);
    const auto at = [&](std::size_t i) { return left[i % left.size()]; };
    const auto isEar = [&](Vec2 a, Vec2 b, Vec2 c) {
        return Turn(a, b, c) > 0 && std::none_of(left.begin(), left.end(), [&](std::uint32_t other) {
                   const Vec2 p = outline[other];
                   return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 &&
                          Turn(c, a, p) >= 0;
               });
    };
    while (left.size() >= 3) {
        // Stays 0 if no ear is found, as when the corners left lie on one line. A corner still
        // goes in every round, so the loop ends, with two triangles fewer than there were corners.
        std::size_t ear = 0;
        float narrowest = INFINITY;
        for (std::size_t i = 0; i < left.size(); ++i) {
            const Vec2 a = outline[at(i)], c = outline[at(i + 2)];
            if (Distance(a, c) >= narrowest || !isEar(a, outline[at(i + 1)], c)) continue;
            ear = i;
            narrowest = Distance(a, c);
        }
        indices.insert(indices.end(), {at(ear), at(ear + 1), at(ear + 2)});
        left.erase(left.begin() + (ear + 1) % left.size());
    }
    return indices;
}

/// At each corner of an anticlockwise polygon, the step that moves both its sides out by 1.
Outline Mitres(const Outline& outline) {
    constexpr float LongestMitre = 2;
    const std::size_t count = outline.size();
    Outline mitres;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 in = Normalized(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 along = Normalized(in + Normalized(outline[(i + 1) % count] - outline[i]));
        // A quarter turn clockwise from `along` points outwards, and dividing by the cosine of
        // half the turn gives the length. On a unit square the corner at (1, 0) has `along` (0.71,
        // 0.71) and gives (1, -1). Corners sharper than 60 degrees are held to a length of 2.
        mitres.push_back(Vec2(along.y, -along.x) / std::max(Dot(along, in), 1 / LongestMitre));
    }
    return mitres;
}

}  // namespace

Shape Sheet(int columns, int rows, const std::function<Vec3(Vec2)>& point) {
    std::vector<Vertex> vertices;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 uv{float(column) / columns, float(row) / rows};
            vertices.push_back({.position = point(uv), .uv = uv});
        }
    }
    return Stitch(std::move(vertices), columns);
}

Shape Lathe(const Outline& profile, LatheDetail detail) {
    Shape shape;
    for (auto from = profile.begin(); from != profile.end();) {
        // A point given twice in a row ends one run and starts the next, so A B B C makes A B and
        // B C. Each run is smoothed and gets its normals apart, which keeps the edge sharp. A
        // third copy makes a run of one point, which is skipped.
        const auto corner = std::adjacent_find(from, profile.end());
        const auto to = corner == profile.end() ? corner : corner + 1;
        if (to - from > 1) shape += Revolve(Curves::Smooth(Outline(from, to), detail.steps), detail.sides);
        from = to;
    }
    return shape;
}

Shape Sphere(float radius, int sides) {
    return Ellipsoid(Vec3(radius), sides);
}

Shape Ellipsoid(Vec3 radii, int sides) {
    return Revolve(Meridian(-90, std::max(3, (sides + 1) / 2)), sides).Scaled(radii);
}

Shape Dome(Vec3 radii, int sides) {
    return Revolve(Meridian(0, std::max(2, sides / 4)), sides).Scaled(radii);
}

Shape Superellipsoid(Vec3 radii, float squareness, int sides) {
    const float exponent = Lerp(1, 0.15f, squareness);
    // An exponent below 1 pushes values towards 1: 0.71 to the power 0.15 is 0.95. It would lift
    // rounding errors too, 0.00000004 to about 0.08, so negligible values become 0 first.
    const auto square = [=](float value) {
        return std::abs(value) < NegligibleLength ? 0
                                                  : std::copysign(std::pow(std::abs(value), exponent), value);
    };
    const Outline meridian = Meridian(-90, std::max(4, sides / 2));
    return Sleeve(sides, meridian.size(), [&](Vec2 around, std::size_t ring) {
        const Vec2 section = Vec2(square(around.x), square(around.y)) * square(meridian[ring].x);
        return AtHeight(section, square(meridian[ring].y)) * radii;
    });
}

Shape RoundedBox(Vec3 size, float radius, int steps) {
    // The eight octants of a ball, pulled apart to the corners.
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    const Vec3 core = size * 0.5f - radius;
    // Each quarter has its own first and last column, and each half its own equator row. With 2
    // steps the columns stand at 0, 45, 90, then 90, 135, 180: the two at 90 share a normal but
    // belong to different corners, and the flat side spans them.
    const int perQuarter = steps + 1, columns = 4 * perQuarter, rows = 2 * perQuarter;
    const Outline meridian = Meridian(-90, 2 * steps);
    std::vector<Vertex> vertices;
    for (int row = 0; row < rows; ++row) {
        const int upper = row / perQuarter;
        const Vec2 latitude = meridian[row - upper];
        for (int column = 0; column <= columns; ++column) {
            const int quarter = column % columns / perQuarter;
            const Vec3 normal =
                Curves::Around(90.0f * (column % columns - quarter) / steps, latitude.x, latitude.y);
            const Vec3 corner{quarter < 2 ? 1 : -1, upper ? 1 : -1, quarter % 3 == 0 ? 1 : -1};
            vertices.push_back(
                {core * corner + normal * radius, normal, {float(column) / columns, row / (rows - 1.0f)}});
        }
    }
    // At a pole the row shrinks to four points, one for each quarter, with normals straight up or
    // down. Stitch leaves the flat between them open, and this fills it.
    const auto lid = [&](int row, std::vector<std::uint32_t> indices) {
        std::vector<Vertex> corners;
        corners.reserve(4);
        for (int quarter = 0; quarter < 4; ++quarter)
            corners.push_back(vertices[row * (columns + 1) + quarter * perQuarter]);
        return Shape(std::move(corners), std::move(indices));
    };
    // `vertices` is copied here, not moved, since both lids still read it.
    return Stitch(vertices, columns) + lid(0, {0, 2, 1, 0, 3, 2}) + lid(rows - 1, {0, 1, 2, 0, 2, 3});
}

Shape Block(Vec3 size) {
    constexpr float EdgeShare = 0.2f, WidestEdge = 0.06f;
    return RoundedBox(size, std::min(EdgeShare * std::min({size.x, size.y, size.z}), WidestEdge)).Grounded();
}

Shape Beam(Vec3 from, Vec3 to, Vec2 section) {
    // Block stands on y = 0 and is centred in z. The shift centres its section on the z axis and
    // starts it at z = 0, so that Against puts that end at `from`.
    const float length = Distance(from, to);
    return Block({section, length})
        .Moved(0, -section.y / 2, length / 2)
        .Against({from, Normalized(to - from)});
}

Shape Cylinder(float radius, float height, float bevel, int sides) {
    bevel = std::min({bevel, radius / 2, height / 2});
    // The profile goes to Revolve as one run, not split at its corners as in Lathe, so the shading
    // flows over the bevel.
    return Revolve({{0, 0},
                    {radius - bevel, 0},
                    {radius, bevel},
                    {radius, height - bevel},
                    {radius - bevel, height},
                    {0, height}},
                   sides);
}

Shape Cone(float radius, float height, int sides) {
    return Revolve({{0, 0},
                    {radius * 0.92f, 0},
                    {radius, height * 0.05f},
                    {radius * 0.12f, height * 0.94f},
                    {0, height}},
                   sides);
}

Shape Capsule(Vec3 from, Vec3 to, float radius, int sides) {
    return Tube({from, to}, radius, {.sides = sides, .steps = 1});
}

Shape Torus(float radius, float thickness, int sides, int tubeSides) {
    Outline profile = Curves::Ellipse(Vec2(thickness), tubeSides);
    // Closes the loop with an exact copy, made before the shift so that it moves too.
    profile.push_back(profile.front());
    for (Vec2& point : profile) point.x += radius;
    return Revolve(profile, sides);
}

Shape Disc(float radius, int sides) {
    return Revolve({{radius, 0}, {0, 0}}, sides);
}

Shape Tube(const Polyline& path, const Varying& radius, TubeDetail detail) {
    if (path.size() < 2) return {};
    std::vector<TubeRing> rings = RingsAlong(Curves::Smooth(path, detail.steps), radius);
    // CloseEnd works on the last ring, so the list is turned over to reach the other end. The
    // second reversal restores the order, on which the facing depends.
    for (const float outwards : {1.0f, -1.0f}) {
        CloseEnd(rings, detail.ends, outwards);
        std::reverse(rings.begin(), rings.end());
    }
    return Sleeve(detail.sides, rings.size(), [&](Vec2 around, std::size_t i) {
        return rings[i].center + rings[i].frame * AtHeight(around * rings[i].radius, 0);
    });
}

Shape Polygon(const Outline& outline) {
    const Outline corners = Anticlockwise(outline);
    std::vector<Vertex> vertices;
    for (const Vec2 corner : corners) vertices.push_back({Vec3(corner, 0), Axis::Forward, Vec2(0.5f)});
    return {std::move(vertices), Triangulate(corners)};
}

Shape Extrusion(const Outline& outline, float depth, float bevel) {
    bevel = std::min(bevel, depth / 2);
    const Outline corners = Anticlockwise(outline), mitres = Mitres(corners);
    const int count = static_cast<int>(corners.size());
    std::vector<Vertex> rim;
    for (int ring = 0; ring < 4; ++ring) {
        // The outline is the widest section, and the bevel cuts into it. With a depth of 0.2 and a
        // bevel of 0.03, the rings lie at z = -0.1, -0.07, 0.07 and 0.1.
        const float side = ring < 2 ? -1 : 1;
        const bool onFace = ring % 3 == 0;
        for (int i = 0; i <= count; ++i) {
            const Vec2 corner = corners[i % count], mitre = mitres[i % count];
            const Vec2 uv{float(i) / count, ring / 3.0f};
            rim.push_back(onFace ? Vertex{{corner - mitre * bevel, side * depth / 2}, {0, 0, side}, uv}
                                 : Vertex{{corner, side * (depth / 2 - bevel)}, {Normalized(mitre), 0}, uv});
        }
    }
    // Takes the last ring without its doubled first corner. The inset corners keep the outline's
    // order, so indices found on the full outline fit them.
    const Shape face({rim.end() - count - 1, rim.end() - 1}, Triangulate(corners));
    return Stitch(rim, count) + face + face.Scaled({1, 1, -1});
}

Shape Leaf(const LeafForm& form) {
    Polyline midrib{Vec3(0)};
    // A positive turn tips +z down, so a rise of 30 and a droop of 60 start the leaf 30 degrees up
    // and end it 30 degrees down.
    const auto heading = [&](float along) { return Euler(form.droop * along - form.rise, 0, 0); };
    for (int row = 0; row < form.rows; ++row) {
        midrib.push_back(midrib.back() +
                         heading((row + 0.5f) / form.rows) * Vec3(0, 0, form.length / form.rows));
    }
    return Sheet(form.columns, form.rows,
                 [&](Vec2 uv) {
                     const auto row = static_cast<int>(std::lround(uv.y * form.rows));
                     // This is 0 at the widest row and 1 at base and tip, where the width
                     // vanishes. Halfway to the tip, the width is 75% of the widest at roundness 0
                     // and about 90% at 1.
                     const float fromWidest = InverseLerp(form.widestAt, uv.y < form.widestAt ? 0 : 1, uv.y);
                     const float halfWidth =
                         form.width / 2 * std::pow(1 - Square(fromWidest), Lerp(1, 0.35f, form.roundness));
                     // Runs from +x to -x, which makes the leaf face up. The 2 / width in `wave`
                     // cancels the half width, so at the widest row the edges move by `ripple`
                     // itself, up or down on alternate rows.
                     const float across = 1 - 2 * uv.x;
                     const float wave = form.ripple * (row % 2 ? 2 : -2) / form.width;
                     return midrib[row] +
                            heading(uv.y) * Vec3(across, Square(across) * (form.cup + wave), 0) * halfWidth;
                 })
        .TwoSided();
}

Shape HeightField(Rect area, Int2 cells, const std::function<float(Vec2)>& height) {
    // Columns run along z and rows along x, which puts the front on top. MappedFromAbove then
    // replaces the swapped texture coordinates.
    return Sheet(cells.y, cells.x,
                 [&](Vec2 uv) {
                     const Vec2 point = area.min + area.Size() * Vec2(uv.y, uv.x);
                     return AtHeight(point, height(point));
                 })
        .MappedFromAbove(area);
}

Shape Rock(Vec3 radii, int seed, int triangles) {
    constexpr int Chips = 14;
    RandomStream random(seed);
    std::vector<std::pair<Vec3, float>> chips;
    chips.reserve(Chips);
    for (int i = 0; i < Chips; ++i) chips.push_back({random.OnUnitSphere(), random.Range(0.62f, 0.9f)});
    const Shape chipped = Sphere(1.1f, triangles > 100 ? 20 : 12).Warped([&](Vec3 p) {
        // Presses whatever lies beyond a chip's plane back onto it: a point 1.1 out along the
        // normal, with a distance of 0.8, moves back by 0.3.
        for (const auto& [normal, distance] : chips) p -= normal * std::max(0.0f, Dot(p, normal) - distance);
        return p;
    });
    // Simplified keeps the seams that Faceted makes, so it has to come first. The lift is scaled
    // as well, and the centre ends at half of `radii.y`.
    return chipped.Simplified(triangles).Moved(0, 0.5f, 0).Scaled(radii).Faceted();
}

Shape Blob(Vec3 radii, int seed, int sides) {
    return Sphere(1, sides).Roughened(0.16f, 0.8f, seed).Scaled(radii);
}

Shape Several(int count, const std::function<Shape(int)>& make) {
    Shape all;
    for (int i = 0; i < count; ++i) all += make(i);
    return all;
}

Shape Sprinkled(const Shape& detail, const std::vector<SurfacePoint>& places) {
    // Seeded by the number of places, so the same number repeats the same turns. Each detail turns
    // about its own y axis before On stands it on the skin.
    RandomStream random(places.size());
    Shape all;
    for (const SurfacePoint& place : places) all += detail.Turned(Yaw(random.Range(0, 360))).On(place);
    return all;
}

}  // namespace pelmora::Shapes
