#pragma once

#include "engine/scene/scene_object.h"
#include "game/ui/toolkit/ui_theme.h"

namespace pelmora {

class UiRect;

/// Builds the whole interface when it starts, on a child named "Canvas". The session must exist by then.
class GameUi final : public Component {
public:
    /// Left empty, the interface still builds, with plain buttons and no pictures.
    UiTheme theme;

    static auto Authored() { return std::tuple{&GameUi::theme}; }

private:
    void Start() override;
    UiRect& CreateCanvas();
};

}  // namespace pelmora
