/*
 * Moves points between a zone's own coordinates and the world's, and looks up what belongs to a
 * zone. The offset comes from the ZoneRoot found above a component; the same search tells which
 * zone the component is in, with its scene's name as the fallback. Spoken names come from a table
 * here, titles and entries from MapLauncher, and nothing is cached between calls.
 */
#include "game/world/zone_space.h"

#include "core/zones/world_layout.h"
#include "engine/scene/scene.h"
#include "game/world/zone_root.h"

namespace pelmora::ZoneSpace {

namespace {

struct ZoneNames {
    std::string_view shortName;
    std::string_view afterDe;  ///< The name as it reads after "de", which joins its article.
    std::string_view boss;
};

/// In `ZoneId` order.
constexpr ZoneNames Names[ZoneCount] = {
    {"Potager", "du Potager", "Citrouille géante"},
    {"Glace", "de la Glace", "Bonhomme de glace pilée"},
    {"Désert", "du Désert", "Ananas Pharaon"},
    {"Ville", "de la Ville", "Maxi Burger Roi"},
    {"Lave", "de la Lave", "Marmite de chili géante"},
    {"Cimetière", "du Cimetière", "Noix de coco spectrale"},
    {"Bonbons", "des Bonbons", "Gâteau de mariage"},
    {"Asie", "d'Asie", "Dragon de ramen"},
    {"Forêt", "de la Forêt", "Cerf-vorlane"},
};

const ZoneNames& NamesOf(ZoneId zone) {
    // An id past the end gets the last row, Forêt, instead of reading outside the table.
    return Names[std::min(static_cast<std::size_t>(zone), ZoneCount - 1)];
}

Handle<ZoneRoot> RootOf(const Component& component) {
    // Inactive roots count too, so switching a zone off does not turn its offset into zero.
    return component.Object().GetInParents<ZoneRoot>(Inactive::Include);
}

}  // namespace

Vec3 Offset(const Component& component) {
    const Handle<ZoneRoot> root = RootOf(component);
    return root ? root->Origin() : Vec3();
}

Vec3 ToWorld(const Component& component, Vec3 local) {
    // With the root at (100, 0, 50), local (3, 0, 4) becomes world (103, 0, 54); ToLocal takes the
    // same offset off again.
    return local + Offset(component);
}

Vec3 ToLocal(const Component& component, Vec3 world) {
    return world - Offset(component);
}

std::optional<ZoneId> ZoneOf(const Component& component) {
    if (const Handle<ZoneRoot> root = RootOf(component)) return root->zone;
    return FromScene(component.Object().OwningScene().Name());
}

std::optional<ZoneId> FromScene(std::string_view sceneName) {
    const MapEntry* entry = MapLauncher::FindByScene(sceneName);
    return entry ? std::optional(entry->Zone) : std::nullopt;
}

const MapEntry& Entry(ZoneId zone) {
    // MapLauncher::All() must keep the order that IndexOf gives.
    return MapLauncher::All()[IndexOf(zone)];
}

const std::string& Title(ZoneId zone) {
    return Entry(zone).Title;
}

std::string_view ShortName(ZoneId zone) {
    return NamesOf(zone).shortName;
}

std::string_view NameAfterDe(ZoneId zone) {
    return NamesOf(zone).afterDe;
}

std::string_view BossName(ZoneId zone) {
    return NamesOf(zone).boss;
}

Vec3 GridOrigin(ZoneId zone) {
    const GroundPoint centre = WorldLayout::Origin(zone);
    return {centre.x, 0, centre.z};
}

}  // namespace pelmora::ZoneSpace
