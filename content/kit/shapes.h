#pragma once

#include "content/kit/shape.h"

/// The pieces that every model starts from. They come white. Round things are centred on the origin; what
/// has a `height` stands on it. `sides` and the like set the cost: a prop seen from the play camera needs
/// few.
namespace pelmora::Shapes {

/// Any surface, from a function of (u, v) in 0..1. It faces +z when u runs along +x and v along +y.
Shape Sheet(int columns, int rows, const std::function<Vec3(Vec2)>& point);

struct LatheDetail {
    int sides = 16;
    int steps = 2;  ///< Segments between two points of the profile. With 1 it is taken as it stands.
};

/// Turns a smoothed profile of (radius, y) about the y axis. Give it from the bottom up (then down again
/// for the inside of a pot); a radius of 0 closes an end, and a point given twice makes a sharp edge.
Shape Lathe(const Outline& profile, LatheDetail detail = {});

Shape Sphere(float radius, int sides = 12);
Shape Ellipsoid(Vec3 radii, int sides = 12);
Shape Dome(Vec3 radii, int sides = 12);  ///< The upper half, open below.

/// Between an ellipsoid (`squareness` 0) and a box (1): cushions, loaves, marshmallows.
Shape Superellipsoid(Vec3 radii, float squareness, int sides = 16);

/// With one step the edges are chamfers that shade as if round: 44 triangles. Centred.
Shape RoundedBox(Vec3 size, float radius, int steps = 1);

/// A `RoundedBox` that stands on the origin, with edges in proportion.
Shape Block(Vec3 size);

/// A rounded bar from one point to another: planks, rails, rafters. `section` is its width and thickness.
Shape Beam(Vec3 from, Vec3 to, Vec2 section);

Shape Cylinder(float radius, float height, float bevel = 0.02f, int sides = 12);
Shape Cone(float radius, float height, int sides = 10);
Shape Capsule(Vec3 from, Vec3 to, float radius, int sides = 8);
Shape Torus(float radius, float thickness, int sides = 16,
            int tubeSides = 6);            ///< Lying flat; both are radii.
Shape Disc(float radius, int sides = 12);  ///< Facing up.

enum class TubeEnds { Round, Flat, Open };

struct TubeDetail {
    int sides = 6;
    int steps = 3;  ///< Segments between two points of the path. With 1 it is taken as it stands.
    TubeEnds ends = TubeEnds::Round;
};

/// Follows a smoothed path: stems, limbs, handles, ropes, sausages.
Shape Tube(const Polyline& path, const Varying& radius, TubeDetail detail = {});

/// A polygon of the xy plane, facing +z. It may be concave and wind either way, but has no holes.
Shape Polygon(const Outline& outline);

/// That polygon made `depth` thick along z, centred, with bevelled edges. `Turned(90, 0, 0)` lays it flat,
/// its y along z.
Shape Extrusion(const Outline& outline, float depth, float bevel);

struct LeafForm {
    float length = 0.5f;
    float width = 0.25f;
    float widestAt = 0.45f;  ///< Share of the length.
    float roundness = 0.3f;  ///< 0 has a pointed tip, 1 a round one.
    float rise = 25;         ///< Degrees above level at the stalk.
    float droop = 50;        ///< Degrees that it curves down by, from stalk to tip.
    float cup = 0.3f;        ///< How far the edges rise above the midrib, as a share of the half-width.
    float ripple = 0;        ///< Height of the waves along the edges.
    int rows = 5;
    int columns = 2;  ///< Even, so that there is a midrib: `uv.x` is 0.5 there.
};

/// Grows from the origin along +z, and shows on both sides. Also petals, blades of grass, feathers, fins.
Shape Leaf(const LeafForm& form);

/// Ground over an area of x and z, with `uv` 0..1 across it.
Shape HeightField(Rect area, Int2 cells, const std::function<float(Vec2)>& height);

/// A faceted boulder, sunk a little into the ground. Each seed gives another.
Shape Rock(Vec3 radii, int seed, int triangles = 48);

/// A lumpy ball: foliage, clouds, scoops, dough.
Shape Blob(Vec3 radii, int seed, int sides = 12);

/// All that `make` returns for 0 to count - 1.
Shape Several(int count, const std::function<Shape(int)>& make);

/// A copy of `detail` standing on each place, each turned its own way.
Shape Sprinkled(const Shape& detail, const std::vector<SurfacePoint>& places);

}  // namespace pelmora::Shapes
