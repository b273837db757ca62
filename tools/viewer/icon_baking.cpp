#include "tools/viewer/icon_baking.h"

#include <fmt/core.h>

#include "content/chef/chef.h"
#include "content/items/item_looks.h"
#include "content/items/items.h"
#include "content/kit/models.h"
#include "engine/image/png.h"
#include "engine/platform/assets.h"
#include "tools/studio/scratch_engine.h"
#include "tools/studio/studio.h"

namespace pelmora {
namespace {

constexpr Int2 IconSize{192, 192};
constexpr float IconFill = 0.96f;

struct IconPose {
    float roll;  ///< Degrees in the picture's plane.
    float turn;
    float pitch;
};

/// By slot. A weapon lies along the diagonal, where it is largest.
constexpr IconPose ItemPoses[] = {{42, 16, 14}, {8, 14, 20}, {0, 16, 14}};
constexpr IconPose PortraitPose{0, 10, 16};

void Bake(Studio& studio, SceneObject& model, const IconPose& pose, std::string_view asset) {
    SceneObject& stand = SceneObject::Create("Stand");
    model.SetParent(&stand);
    model.SetLocalRotation(Euler(0, 0, pose.roll) * model.LocalRotation());
    const StudioShot shot{.turn = pose.turn, .pitch = pose.pitch, .fill = IconFill, .size = IconSize};
    const std::size_t bytes =
        Png::Write(studio.Portrait(stand, shot), AssetPath(asset), Png::Channels::Rgba).Take();
    fmt::print("{}: {} bytes\n", asset, bytes);
    stand.DestroyNow();
}

}  // namespace

void BakeIcons() {
    ScratchEngine engine;
    Studio studio(std::nullopt);
    for (const ItemLook& item : ItemLooks()) {
        SceneObject& model = SceneObject::Create(std::string(item.id));
        Models::Build(item.recipe, model);
        Bake(studio, model, ItemPoses[static_cast<int>(item.slot)], IconAssetOf(item.id));
    }
    SceneObject& wings = SceneObject::Create("Wings");
    wings.SetActive(false);
    Bake(studio, *BuildChefModel(wings).FindInChildren("head"), PortraitPose, WindowIconAsset);
}

}  // namespace pelmora
