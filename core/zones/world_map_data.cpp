/*
 * Holds the built-in plan of the world, its islands and the links between them, and can check any
 * such plan. Validate runs a series of checks, each returning a message in French or an empty
 * string, and stops at the first problem. The checks work on a Plan that is passed in, so they
 * serve for other tables as well as the built-in ones. Reading the tables does not run them.
 */
#include "core/zones/world_map_data.h"

#include <algorithm>
#include <iterator>

#include <fmt/core.h>

#include "core/errors.h"

namespace pelmora::WorldMapData {

namespace {

using enum ZoneId;

constexpr float LinkWidth = 10;
// Far looser than the tolerance of Footprint::OnOutline: an anchor may lie up to 1 unit off the
// shore, on either side.
constexpr float AnchorTolerance = 1;

// `b` has to be the cell just east of `a`: the link joins the middle of `a`'s east side to the
// middle of `b`'s west side. Swapping the two would send it across both islands.
constexpr WorldLink East(ZoneId a, ZoneId b) {
    return {.A = a,
            .B = b,
            .AX = Half,
            .AZ = 0,
            .BX = -Half,
            .BZ = 0,
            .Width = LinkWidth,
            .Kind = LinkKind::StoneGate};
}

constexpr WorldLink North(ZoneId a, ZoneId b) {
    return {.A = a,
            .B = b,
            .AX = 0,
            .AZ = Half,
            .BX = 0,
            .BZ = -Half,
            .Width = LinkWidth,
            .Kind = LinkKind::StoneGate};
}

// Joins every pair of cells that share a side in the 3 x 3 grid of Islands. Moving an island there
// means revising its links here.
constexpr WorldLink LinkTable[] = {
    East(Potager, Sable), North(Potager, Bonbons), East(Glace, Bonbons), North(Sable, Cimetiere),
    East(Ville, Lave),    North(Ville, Potager),   North(Lave, Sable),   East(Bonbons, Cimetiere),
    East(Asie, Ville),    North(Asie, Foret),      East(Foret, Potager), North(Foret, Glace),
};

ZoneRequirement After(ZoneId previous) {
    return {{previous}};
}

WorldIsland InCell(ZoneId id, float column, float row, ZoneRequirement requirement) {
    // Column -1 puts the centre one Pitch west of the origin. The outline stays centred on (0, 0),
    // as it is relative to the island.
    return {id, column * Pitch, row * Pitch, Footprint::Square(Half), std::move(requirement)};
}

// Returns the first match, as a pointer into the caller's table. IslandProblem relies on both.
const WorldIsland* Find(std::span<const WorldIsland> islands, ZoneId id) {
    const auto found = std::ranges::find(islands, id, &WorldIsland::Id);
    return found == islands.end() ? nullptr : &*found;
}

/// A faulty plan may hold a value that is no zone, and must still be described.
std::string Label(ZoneId id) {
    const bool known = std::ranges::count(AllZones, id) > 0;
    return known ? std::string(NameOf(id)) : std::to_string(static_cast<int>(id));
}

// Views the caller's tables without owning them, so they must outlive the check.
struct Plan {
    std::span<const WorldIsland> islands;
    std::span<const WorldLink> links;
};

std::string IslandProblem(Plan plan) {
    for (const WorldIsland& island : plan.islands) {
        // Find stops at the first island with this id; any other address means that an earlier row
        // already uses it.
        if (Find(plan.islands, island.Id) != &island) return "île en double : " + Label(island.Id);
        if (std::string reason; !island.Shape.IsValid(reason)) return Label(island.Id) + " : " + reason;
    }
    return {};
}

std::string LinkProblem(Plan plan) {
    for (const WorldLink& link : plan.links) {
        const std::string name = Label(link.A) + " - " + Label(link.B);
        const WorldIsland* a = Find(plan.islands, link.A);
        const WorldIsland* b = Find(plan.islands, link.B);
        // Must precede the outline tests, which dereference both islands.
        if (!a || !b) return "lien vers une île absente : " + name;

        const auto misplacedOn = [&](ZoneId id) {
            return fmt::format("l'ancre du lien {} n'est pas sur le contour de {}", name, Label(id));
        };
        // Each anchor is tested in its own island's coordinates, so the islands' places in the
        // world play no part here.
        if (!OnOutline(*a, link.AX, link.AZ)) return misplacedOn(link.A);
        if (!OnOutline(*b, link.BX, link.BZ)) return misplacedOn(link.B);
    }
    return {};
}

std::string IsolationProblem(Plan plan) {
    for (const WorldIsland& island : plan.islands) {
        // A lone island without links is reported here, although it would pass the connectivity
        // check.
        if (std::ranges::none_of(plan.links, [&](const WorldLink& link) { return link.Touches(island.Id); }))
            return Label(island.Id) + " n'a aucun lien";
    }
    return {};
}

std::vector<ZoneId> ReachableFrom(ZoneId start, std::span<const WorldLink> links) {
    // Serves as both the queue and the record of zones seen. From Potager it first gains Sable,
    // Bonbons, Ville and Foret, then their neighbours in turn. A zone is added only once, so loops
    // in the links do not keep the search going.
    std::vector<ZoneId> reached{start};
    for (std::size_t next = 0; next < reached.size(); ++next) {
        // Copied, because push_back may move the elements and leave a reference dangling.
        const ZoneId zone = reached[next];
        for (const WorldLink& link : links) {
            if (link.Touches(zone) && std::ranges::count(reached, link.OtherEnd(zone)) == 0)
                reached.push_back(link.OtherEnd(zone));
        }
    }
    return reached;
}

std::string ConnectivityProblem(Plan plan) {
    // An empty plan has no first island to start from, and counts as connected.
    if (plan.islands.empty()) return {};
    // Links are followed both ways, so whether the world is in one piece does not depend on the
    // starting island. The choice only affects which ones are listed as cut off.
    const std::vector<ZoneId> reached = ReachableFrom(plan.islands.front().Id, plan.links);
    std::string cutOff;
    for (const WorldIsland& island : plan.islands) {
        if (std::ranges::count(reached, island.Id) == 0)
            cutOff += (cutOff.empty() ? "" : ", ") + Label(island.Id);
    }
    if (cutOff.empty()) return {};
    return fmt::format("le monde n'est pas d'un seul tenant : {} sont coupées du reste", cutOff);
}

}  // namespace

std::span<const WorldIsland> Islands() {
    // WorldLayout::Cell picks rows by IndexOf, so their order matters. The requirements form the
    // same chain as WorldLayout::UnlockOrder, Potager first and Lave last; the two are written
    // separately and must change together.
    static const WorldIsland table[] = {
        InCell(Potager, 0, 0, {}),
        InCell(Glace, -1, 1, After(Foret)),
        InCell(Sable, 1, 0, After(Cimetiere)),
        InCell(Ville, 0, -1, After(Potager)),
        InCell(Lave, 1, -1, After(Sable)),
        InCell(Cimetiere, 1, 1, After(Bonbons)),
        InCell(Bonbons, 0, 1, After(Glace)),
        InCell(Asie, -1, -1, After(Ville)),
        InCell(Foret, -1, 0, After(Asie)),
    };
    return table;
}

std::span<const WorldLink> Links() {
    return LinkTable;
}

const WorldIsland& Island(ZoneId id) {
    const WorldIsland* island = Find(Islands(), id);
    // Throwing here is what lets callers use the reference without a check.
    if (!island) throw ArgumentOutOfRangeError("id");
    return *island;
}

std::vector<WorldLink> LinksOf(ZoneId id) {
    std::vector<WorldLink> links;
    std::ranges::copy_if(Links(), std::back_inserter(links),
                         [id](const WorldLink& link) { return link.Touches(id); });
    return links;
}

bool OnOutline(const WorldIsland& island, float x, float z) {
    return island.Shape.DistanceToOutline(x, z) <= AnchorTolerance;
}

bool Validate(std::span<const WorldIsland> islands, std::span<const WorldLink> links, std::string& error) {
    // The order counts. Duplicate ids are ruled out before links are looked up by id, and links to
    // absent islands before the search for connections, which could otherwise pass through a zone
    // that has no island.
    for (auto firstProblem : {IslandProblem, LinkProblem, IsolationProblem, ConnectivityProblem}) {
        // Replaces whatever the caller left in `error`, which therefore ends up empty when every
        // check passes.
        error = firstProblem({islands, links});
        if (!error.empty()) return false;
    }
    return true;
}

bool Validate(std::string& error) {
    return Validate(Islands(), Links(), error);
}

}  // namespace pelmora::WorldMapData
