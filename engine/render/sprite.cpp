/*
 * Makes sprites that cover a whole texture, and scales their pixel region to texture coordinates.
 */
#include "engine/render/sprite.h"

namespace pelmora {

Ref<Sprite> Sprite::Create(Ref<Texture> texture, SpriteBorder border) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = texture->Name();
    sprite->region = {{0, 0}, Vec2(texture->Size())};
    // Moved last, since the name and the region are read from it first.
    sprite->texture = std::move(texture);
    sprite->border = border;
    return sprite;
}

Rect Sprite::UvRect() const {
    const Vec2 size(texture->Size());
    return {region.min / size, region.max / size};
}

}  // namespace pelmora
