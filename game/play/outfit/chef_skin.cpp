/*
 * Dyes the chef's garments in the colours of the equipped skin, on every outfit found and on the
 * assistant's body. A pass runs at the start, whenever the entitlements change, and at a steady
 * interval. Each pass gives `Recolouring` a function that turns an authored material into its dyed
 * copy, or returns it as it is.
 */
#include "game/play/outfit/chef_skin.h"

#include <fmt/core.h>

#include "core/economy/entitlements.h"
#include "core/economy/skin_catalog.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene.h"
#include "game/play/assistant/assistant_pet.h"
#include "game/play/outfit/chef_outfit.h"
#include "game/play/outfit/recolouring.h"
#include "game/play/session/game_session.h"

namespace pelmora {
namespace {

struct Garment {
    std::string_view material;  ///< A part of its name.
    // Points to a member, so that one table serves every palette.
    std::array<float, 3> SkinPalette::*color;
    char key;
};

constexpr Garment Garments[] = {
    {"Chef_Blanc", &SkinPalette::Uniform, 't'},
    {"Chef_Foulard", &SkinPalette::Scarf, 'f'},
};

Ref<Material> Dyed(const Ref<Material>& authored, const SkinPalette& palette) {
    for (const Garment& garment : Garments) {
        // Matches a part of the name, and the first garment that fits wins.
        if (authored->name.find(garment.material) == std::string::npos) continue;
        const auto [red, green, blue] = palette.*garment.color;
        // The garment's key keeps the suffixes of uniform and scarf apart, as both share the
        // palette's id.
        return Recolouring::SharedCopy(*authored, fmt::format("_{}_{}", palette.Id, garment.key),
                                       {red, green, blue});
    }
    return authored;
}

}  // namespace

void ChefSkin::ApplyAll() {
    const Handle<GameSession> session = GameSession::Instance();
    if (!session) return;
    const std::string skinId = session->Entitlements().EquippedSkin().value_or("");
    Scenes::FindAll(_outfits, Inactive::Include);
    for (const Handle<ChefOutfit>& outfit : _outfits) Apply(outfit->Object(), skinId);
    Scenes::FindAll(_pets);
    for (const Handle<AssistantPet>& pet : _pets) {
        // A pet without a body yet is left for a later pass.
        if (pet->Body()) Apply(*pet->Body(), skinId);
    }
}

void ChefSkin::Apply(const SceneObject& root, std::string_view skinId) {
    const SkinPalette* palette = SkinCatalog::Find(skinId);
    const auto dye = [&](const Ref<Material>& authored) {
        // An unknown id finds no palette, and every material then stays as authored.
        return palette ? Dyed(authored, *palette) : authored;
    };
    Recolouring::Apply(root, Recolouring::Reason::Skin, dye);
}

void ChefSkin::Start() {
    if (const Handle<GameSession> session = GameSession::Instance())
        Listen(session->Entitlements().Changed, &ChefSkin::ApplyAll);
    ApplyAll();
}

void ChefSkin::Update() {
    // On unscaled time, passes go on while game time is slowed or stopped.
    if (Time::Unscaled() < _next) return;
    _next = Time::Unscaled() + PassInterval;
    ApplyAll();
}

}  // namespace pelmora
