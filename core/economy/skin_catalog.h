#pragma once

#include <array>
#include <span>
#include <string_view>

namespace pelmora {

/// The colours of a skin, as red, green and blue from 0 to 1.
struct SkinPalette {
    std::string_view Id;
    std::string_view Name;
    std::array<float, 3> Uniform;
    std::array<float, 3> Scarf;
};

namespace SkinCatalog {

/// The one skin that is earned, from the season pass, and not sold.
inline constexpr std::string_view SeasonSkin = "saison_gourmet";

std::span<const SkinPalette> All();

/// Null for anything else, such as the base outfit, which keeps its own colours.
const SkinPalette* Find(std::string_view id);

/// The name of the base outfit for an id that is no skin.
std::string_view NameOf(std::string_view id);

}  // namespace SkinCatalog

}  // namespace pelmora
