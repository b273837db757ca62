#include "engine/image/mip_levels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace pelmora {

namespace {

/// Where a new pixel's centre falls among the old ones: the two nearest and the weight of the second.
struct Tap {
    int first = 0;
    int second = 0;
    float weight = 0;
};

std::vector<Tap> TapsAlong(int from, int to) {
    std::vector<Tap> taps(static_cast<std::size_t>(to));
    const float step = static_cast<float>(from) / static_cast<float>(to);
    for (int i = 0; i < to; ++i) {
        const float at = (static_cast<float>(i) + 0.5f) * step - 0.5f;
        const float below = std::floor(at);
        const int first = static_cast<int>(below);
        taps[i] = {std::clamp(first, 0, from - 1), std::clamp(first + 1, 0, from - 1), at - below};
    }
    return taps;
}

/// Bytes to the values that are averaged, and back, for one kind of channel.
class Channel {
public:
    explicit Channel(bool asLight) : _asLight(asLight) {
        for (int byte = 0; byte < 256; ++byte) _values[byte] = Decoded(static_cast<float>(byte) / 255);
        // A value is rounded to the byte whose span holds it: each span ends half way to the next byte.
        for (int byte = 0; byte < 255; ++byte) _ends[byte] = Decoded((static_cast<float>(byte) + 0.5f) / 255);
        _ends[255] = std::numeric_limits<float>::infinity();
        for (int step = 0; step < Steps; ++step) {
            const float start = static_cast<float>(step) / (Steps - 1);
            _firstBytes[step] = static_cast<std::uint8_t>(
                std::upper_bound(_ends.begin(), _ends.end() - 1, start) - _ends.begin());
        }
    }

    float Value(std::uint8_t byte) const { return _values[byte]; }

    /// The byte at the start of the value's step, then on through the few spans that the step may cross.
    std::uint8_t Byte(float value) const {
        int byte = _firstBytes[static_cast<int>(std::clamp(value, 0.0f, 1.0f) * (Steps - 1))];
        while (value >= _ends[byte]) ++byte;
        return static_cast<std::uint8_t>(byte);
    }

private:
    float Decoded(float stored) const { return _asLight ? Color{stored, stored, stored}.Linear().r : stored; }

    static constexpr int Steps = 1 << 16;

    bool _asLight;
    std::array<float, 256> _values{};
    std::array<float, 256> _ends{};
    std::array<std::uint8_t, Steps> _firstBytes{};
};

}  // namespace

Bitmap HalvedLevel(std::span<const Color32> pixels, Int2 size, bool srgb) {
    if (size.x < 1 || size.y < 1 || pixels.size() != static_cast<std::size_t>(size.x) * size.y)
        throw std::invalid_argument("A picture to halve needs a positive size and a pixel for each place.");
    static const Channel Plain(false);
    static const Channel Light(true);
    const Channel& colour = srgb ? Light : Plain;

    const Int2 half = glm::max(size / 2, Int2(1));
    const std::vector<Tap> columns = TapsAlong(size.x, half.x);
    const std::vector<Tap> rows = TapsAlong(size.y, half.y);
    Bitmap level(half);
    for (int y = 0; y < half.y; ++y) {
        const Tap& row = rows[y];
        const Color32* lower = &pixels[static_cast<std::size_t>(row.first) * size.x];
        const Color32* upper = &pixels[static_cast<std::size_t>(row.second) * size.x];
        for (int x = 0; x < half.x; ++x) {
            const Tap& column = columns[x];
            const Color32 corners[] = {lower[column.first], lower[column.second], upper[column.first],
                                       upper[column.second]};
            const float weights[] = {(1 - column.weight) * (1 - row.weight), column.weight * (1 - row.weight),
                                     (1 - column.weight) * row.weight, column.weight * row.weight};
            float r = 0, g = 0, b = 0, a = 0;
            for (int corner = 0; corner < 4; ++corner) {
                r += weights[corner] * colour.Value(corners[corner].r);
                g += weights[corner] * colour.Value(corners[corner].g);
                b += weights[corner] * colour.Value(corners[corner].b);
                a += weights[corner] * Plain.Value(corners[corner].a);
            }
            level.At(x, y) = {colour.Byte(r), colour.Byte(g), colour.Byte(b), Plain.Byte(a)};
        }
    }
    return level;
}

}  // namespace pelmora
