#pragma once

#include "engine/canvas/ui_rect.h"

namespace pelmora {

class UiText;

/// The name and life of the boss nearest to the chef, at the top of the screen.
class BossBar final : public Component {
public:
    static constexpr float Range = 16;  ///< Metres.

    void Build(UiRect& root);

private:
    void Update() override;

    Handle<UiRect> _bar;
    Handle<UiText> _name;
    Handle<UiRect> _fill;
};

}  // namespace pelmora
