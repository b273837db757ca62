#include "content/kit/baked_picture.h"

#include "engine/image/png.h"
#include "engine/platform/assets.h"

namespace pelmora {

Ref<Texture> LoadBakedPicture(std::string_view asset) {
    const Bitmap bitmap = Png::Decode(ReadAsset(asset));
    return Texture::Create(std::string(asset), bitmap.Size(),
                           {bitmap.Pixels().begin(), bitmap.Pixels().end()});
}

}  // namespace pelmora
