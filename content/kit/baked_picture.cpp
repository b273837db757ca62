/*
 * Makes textures from PNG assets, either in one go or with the decoding in a job, so that the
 * caller can go on and create the texture later.
 */
#include "content/kit/baked_picture.h"

#include "engine/image/png.h"
#include "engine/platform/assets.h"
#include "engine/runtime/job.h"

namespace pelmora {

namespace {

Ref<Texture> TextureOf(std::string_view asset, const Bitmap& bitmap) {
    return Texture::Create(std::string(asset), bitmap.Size(),
                           {bitmap.Pixels().begin(), bitmap.Pixels().end()});
}

}  // namespace

Ref<Texture> LoadBakedPicture(std::string_view asset) {
    return TextureOf(asset, Png::Decode(ReadAsset(asset)));
}

std::function<Ref<Texture>()> LoadBakedPictureAhead(std::string_view asset) {
    // The capture reads the file on the calling thread, so a missing asset throws here. The job is
    // shared because a `std::function` must be copyable, and `name` is a string of its own because
    // the caller's view may be gone by the time of the call.
    auto decoding = std::make_shared<Job<Bitmap>>([bytes = ReadAsset(asset)] { return Png::Decode(bytes); });
    return [name = std::string(asset), decoding] { return TextureOf(name, decoding->Take()); };
}

}  // namespace pelmora
