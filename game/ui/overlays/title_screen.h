#pragma once

#include "engine/canvas/ui_rect.h"

namespace pelmora {

/// Greets a player who has never played, and holds the pause until "Jouer" is tapped.
class TitleScreen final : public Component {
public:
    /// Not in batch mode, nor once the save says that it was seen.
    static bool ShouldShow();
    static bool AnyShowing();

    /// Showing, and not yet fading out.
    static bool AnyWaiting();

    void Build(UiRect& root);

    /// Still true while it fades out.
    bool IsShowing() const { return _panel && _panel->IsActiveSelf(); }

    /// Saves that the title was seen, and fades it out. Only the first call counts.
    void Dismiss();

    /// Raised when the fade has ended and the pause is released.
    Signal<> Dismissed;

private:
    void Update() override;
    void OnDestroy() override;
    Routine FadeOut();

    Handle<SceneObject> _panel;
    Handle<UiRect> _logo;
    Handle<SceneObject> _play;
    bool _fading = false;
};

}  // namespace pelmora
