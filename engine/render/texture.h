#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/maths/color.h"
#include "engine/maths/vectors.h"
#include "engine/scene/handle.h"

namespace pelmora {

enum class Wrap { Clamp, Repeat };

struct TextureOptions {
    Wrap wrap = Wrap::Clamp;
    bool mipmaps = true;
    bool srgb = true;  ///< False for data that is not a colour, which shaders then read as it is.
    /// Only the graphics device reads the pixels: once it holds its copy, the texture lets its own go and
    /// `Pixels` is empty. For large pictures that nothing else looks at.
    bool deviceOnly = false;
};

/// A picture of four bytes a pixel, filtered bilinearly, with row 0 at the bottom. It either holds pixels or
/// is a target, which a camera draws into and which exists only on the graphics device.
class Texture final : public Tracked {
public:
    /// Throws std::invalid_argument unless the size is positive and there is one pixel for each place.
    static Ref<Texture> Create(std::string name, Int2 size, std::vector<Color32> pixels,
                               TextureOptions options = {});

    /// Asks `paint` for the colour at the centre of each pixel, given as 0..1 from the bottom left.
    static Ref<Texture> Paint(std::string name, Int2 size, const std::function<Color(Vec2 uv)>& paint,
                              TextureOptions options = {});

    /// Transparent until drawn into. `samples` smooths the edges of a camera without post effects.
    static Ref<Texture> CreateTarget(std::string name, Int2 size, int samples = 1);

    /// One opaque white pixel, shared.
    static const Ref<Texture>& White();

    const std::string& Name() const { return _name; }
    Int2 Size() const { return _size; }
    const TextureOptions& Options() const { return _options; }
    bool IsTarget() const { return _isTarget; }
    int Samples() const { return _samples; }

    /// Empty for a target, and for a `deviceOnly` texture once the device has it.
    std::span<const Color32> Pixels() const { return _pixels; }

    /// Told by the graphics device once it holds the pixels.
    void OnDevice() const;

private:
    Texture(std::string name, Int2 size, TextureOptions options);

    std::string _name;
    Int2 _size;
    TextureOptions _options;
    mutable std::vector<Color32> _pixels;
    bool _isTarget = false;
    int _samples = 1;
};

}  // namespace pelmora
