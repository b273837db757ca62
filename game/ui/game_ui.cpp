#include "game/ui/game_ui.h"

#include "engine/canvas/canvas.h"
#include "game/ui/canvas_fit.h"
#include "game/ui/safe_area_inset.h"
#include "game/ui/toolkit/ui_factory.h"

namespace pelmora {

void GameUi::Start() {
    UiFactory::SetTheme(theme);
    UiRect& root = CreateCanvas();

    // Last, so that it finds every part that hangs from the top edge.
    root.Add<SafeAreaInset>();
}

UiRect& GameUi::CreateCanvas() {
    UiRect& root = Object().CreateChild("Canvas").Add<Canvas>().Rect();
    root.Add<CanvasFit>();
    return root;
}

}  // namespace pelmora
