#pragma once

#include <functional>
#include <vector>

#include "content/world/prop.h"
#include "content/world/terrain.h"
#include "core/zones/world_layout.h"
#include "engine/maths/random.h"

namespace pelmora {

using PropChoice = std::vector<const Prop*>;  ///< Drawn from evenly: name a prop twice for more of it.
using Where = std::function<bool(Vec2)>;

struct Clearing {
    Vec2 center;
    float radius = 1.5f;
};

struct Stance {
    float yaw = 0;  ///< Degrees. The play camera looks north, so 180 turns a prop's front (+z) to it.
    float scale = 1;
    std::optional<float> height;  ///< By default it stands on the ground.
};

struct PlacedProp {
    const Prop* prop;
    Vec3 position;
    float yaw;
    float scale;
    Color tint;

    /// Metres to the edge of the ground that it takes, negative inside.
    float Distance(Vec2 point) const;
    float Reach() const;  ///< The radius of a disc that holds that ground.
    bool IsBackdrop() const;
};

struct Wall {
    Vec2 from;
    Vec2 to;
    float thickness;
    /// The prop, by its place in `Props()`, that it belongs to: where the world clears that prop, it goes
    /// too.
    std::optional<std::size_t> owner;
};

struct Scattering {
    PropChoice props;
    int count = 10;  ///< Fewer come when there is no room.
    Rect area{Vec2(-30), Vec2(30)};
    Where where;
    Vec2 scale{0.85f, 1.2f};   ///< Least and most.
    float gap = 0;             ///< Metres kept from other props.
    int clump = 1;             ///< Up to this many gather at each of the `count` places...
    float clumpRadius = 0.8f;  ///< ...within this distance.
    bool onPaths = false;
};

struct Lining {
    PropChoice props;
    float spacing = 2;
    float yaw = 0;     ///< With 0, a prop's x runs along the line.
    float jitter = 0;  ///< 0..1: how much place, turn and size stray.
    float scale = 1;
    Where where;
};

/// Where an island's props stand: plain data, laid out on a background thread, the same every time.
/// Whatever is centred beyond the cell is backdrop, which shows only when the island runs alone.
class Layout {
public:
    /// The camp, the arena, the corridors and the two lines through the centre are kept clear unasked.
    Layout(ZoneId zone, Terrain terrain, std::vector<Clearing> clearings);

    /// Exactly there, whatever is in the way. Do these first, so that scattered props make room.
    void Place(const Prop& prop, Vec2 at, Stance stance = {});

    /// The same at each place, turned by a yaw drawn from the place so that a group is not stamped out.
    void PlaceEach(const Prop& prop, const Outline& places, float scale = 1);

    /// Evenly along straight segments, but for solid props that would stand in the clear or on a path.
    void Line(const Outline& line, const Lining& lining);

    /// The same round a circle, with each prop's front to the centre.
    void Ring(Vec2 center, float radius, const Lining& lining);

    /// The visible fence of all four sides, with a gap for each corridor. Keep its props under 3 m high.
    void Hedge(const Lining& lining);

    /// At random, on dry ground that is still free. Solid props also stay out of the clear.
    void Scatter(const Scattering& scattering);

    /// Unseen, for a bridge's rails and the like.
    void AddWall(Vec2 from, Vec2 to, float thickness = 0.3f) { _walls.push_back({from, to, thickness}); }

    /// Unseen too, but laid only once the gaps are sealed, which leave it out of their reckoning: for a nook
    /// that the seals leave between them, which a wall laid earlier would only have them seal anew round it.
    void Close(Vec2 from, Vec2 to, float thickness) { _closings.push_back({from, to, thickness}); }

    /// Closes with unseen walls each gap between solid things, the fence round the cell among them, that the
    /// chef would not pass with room to spare, then lays the closings. Call it once everything stands.
    void SealNarrowGaps();

    /// Keeps scattered props of any kind off an area that is only painted: a bed, a pavement.
    void Reserve(Rect area) { _reserved.push_back(area); }

    /// Whether something solid of this radius would leave free all that must stay clear.
    bool IsOutOfTheWay(Vec2 point, float radius) const;

    // For `Scattering::where`: between two distances from the edge.
    Where BesidePaths(float from, float to) const;
    Where BesideWater(float from, float to) const;

    const Terrain& Land() const { return _terrain; }
    RandomStream& Chance() { return _random; }
    const std::vector<PlacedProp>& Props() const { return _props; }
    const std::vector<Wall>& Walls() const { return _walls; }

private:
    PlacedProp Posed(const Prop& prop, Vec2 at, Stance stance);
    std::vector<PlacedProp> PosedAlong(const Outline& line, const Lining& lining);
    const Prop& Pick(const PropChoice& props) { return *props.at(_random.Below(int(props.size()))); }
    bool IsInCorridor(Vec2 point, float radius) const;
    bool HasRoom(Vec2 point, float radius, bool solid, const Scattering& scattering) const;
    bool TryScatter(Vec2 at, const Scattering& scattering);
    void SealGaps();

    ZoneId _zone;
    Terrain _terrain;
    std::vector<Clearing> _clearings;
    std::vector<Rect> _reserved;
    std::vector<PlacedProp> _props;
    std::vector<Wall> _walls;
    std::vector<Wall> _closings;
    RandomStream _random;
};

/// The square that holds a disc of ground, as `Layout::Reserve` and `Scattering::area` take it.
inline Rect SquareAround(Vec2 center, float reach) {
    return {center - reach, center + reach};
}

inline constexpr Side AllSides[] = {Side::North, Side::East, Side::South, Side::West};

/// The point that lies `outward` from the centre towards a side, and `along` that side, clockwise.
Vec2 OnSide(Side side, float outward, float along = 0);

}  // namespace pelmora
