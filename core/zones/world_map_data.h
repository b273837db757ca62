#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/zones/footprint.h"
#include "core/zones/zone_id.h"

namespace pelmora {

/// Met when every zone of at least one group has lost its boss. With no group, it is met from the start.
using ZoneRequirement = std::vector<std::vector<ZoneId>>;

struct WorldIsland {
    ZoneId Id;
    float X;  ///< The centre, in the world.
    float Z;
    Footprint Shape;
    ZoneRequirement Requires;
};

enum class LinkKind { Bridge, Walkway, StoneGate };

/// A passage between two islands. Each anchor is where it touches an island, from that island's centre.
struct WorldLink {
    ZoneId A;
    ZoneId B;
    float AX;
    float AZ;
    float BX;
    float BZ;
    float Width;
    LinkKind Kind;

    bool Touches(ZoneId zone) const { return zone == A || zone == B; }
    GroundPoint AnchorOn(ZoneId zone) const { return zone == A ? GroundPoint{AX, AZ} : GroundPoint{BX, BZ}; }
    ZoneId OtherEnd(ZoneId zone) const { return zone == A ? B : A; }

    bool operator==(const WorldLink&) const = default;
};

/// The plan of the world. Its islands and links last as long as the program and never change.
namespace WorldMapData {

inline constexpr float Half = 32;   ///< Half an island's side.
inline constexpr float Pitch = 64;  ///< Between the centres of neighbouring islands.

/// In `ZoneId` order.
std::span<const WorldIsland> Islands();
/// `A` is always the western or southern island.
std::span<const WorldLink> Links();

/// Raises an out-of-range error for a zone without an island.
const WorldIsland& Island(ZoneId id);
std::vector<WorldLink> LinksOf(ZoneId id);

/// Whether an island-local point is within one unit of the island's outline.
bool OnOutline(const WorldIsland& island, float x, float z);

/// Whether a plan is consistent. `error` is left empty, or gives the first problem in French.
bool Validate(std::span<const WorldIsland> islands, std::span<const WorldLink> links, std::string& error);
bool Validate(std::string& error);

}  // namespace WorldMapData

}  // namespace pelmora
