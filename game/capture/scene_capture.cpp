#include "game/capture/scene_capture.h"

#include "engine/scene/scene.h"
#include "game/capture/exact_switch.h"
#include "game/capture/photo_stage.h"
#include "game/ui/overlays/title_screen.h"
#include "game/world/launch/world_mode.h"

namespace pelmora {

namespace {

constexpr float TitleFade = 0.4f, Settling = 0.5f;

}  // namespace

void SceneCapture::OnCreate() {
    const std::optional<std::string> folder = ExactSwitchValue(_frame.folderSwitch);
    // A copy that streams into the world is not the scene that the run was asked of.
    const bool asked = _tourSwitch.empty() || HasExactSwitch(_tourSwitch);
    if (!folder || !asked || WorldMode::IsDuplicate(*this)) return Destroy();
    Configure(_frame, {.folder = *folder});
}

Routine SceneCapture::Tour() {
    co_await NextFrame();
    if (const Handle<TitleScreen> title = Scenes::FindFirst<TitleScreen>()) {
        title->Dismiss();
        co_await RealSeconds(TitleFade);
    }
    co_await GameSeconds(Settling);
    ProtectChef();
    PhotoStage::HideTheInterface();
    co_await Views();
}

}  // namespace pelmora
