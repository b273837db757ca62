/*
 * Keeps the title and subtitle of the run in a single claim, which a newer claim replaces whole. A
 * MapIdentity makes its claim when it is created and releases it when it is destroyed.
 */
#include "game/world/launch/map_info.h"

#include "engine/runtime/log.h"
#include "engine/runtime/per_run.h"
#include "engine/scene/scene.h"
#include "game/world/launch/map_launcher.h"

namespace pelmora {

namespace {

struct TitleClaim {
    Handle<const Component> owner;
    std::string title{MapInfo::DefaultTitle};
    std::string subtitle{MapInfo::DefaultSubtitle};
};

}  // namespace

const std::string& MapInfo::Title() {
    return PerRun<TitleClaim>().title;
}

const std::string& MapInfo::Subtitle() {
    return PerRun<TitleClaim>().subtitle;
}

void MapInfo::Claim(const Component& owner, std::string_view sceneName, std::string_view fallbackTitle,
                    std::string_view fallbackSubtitle) {
    // A row of the table wins over the fallbacks, so the texts authored on a MapIdentity show only
    // for a scene without a row.
    const MapEntry* entry = MapLauncher::FindByScene(sceneName);
    PerRun<TitleClaim>() = {owner, entry ? entry->Title : std::string(fallbackTitle),
                            entry ? entry->Subtitle : std::string(fallbackSubtitle)};
    Log::Info("[Carte] scène « {} » : {} / {}", sceneName, Title(), Subtitle());
}

void MapInfo::Release(const Component& owner) {
    // If another owner has claimed since, this does nothing, so an identity that goes late does
    // not wipe its successor's title.
    if (PerRun<TitleClaim>().owner == owner) PerRun<TitleClaim>() = {};
}

void MapIdentity::OnCreate() {
    MapInfo::Claim(*this, Object().OwningScene().Name(), title, subtitle);
}

}  // namespace pelmora
