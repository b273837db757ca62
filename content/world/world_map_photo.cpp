#include "content/world/world_map_photo.h"

#include "content/kit/baked_picture.h"
#include "engine/platform/assets.h"
#include "engine/render/named_assets.h"

namespace pelmora {

void RegisterWorldMapPhoto() {
    // The world map asks for it while the first zone comes in, when decoding it then would hold the world
    // back by some 40 ms.
    std::function<Ref<Texture>()> photo =
        AssetExists(WorldMapAsset) ? LoadBakedPictureAhead(WorldMapAsset) : nullptr;
    NamedAssets<Texture>::Register("WorldMapPhoto",
                                   [photo]() -> Ref<Texture> { return photo ? photo() : nullptr; });
}

}  // namespace pelmora
