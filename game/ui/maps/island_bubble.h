#pragma once

#include "core/zones/zone_id.h"
#include "engine/canvas/ui_rect.h"

namespace pelmora {

class UiButton;
class UiText;

/// The wooden bubble of the world map. It tells of one island, and posts the assistant there or recalls it.
class IslandBubble final : public UiElement {
public:
    static constexpr float ShownSeconds = 7;  ///< Unscaled.

    /// Hidden. It places itself over `square`, whose centre is the card's while it is not panned.
    static IslandBubble& Create(UiRect& card, UiRect& square);

    void Show(ZoneId zone);
    void Hide() { Object().SetActive(false); }

private:
    void LateUpdate() override;

    void BuildLines(UiRect& plank);
    void BuildPostButton();
    void RefreshPostButton();
    void FloatOverIsland();
    void TogglePost();

    Handle<UiRect> _square;
    Handle<UiText> _title;
    Handle<UiText> _state;
    Handle<UiText> _boss;
    Handle<UiButton> _postButton;
    Handle<UiText> _postLabel;
    ZoneId _zone = ZoneId::Potager;
    float _until = 0;
};

}  // namespace pelmora
