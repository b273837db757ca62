#include "game/ui/game_ui.h"

#include "engine/canvas/canvas.h"
#include "game/play/outfit/chef_skin.h"
#include "game/play/session/pass_tracker.h"
#include "game/ui/canvas_fit.h"
#include "game/ui/overlays/death_screen.h"
#include "game/ui/overlays/floating_text.h"
#include "game/ui/overlays/hit_flash.h"
#include "game/ui/overlays/title_screen.h"
#include "game/ui/safe_area_inset.h"
#include "game/ui/toolkit/ui_factory.h"

namespace pelmora {

void GameUi::Start() {
    UiFactory::SetTheme(theme);
    UiRect& root = CreateCanvas();

    // In drawing order: each part covers those before it.
    root.Add<HitFlash>().Build(root);
    root.Add<FloatingText>().Build(root);
    root.Add<PassTracker>();
    root.Add<ChefSkin>();
    root.Add<DeathScreen>().Build(root);
    if (TitleScreen::ShouldShow()) root.Add<TitleScreen>().Build(root);

    // Last, so that it finds every part that hangs from the top edge.
    root.Add<SafeAreaInset>();
}

UiRect& GameUi::CreateCanvas() {
    UiRect& root = Object().CreateChild("Canvas").Add<Canvas>().Rect();
    root.Add<CanvasFit>();
    return root;
}

}  // namespace pelmora
