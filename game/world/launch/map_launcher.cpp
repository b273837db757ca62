/*
 * Keeps one table of the zone scenes and starts one of them alone when the command line names it.
 * Boot asks RequestedScene, which looks the switch's value up in the table, and replaces the first
 * scene only if the result can be loaded. Otherwise it leaves the start as it is.
 */
#include "game/world/launch/map_launcher.h"

#include "base/text.h"
#include "core/zones/world_layout.h"
#include "engine/platform/application.h"
#include "engine/runtime/log.h"
#include "engine/scene/scene.h"

namespace pelmora::MapLauncher {

namespace {

MapEntry Row(ZoneId zone, std::string scene, std::string title, std::string_view shortName) {
    // The argument is the zone's name in lower case. The subtitle takes its number from the unlock
    // order, so an index of 0 gives "Potager  ·  Zone 1".
    return {zone, ToLower(NameOf(zone)), std::move(scene), std::move(title),
            fmt::format("{}  ·  Zone {}", shortName, Number(zone))};
}

const MapEntry* FindBy(std::string MapEntry::*field, std::string_view value) {
    for (const MapEntry& entry : All()) {
        // The address points into the static table of All, so callers may keep it.
        if (EqualsIgnoringCase(entry.*field, value)) return &entry;
    }
    return nullptr;
}

std::string KnownArgs() {
    std::string list;
    for (const MapEntry& entry : All()) list += (list.empty() ? "" : ", ") + entry.Arg;
    return list;
}

}  // namespace

std::span<const MapEntry> All() {
    static const MapEntry rows[] = {
        Row(ZoneId::Potager, "Zone1", "Le Potager", "Potager"),
        Row(ZoneId::Glace, "Glace", "Glace", "Glace"),
        Row(ZoneId::Sable, "Sable", "Le Désert de Sable", "Désert de Sable"),
        Row(ZoneId::Ville, "Ville", "La Ville", "Ville"),
        Row(ZoneId::Lave, "Lave", "Lave", "Lave"),
        Row(ZoneId::Cimetiere, "Cimetiere", "Le Cimetière", "Cimetière"),
        Row(ZoneId::Bonbons, "Bonbons", "Bonbons", "Bonbons"),
        Row(ZoneId::Asie, "Asie", "Asie", "Asie"),
        Row(ZoneId::Foret, "Foret", "Forêt enchantée", "Forêt enchantée"),
    };
    return rows;
}

const MapEntry* FindByArg(std::string_view arg) {
    return FindBy(&MapEntry::Arg, arg);
}

const MapEntry* FindByScene(std::string_view scene) {
    return FindBy(&MapEntry::Scene, scene);
}

int Number(ZoneId zone) {
    return WorldLayout::UnlockIndex(zone) + 1;
}

std::optional<std::string> RequestedScene() {
    const std::vector<std::string>& arguments = Application::Arguments();
    const auto mapSwitch = std::ranges::find(arguments, "-map");
    // Without the switch the distance to the end is 0, and with the switch in last place it is 1.
    // Both are turned away here, so the value read below exists.
    if (arguments.end() - mapSwitch < 2) return std::nullopt;
    if (const MapEntry* entry = FindByArg(mapSwitch[1])) return entry->Scene;
    Log::Warning("-map {} : carte inconnue (valeurs : {}).", mapSwitch[1], KnownArgs());
    return std::nullopt;
}

void Boot() {
    const std::optional<std::string> scene = RequestedScene();
    Log::Info("[MapLauncher] carte demandée : {}", scene.value_or("(aucune, Potager par défaut)"));
    if (!scene) return;
    if (!Scenes::CanLoad(*scene))
        return Log::Warning("-map : la scène « {} » n'est pas dans le build.", *scene);
    Scenes::ReplaceFirst(*scene);
}

}  // namespace pelmora::MapLauncher
