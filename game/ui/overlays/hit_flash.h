#pragma once

#include "engine/canvas/ui_image.h"

namespace pelmora {

class PlayerVitals;

/// Reddens the screen's edges when the chef is hit, the more for a heavier hit.
class HitFlash final : public Component {
public:
    void Build(UiRect& root);

private:
    void Update() override;
    void FindVitals();
    void OnHit(float damage);

    Handle<UiImage> _image;
    Handle<PlayerVitals> _vitals;
    float _alpha = 0;
};

}  // namespace pelmora
