/*
 * Makes textures that hold pixels, and targets that hold none. Each way of making one ends in the
 * private constructor, which checks the size; `Paint` and `White` get there through `Create`,
 * which also checks the number of pixels.
 */
#include "engine/render/texture.h"

#include <stdexcept>

#include "engine/runtime/per_run.h"

namespace pelmora {

Texture::Texture(std::string name, Int2 size, TextureOptions options)
    : _name(std::move(name)), _size(size), _options(options) {
    // The message uses the member, because the parameter `name` has been moved from.
    if (size.x <= 0 || size.y <= 0) throw std::invalid_argument("Texture " + _name + " has no area.");
}

Ref<Texture> Texture::Create(std::string name, Int2 size, std::vector<Color32> pixels,
                             TextureOptions options) {
    Ref<Texture> texture(new Texture(std::move(name), size, options));
    // The cast comes before the product, so that a large area does not overflow an int.
    if (pixels.size() != static_cast<std::size_t>(size.x) * size.y)
        throw std::invalid_argument("The pixels of texture " + texture->_name + " do not match its size.");
    texture->_pixels = std::move(pixels);
    return texture;
}

Ref<Texture> Texture::Paint(std::string name, Int2 size, const std::function<Color(Vec2)>& paint,
                            TextureOptions options) {
    std::vector<Color32> pixels;
    // Goes row by row from the bottom, as pixels are stored. In a texture 4 wide, the first pixel
    // of a row asks for 0.125.
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x)
            pixels.push_back(Color32::From(paint((Vec2(x, y) + 0.5f) / Vec2(size))));
    }
    return Create(std::move(name), size, std::move(pixels), options);
}

Ref<Texture> Texture::CreateTarget(std::string name, Int2 size, int samples) {
    Ref<Texture> texture(new Texture(std::move(name), size, {.mipmaps = false}));
    texture->_isTarget = true;
    texture->_samples = std::max(samples, 1);
    return texture;
}

void Texture::OnDevice() const {
    // The swap gives the memory back, which `clear` would keep.
    if (_options.deviceOnly) std::vector<Color32>().swap(_pixels);
}

const Ref<Texture>& Texture::White() {
    struct Shared {
        // The local struct gives `PerRun` a type of its own, so that no other shared texture can
        // take its place.
        Ref<Texture> texture = Create("White", {1, 1}, {Color32::From(Colors::White)}, {.mipmaps = false});
    };
    return PerRun<Shared>().texture;
}

}  // namespace pelmora
