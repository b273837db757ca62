#pragma once

#include <string>

#include "engine/canvas/ui_rect.h"

namespace pelmora {

class UiImage;
class UiText;

/// The line along the bottom of a menu's card that tells how a purchase went.
class MessageLine final : public Component {
public:
    /// In real time.
    static constexpr float MessageSeconds = 3;

    static MessageLine& Create(UiRect& plank);

    void Say(std::string text);
    void Clear();

private:
    void Update() override;

    Handle<UiImage> _back;  ///< Hides the last row of a full list, whose words would mix with these.
    Handle<UiText> _label;
    float _until = 0;
};

}  // namespace pelmora
