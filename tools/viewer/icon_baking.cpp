/*
 * Bakes an outlined, transparent icon for each item and one of the chef's head for the window, and
 * writes them as PNG assets. Every model goes the same way: it is hung on a temporary stand,
 * rolled, photographed without a floor, inked round its edge, saved and destroyed. All of them
 * share one engine and one studio.
 */
#include "tools/viewer/icon_baking.h"

#include <fmt/core.h>

#include "content/chef/chef.h"
#include "content/items/item_looks.h"
#include "content/items/items.h"
#include "content/kit/models.h"
#include "engine/image/png.h"
#include "engine/platform/assets.h"
#include "engine/render/environment.h"
#include "game/play/outfit/chef_outfit.h"
#include "tools/studio/scratch_engine.h"
#include "tools/studio/studio.h"

namespace pelmora {
namespace {

constexpr Int2 IconSize{192, 192};
// On 192 pixels this leaves at least 7 clear on each side, enough for the outline.
constexpr float IconFill = 0.92f;
constexpr int OutlineWidth = 4;  ///< Pixels.
constexpr Color OutlineInk = Color::Hex(0x3A2230);

/// Lighter than a garden's, since variants darken their icons.
constexpr SkyBands BrightRoom{{0.86f, 0.9f, 1}, {0.86f, 0.88f, 0.96f}, {0.62f, 0.62f, 0.7f}};

struct IconPose {
    float roll;  ///< Degrees in the picture's plane.
    float turn;
    float pitch;
};

/// By slot. A weapon lies along the diagonal, where it is largest.
constexpr IconPose ItemPoses[] = {{42, -14, 22}, {8, 14, 12}, {0, 16, 14}};
constexpr IconPose PortraitPose{0, 8, 20};

/// How much of a pixel the picture covers once it is grown by the outline's width.
float GrownCover(const Bitmap& picture, Int2 at) {
    const Int2 low = glm::max(at - OutlineWidth, 0);
    const Int2 high = glm::min(at + OutlineWidth, picture.Size() - 1);
    float cover = 0;
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            // Makes the brush round with a soft rim: an opaque pixel counts fully up to 3.5 pixels
            // away, half at 4 and not at all from 4.5.
            const float reach = Clamp01(OutlineWidth + 0.5f - Distance(Vec2(x, y), Vec2(at)));
            cover = std::max(cover, reach * picture.At(x, y).ToColor().a);
        }
    }
    return cover;
}

/// An inked edge, so that steel and linen show on a pale tile.
Bitmap Outlined(const Bitmap& picture) {
    // A separate bitmap, because GrownCover must read the neighbours' alpha before any outline is
    // added to it.
    Bitmap outlined(picture.Size());
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Color pixel = picture.At(x, y).ToColor();
            outlined.At(x, y) =
                Color32::From(Lerp(OutlineInk, pixel, pixel.a).WithAlpha(GrownCover(picture, {x, y})));
        }
    }
    return outlined;
}

void Bake(Studio& studio, SceneObject& model, const IconPose& pose, std::string_view asset) {
    SceneObject& stand = SceneObject::Create("Stand");
    model.SetParent(&stand);
    // The roll goes on the model and not on the stand, whose rotation Portrait overwrites.
    model.SetLocalRotation(Euler(0, 0, pose.roll) * model.LocalRotation());
    const StudioShot shot{.turn = pose.turn, .pitch = pose.pitch, .fill = IconFill, .size = IconSize};
    const std::size_t bytes =
        Png::Write(Outlined(studio.Portrait(stand, shot)), AssetPath(asset), Png::Channels::Rgba).Take();
    fmt::print("{}: {} bytes\n", asset, bytes);
    // Must be gone before the next model is built, or it would stand in that picture too.
    stand.DestroyNow();
}

}  // namespace

void BakeIcons() {
    ScratchEngine engine;
    Studio studio(std::nullopt);
    // Has to follow the studio's construction, which sets an ambient light of its own.
    Environment().ambient = BrightRoom;
    for (const ItemLook& item : ItemLooks()) {
        SceneObject& model = SceneObject::Create(std::string(item.id));
        Models::Build(item.recipe, model);
        // The slot's number is the index, so ItemPoses must keep the order of the slots.
        Bake(studio, model, ItemPoses[static_cast<int>(item.slot)], IconAssetOf(item.id));
    }
    SceneObject& wings = SceneObject::Create("Wings");
    // The chef stays hidden as a whole. Only the head is drawn, once Bake has moved it from here
    // to the stand.
    wings.SetActive(false);
    const ChefOutfit& outfit = *BuildChefModel(wings).Find<ChefOutfit>();
    outfit.defaultHead->SetActive(false);
    outfit.VisualOf("toque")->SetActive(true);
    Bake(studio, *wings.FindInChildren("head"), PortraitPose, WindowIconAsset);
}

}  // namespace pelmora
