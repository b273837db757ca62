#pragma once

#include "engine/canvas/ui_rect.h"

namespace pelmora {

class PlayerVitals;
class UiImage;
class UiText;

/// The bar that floats over the living chef. A hit shakes and flashes it, and leaves a pale trail that
/// catches up with the fill.
class LifeBar final : public Component {
public:
    static constexpr float BarHeight = 3.3f;  ///< Metres above the chef's feet.

    void Build(UiRect& root);

private:
    void Update() override;
    void LateUpdate() override;

    void FindChef();
    void FadeHit();
    void ShowLife();

    Handle<PlayerVitals> _chef;
    Handle<UiRect> _bar;
    Handle<UiImage> _back;
    Handle<UiRect> _trail;
    Handle<UiRect> _fill;
    Handle<UiText> _number;
    float _lifeShown = -1;

    // Both go from 1 at a hit to 0.
    float _shake = 0;
    float _flash = 0;
};

}  // namespace pelmora
