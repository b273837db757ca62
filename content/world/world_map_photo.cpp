#include "content/world/world_map_photo.h"

#include "content/kit/baked_picture.h"
#include "engine/platform/assets.h"
#include "engine/render/named_assets.h"

namespace pelmora {

void RegisterWorldMapPhoto() {
    NamedAssets<Texture>::Register("WorldMapPhoto", []() -> Ref<Texture> {
        if (!AssetExists(WorldMapAsset)) return nullptr;
        return LoadBakedPicture(WorldMapAsset);
    });
}

}  // namespace pelmora
