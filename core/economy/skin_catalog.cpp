/*
 * A fixed table of skins, searched by exact id; the pointers and the span handed out refer to
 * static data and stay valid.
 */
#include "core/economy/skin_catalog.h"

#include <algorithm>

namespace pelmora::SkinCatalog {

namespace {

// In each row the first colour is the uniform and the second the scarf. `NameOf` covers the base
// outfit, which has no row.
constexpr SkinPalette Palettes[] = {
    {"skin_tablier_rouge", "Tablier rouge", {0.86f, 0.24f, 0.20f}, {1.00f, 0.97f, 0.90f}},
    {"skin_tablier_bleu", "Tablier bleu", {0.28f, 0.48f, 0.90f}, {1.00f, 0.84f, 0.25f}},
    {"skin_toque_doree", "Toque dorée", {1.00f, 0.84f, 0.34f}, {0.55f, 0.08f, 0.10f}},
    {"skin_nuit", "Chef de nuit", {0.22f, 0.20f, 0.40f}, {0.35f, 0.90f, 1.00f}},
    {SeasonSkin, "Gourmet de saison", {0.96f, 0.52f, 0.12f}, {0.30f, 0.75f, 0.30f}},
};

}  // namespace

std::span<const SkinPalette> All() {
    return Palettes;
}

const SkinPalette* Find(std::string_view id) {
    const auto* found = std::ranges::find(Palettes, id, &SkinPalette::Id);
    return found == std::end(Palettes) ? nullptr : found;
}

std::string_view NameOf(std::string_view id) {
    const SkinPalette* palette = Find(id);
    return palette ? palette->Name : "Tenue de base";
}

}  // namespace pelmora::SkinCatalog
