#pragma once

#include "engine/canvas/ui_text.h"

namespace pelmora {

class PlayerVitals;

/// Covers the view, without pausing, from the chef's death until he is back at the camp.
class DeathScreen final : public Component {
public:
    void Build(UiRect& root);
    bool IsShowing() const { return _panel && _panel->IsActiveSelf(); }

private:
    void Update() override;
    void OnDeath(float seconds);
    Routine CountDown(float seconds);

    Handle<SceneObject> _panel;
    Handle<UiRect> _card;
    Handle<UiText> _countdown;
    Handle<PlayerVitals> _vitals;
};

}  // namespace pelmora
