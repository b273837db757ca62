/*
 * Checks shapes and paintings against figures that can be worked out by hand or by a second,
 * slower route. Solids go through Measure, which turns a triangle list into volume, area and a
 * count of wrongly turned normals; other shape tests look at single vertices or points on the
 * skin. The painting tests read pixels back, comparing a stroke with a distance function and a
 * picture painted in bands with one painted whole.
 */
#include <gtest/gtest.h>

#include "content/kit/kit.h"
#include "content/kit/painting.h"

namespace pelmora {
namespace {

using namespace Kit;

struct Measures {
    float volume = 0;  ///< Negative for a solid that is inside out.
    float area = 0;
    int backwardNormals = 0;
};

// Adds up the signed tetrahedra between the apex and each triangle. On a closed surface the parts
// outside the solid cancel, whatever the apex; a missing triangle leaves its share uncancelled.
// Indices are read in threes.
Measures Measure(const Shape& shape) {
    // Measured from far off the origin, so that a hole anywhere shows in the volume.
    const Vec3 apex{3, 5, 7};
    Measures measures;
    const auto at = [&](std::size_t i) { return shape.Vertices()[shape.Indices()[i]]; };
    for (std::size_t i = 0; i < shape.Indices().size(); i += 3) {
        const Vec3 facing = Cross(at(i + 1).position - at(i).position, at(i + 2).position - at(i).position);
        // The dot product is six times the tetrahedron's volume, as the length of the cross
        // product below is twice the triangle's area.
        measures.volume += Dot(at(i).position - apex, facing) / 6;
        measures.area += Length(facing) / 2;
        // The small margin keeps triangles of almost no area, whose facing is close to zero, from
        // being counted.
        measures.backwardNormals += Dot(facing, at(i).normal + at(i + 1).normal + at(i + 2).normal) < -1e-6f;
    }
    return measures;
}

TEST(Shape, SolidsAreClosedFaceOutwardsAndHaveTheirVolume) {
    // A 2 by 2 square less a 1 by 1 corner has an area of 3, so the extrusion by 0.5 holds 1.5.
    // The points run clockwise, and the solid must face outwards all the same.
    const Outline clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const Shape ball = Sphere(1, 48), cube = RoundedBox({1, 1, 1}, 0.02f);
    const float ballVolume = 4 * Pi / 3;
    // Expected volumes come from plain geometry. Mirroring scales by 2 in size but turns the
    // triangles over, so it must also restore their order to stay positive. The lathe makes a
    // cone, Pi * 3 / 3, from a profile with a repeated point. The torus is 2 * Pi² * 2 * 0.25, and
    // the tube is a half circle 2 * Pi long with a section of 0.01 * Pi.
    const std::tuple<const char*, Shape, float> cases[] = {
        {"sphere", ball, ballVolume},
        {"mirrored", ball.Scaled({-1, 2, 1}), 2 * ballVolume},
        {"simplified", ball.Simplified(800), ballVolume},
        {"painted in", ball.PaintedIn(Wedges(4), 0xFF0000), ballVolume},
        {"box", RoundedBox({1, 2, 3}, 0.05f, 2), 6},
        {"faceted", cube.Faceted(), 1},
        {"twisted", cube.Subdivided(0.1f).Twisted(40), 1},
        {"bent", Block({0.2f, 2, 0.2f}).Subdivided(0.2f).Bent(90), 0.0736f},
        {"lathe", Lathe({{0, 0}, {1, 0}, {1, 0}, {0, 3}}, {.sides = 48}), Pi},
        {"torus", Torus(2, 0.5f, 48, 32), Pi * Pi},
        {"tube", Tube(Arc(2, 0, 180), 0.1f, {.sides = 32, .ends = TubeEnds::Flat}), 0.02f * Pi * Pi},
        {"extrusion", Extrusion(clockwiseL, 0.5f, 0.02f), 1.5f},
    };
    for (const auto& [name, shape, volume] : cases) {
        const Measures measures = Measure(shape);
        EXPECT_NEAR(measures.volume, volume, volume * 0.03f) << name;
        EXPECT_EQ(measures.backwardNormals, 0) << name;
    }
    EXPECT_LE(ball.Simplified(800).TriangleCount(), 800u);
}

TEST(Shape, DeformingKeepsSeamsSmoothAndFacetsFlat) {
    // Growing evenly about the origin leaves each direction as it was, so a smooth ball's normals
    // must still point along their positions, even at the edge of the paint.
    const auto grow = [](Vec3 p) { return p * 2.0f; };
    const Shape smooth = Sphere(1, 24).PaintedIn(Above(0.3f), 0xFF0000).Warped(grow);
    for (const Vertex& vertex : smooth.Vertices())
        EXPECT_GT(Dot(vertex.normal, Normalized(vertex.position)), 0.99f);

    const Shape faceted = Sphere(1, 6).Faceted().Warped(grow);
    // Takes each run of three vertices as one triangle, which holds as long as facets share no
    // vertices.
    for (std::size_t i = 0; i < faceted.Vertices().size(); i += 3) {
        EXPECT_NEAR(Dot(faceted.Vertices()[i].normal, faceted.Vertices()[i + 2].normal), 1, 1e-4f);
    }
}

TEST(Shape, ClippingFollowsTheRegionAndNotTheMesh) {
    const Shape ground = HeightField({{-1, -1}, {1, 1}}, {9, 7}, [](Vec2) { return 0.0f; });
    EXPECT_EQ(ground.Top().normal, Axis::Up);
    // The ball cuts the flat ground in a disc of radius 0.8, whose edge crosses the grid's cells;
    // keeping or dropping whole cells would miss the area.
    EXPECT_NEAR(Measure(ground.Clipped(Ball({}, 0.8f))).area, Pi * 0.64f, 0.04f);
}

TEST(Shape, DetailsLandOnTheSkin) {
    const Shape ball = Sphere(1, 48).Moved(0, 1, 0);
    // Turned 90 degrees to the side and 30 up from the centre at (0, 1, 0): x is cos 30 and y is 1
    // + sin 30.
    EXPECT_LT(Distance(ball.Skin(90, 30).position, Vec3(0.866f, 1.5f, 0)), 0.01f);
    EXPECT_THROW(ball.Front(2, 1), std::invalid_argument);

    const Shape patch = Polygon(Star(5, 0.4f, 0.2f)).Draped(ball, ball.Skin(20, 40));
    // Axis::Up serves here as a point, the ball's centre, so each draped vertex must lie one
    // radius from it.
    for (const Vertex& vertex : patch.Vertices()) EXPECT_NEAR(Distance(vertex.position, Axis::Up), 1, 0.01f);
    for (const SurfacePoint& place : ball.Scatter(20, 1, Above(1.5f))) EXPECT_GT(place.position.y, 1.49f);
}

TEST(Shape, OcclusionDarkensContactsAndLeavesOpenSkinAlone) {
    // The ball spans x from 0.05 to 2.05 and rests at y = 0. The probes below take its open outer
    // side, the side facing its twin across the narrow gap, and its underside near the ground.
    const Shape balls = Sphere(1, 24).Moved(1.05f, 1, 0).Paired().Occluded();
    const auto brightness = [&](Vec3 place) {
        return std::ranges::min(balls.Vertices(), {},
                                [&](const Vertex& v) { return Distance(v.position, place); })
            .color.r;
    };
    EXPECT_GT(brightness({2.05f, 1.3f, 0}), 0.97f);
    EXPECT_LT(brightness({0.1f, 1.3f, 0}), 0.8f);
    EXPECT_LT(brightness({1.5f, 0.1f, 0}), 0.8f);
}

TEST(Painting, MarksCoverWhatTheyShouldAndOnlyOnce) {
    Painting map({100, 50}, {{-10, -5}, {10, 5}}, Colors::Black);
    map.Stroke({{-8, -3}, {0, -3}, {0, 3}}, 2, {Colors::White.WithAlpha(0.5f)});
    map.Polygon({{4, 0}, {9, 0}, {9, 4}}, {Colors::White});
    // The second point is the stroke's corner, where both legs overlap: painting each leg in turn
    // would give 0.75 instead of 0.5. The third lies 1.5 from the line, beyond the half width of
    // 1, and the last is just outside the triangle's slanted side.
    const std::pair<Vec2, float> cases[] = {
        {{-4, -3}, 0.5f}, {{0, -3}, 0.5f}, {{-4, -1.5f}, 0}, {{8, 1}, 1}, {{5, 3}, 0}};
    for (const auto& [point, level] : cases)
        EXPECT_NEAR(map.At(point).r, level, 1e-3f) << point.x << ", " << point.y;
    // At 5 pixels a unit, row 10 and column 30 have their centre at (-3.9, -2.9), on the stroke;
    // rows count up from the lowest y. Half of 255 rounds to 128.
    EXPECT_EQ(map.Pixels()[10 * 100 + 30].r, 128);
}

TEST(Painting, AStrokeIsTheMarkOfItsDistanceEvenWhereItLeavesThePicture) {
    const Rect area{{-10, -5}, {10, 5}};
    const Brush brush{Colors::White.WithAlpha(0.8f), 0.6f};
    const std::pair<Outline, float> strokes[] = {
        {{{-8, -3}, {0, -3}, {0, 3}}, 2},
        {{{-14, 4}, {-6, 1}, {3, 7}, {12, -8}}, 1.5f},
        {{{2, -9}, {2.5f, -4.6f}}, 0.8f},
    };
    for (const auto& stroke : strokes) {
        const Outline& line = stroke.first;
        const float width = stroke.second;
        // Distance to the nearest piece of the line less half the width: negative inside the
        // stroke, zero on its edge.
        const auto distance = [&](Vec2 point) {
            float nearest = INFINITY;
            for (std::size_t i = 0; i + 1 < line.size(); ++i) {
                const Vec2 from = line[i], along = line[i + 1] - from;
                const float t = InverseLerp(0, SquaredLength(along), Dot(point - from, along));
                nearest = std::min(nearest, Distance(point, from + along * t));
            }
            return nearest - width / 2;
        };
        Rect bounds{line[0], line[0]};
        for (const Vec2 point : line) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
        bounds = {bounds.min - width / 2, bounds.max + width / 2};

        Painting stroked({160, 90}, area, Colors::Black), marked({160, 90}, area, Colors::Black);
        stroked.Stroke(line, width, brush);
        marked.Mark(bounds, distance, brush);
        const std::vector<Color32> expected = marked.Pixels(), painted = stroked.Pixels();
        int differing = 0, lit = 0;
        for (std::size_t i = 0; i < painted.size(); ++i) {
            // A difference of one level is left to rounding.
            differing += std::abs(int(painted[i].r) - int(expected[i].r)) > 1;
            lit += painted[i].r > 0;
        }
        EXPECT_EQ(differing, 0) << line.size() << " points";
        // Two blank pictures would also agree, so some pixels must be lit.
        EXPECT_GT(lit, 50) << line.size() << " points";
    }
}

TEST(Painting, BandsPaintedApartJoinIntoTheWholePicture) {
    const Int2 size{120, 70};
    const Rect area{{-10, -5}, {10, 5}};
    // Run in full on every band, so that the marks overlap in the same order as in the whole
    // picture.
    const auto paint = [](Painting& painting) {
        painting.Clouds(Color::Hex(0x4A983E, 0.75f), 3, 0.4f, 1)
            .Speckle(60, 0.5f, {Color::Hex(0x3E9040, 0.5f), 0.1f, 0.2f, 0.35f}, 2)
            .Stroke({{-12, -6}, {-2, 0.3f}, {4, -1}, {11, 6}}, Varying{0.4f, 1.2f},
                    {Colors::White, 0.3f, 0.2f})
            .Polygon({{3, 1}, {8, 1}, {8, 4.5f}}, {Color::Hex(0xC03020), 0.2f})
            .Ring({-6, 2}, 2, 0.5f, {Color::Hex(0x3050C0, 0.6f), 0.1f})
            .Fill([](Vec2 point, Color color) { return point.y > 4.9f ? Colors::Black : color; });
    };
    Painting whole(size, area, Color::Grey(0.5f));
    paint(whole);
    const std::vector<Color32> expected = whole.Pixels();

    for (const int rows : {70, 23, 1}) {
        std::vector<Color32> joined;
        for (int first = 0; first < size.y; first += rows) {
            // A band keeps the size and area of the whole picture and holds only its own rows. The
            // last one may be shorter: 70 rows by 23 make bands of 23, 23, 23 and 1.
            Painting band(size, area, Color::Grey(0.5f), first, std::min(rows, size.y - first));
            paint(band);
            const std::vector<Color32> pixels = band.Pixels();
            joined.insert(joined.end(), pixels.begin(), pixels.end());
        }
        ASSERT_EQ(joined.size(), expected.size()) << rows << " rows a band";
        int differing = 0;
        for (std::size_t i = 0; i < joined.size(); ++i)
            differing +=
                joined[i].r != expected[i].r || joined[i].g != expected[i].g || joined[i].b != expected[i].b;
        EXPECT_EQ(differing, 0) << rows << " rows a band";
    }
    const Painting band(size, area, Colors::Black, 10, 5);
    // At 7 rows a unit, y = -4.9 falls in row 0, while this band holds rows 10 to 14.
    EXPECT_THROW(band.At({0, -4.9f}), std::out_of_range);
}

}  // namespace
}  // namespace pelmora
