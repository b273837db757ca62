#pragma once

#include <functional>
#include <span>
#include <vector>

#include "content/kit/curves.h"
#include "engine/maths/bounds.h"
#include "engine/maths/color.h"

namespace pelmora {

class Painting;

/// What all islands have in common. Points are (x, z) in metres from the island's centre.
namespace IslandGrid {
inline constexpr float Half = 32;
inline constexpr Rect Cell{Vec2(-Half), Vec2(Half)};
inline constexpr Vec2 Camp{0, -20};
inline constexpr Vec2 Arena{0, 21};
inline constexpr float CorridorHalfWidth = 7;  ///< Of the way out in the middle of a linked side.
inline constexpr float CorridorStart = 20;     ///< From the centre.
/// The unseen fence round the cell, which keeps the chef on the island: its middle line, and its width.
inline constexpr float FenceOutward = 31.5f;
inline constexpr float FenceThickness = 1;
}  // namespace IslandGrid

/// A strip of ground along a smooth line: a path or a stream. With a short line and a great width, a square
/// or a pond.
class Track {
public:
    Track(const Outline& through, const Varying& width);

    /// Along a line that is already smooth, with a width at each of its points.
    static Track Drawn(Outline line, std::vector<float> widths);

    const Outline& Line() const { return _line; }
    float WidthAt(std::size_t point) const { return _widths[point]; }
    Rect Extent() const { return _extent; }

    /// Metres to its edge, negative inside.
    float Distance(Vec2 point) const;

    /// Its width with a margin added on both sides, for `Painting::Stroke`.
    Varying Widened(float margin) const;

private:
    Track() = default;
    void Measure();

    Outline _line;
    std::vector<float> _widths;
    Rect _extent;
};

enum class Liquid { Water, Lava };

/// A bed dug into the ground, and what fills it. Keep it 3 m from the island's edges, which stay level.
struct Watercourse {
    Track track;  ///< Its edge is the waterline.
    Liquid liquid = Liquid::Water;
    Color shallow = Color::Hex(0x62D2DC);  ///< For lava, the crust.
    Color deep = Color::Hex(0x2492D2);     ///< For lava, the glow, which may exceed 1.
    Vec2 flow{0.5f, 0};                    ///< Metres a second.
    float level = -0.16f;                  ///< Of its surface; the world's sea lies at -0.9.
    float bank = 0.8f;                     ///< Metres from the waterline up to level ground.
    bool wadeable = true;                  ///< If not, it is walled off everywhere but at the crossings.
};

/// The lie of the land: plain data, which any thread may read.
struct Terrain {
    std::vector<Track> paths;  ///< Scattered props keep off them.
    std::vector<Watercourse> waters;
    std::vector<Rect> crossings;  ///< Under bridges: feet stay at height 0 there, whatever lies below.

    /// Mounds, up to about 2 m. Keep it 0 at the camp, the arena and wherever there is fighting.
    std::function<float(Vec2)> relief;

    float hills = 14;  ///< How high the far ground rises around the island.

    float Height(Vec2 point) const;         ///< Of what is seen, within the island or beyond it.
    float WalkingHeight(Vec2 point) const;  ///< Of what is walked on.

    // Metres to the nearest edge, negative inside.
    float DistanceToPath(Vec2 point) const;
    float DistanceToWater(Vec2 point) const;
};

struct PathColors {
    Color verge;  ///< The worn ground beside it.
    Color edge;   ///< A thin, darker rim.
    Color fill;
    Color middle;          ///< Where most feet pass.
    float ragged = 0.22f;  ///< 0 for a paved road.
};

/// Over an area of the ground, how much of its verge a path shows at a point, from 0 to 1.
struct VergeFade {
    Rect area;
    std::function<float(Vec2)> shown;
};

/// Within each of `fades`, the ground that lay there before the verges and the rims were painted shows
/// through them again as much as the verge does not.
void PaintPaths(Painting& ground, const Terrain& terrain, const PathColors& colors,
                std::span<const VergeFade> fades = {});

/// A beach around each watercourse, darker where it is wet.
void PaintShores(Painting& ground, const Terrain& terrain, Color dry, Color wet);

}  // namespace pelmora
