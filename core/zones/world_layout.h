#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "core/zones/world_map_data.h"
#include "core/zones/zone_id.h"

namespace pelmora {

/// North is +z and east is +x.
enum class Side { North, East, South, West };

/// The name of the enumeration's member.
std::string_view NameOf(Side side);

/// A cell of the world's grid, whose middle is (0, 0). Columns count eastward and rows northward.
struct WorldCell {
    int column = 0;
    int row = 0;

    bool operator==(const WorldCell&) const = default;
};

struct ZoneFrontier {
    ZoneId a;
    ZoneId b;
    Side sideOfA;

    bool operator==(const ZoneFrontier&) const = default;
};

/// One weight a zone, indexed by `IndexOf`. They add up to 1.
using ZoneWeights = std::array<double, ZoneCount>;

/// Where things are in the world. Points are world coordinates; where several zones match, the first of
/// `All` wins. A value that is no zone raises an out-of-range error wherever its island is needed.
namespace WorldLayout {

inline constexpr float CellSize = WorldMapData::Pitch;
inline constexpr float CellHalf = CellSize / 2;
inline constexpr float PlayableHalf = 30;
inline constexpr float OpeningWidth = 10;
inline constexpr int Columns = 3;
inline constexpr int Rows = 3;
inline constexpr float MapSpan = Columns * CellSize;

inline constexpr std::array<ZoneId, ZoneCount> All = AllZones;

/// Each zone opens when the boss of the one before it is defeated.
inline constexpr std::array<ZoneId, ZoneCount> UnlockOrder = {
    ZoneId::Potager, ZoneId::Ville,     ZoneId::Asie,  ZoneId::Foret, ZoneId::Glace,
    ZoneId::Bonbons, ZoneId::Cimetiere, ZoneId::Sable, ZoneId::Lave};

/// The place in `UnlockOrder`, from 0; -1 for a value that is no zone.
int UnlockIndex(ZoneId zone);

WorldCell Cell(ZoneId zone);
std::optional<ZoneId> At(int column, int row);
/// The island's centre.
GroundPoint Origin(ZoneId zone);
GroundBounds WorldBounds(ZoneId zone);

/// Nothing over the sea.
std::optional<ZoneId> IslandAt(float x, float z);
inline std::optional<ZoneId> ZoneAt(float x, float z) {
    return IslandAt(x, z);
}

/// 0 on the island.
float DistanceToIsland(ZoneId zone, float x, float z);
float DistanceToOutline(ZoneId zone, float x, float z);

using WorldMapData::Links;
using WorldMapData::LinksOf;

/// The distance between the link's two anchors.
float LinkGap(const WorldLink& link);
/// The unit direction from island A to island B.
GroundPoint LinkDirection(const WorldLink& link);
/// Whether the point is on a link, widened all round by `margin`. A link with no gap has no corridor.
bool OnLinkCorridor(float x, float z, float margin, std::span<const WorldLink> links = Links());

/// The side of the zone's island that the link leaves from.
Side SideOf(ZoneId zone, const WorldLink& link);
std::optional<ZoneId> Neighbor(ZoneId zone, Side side);
Side Opposite(Side side);
/// One for each link, in the same order.
std::vector<ZoneFrontier> Frontiers();

/// How much each zone counts in a blend at a point. A zone fades out over twice `halfBand`, and at least
/// 24 units, beyond its shore; far out at sea the nearest one takes all. Allocates nothing.
ZoneWeights Weights(float x, float z, float halfBand);
ZoneWeights& Weights(float x, float z, float halfBand, ZoneWeights& weights);

}  // namespace WorldLayout

}  // namespace pelmora
