/*
 * Shows a message over its own backing, and takes both away when its time is up.
 */
#include "game/ui/screens/frame/message_line.h"

#include "engine/runtime/time.h"
#include "game/ui/toolkit/ui_factory.h"

namespace pelmora {

MessageLine& MessageLine::Create(UiRect& plank) {
    UiImage& back =
        UiFactory::RoundedPanel(plank, "Message", UiTheme::Ink, UiArea::AlongBottom({30, 14}, {-30, 92}));
    UiRect& area = back.Rect();
    auto& line = area.Add<MessageLine>();
    line._back = back;
    line._label = UiFactory::Label(area, "", {.size = 40, .color = UiTheme::Cream});
    line._label->Rect().SetOffsets({0, 0}, {0, -12});
    line.Clear();
    return line;
}

void MessageLine::Say(std::string text) {
    _label->text = std::move(text);
    _back->SetEnabled(true);
    // Another message starts the time afresh: one said at 2 s stays until 5 s, whatever came
    // before it.
    _until = Time::Unscaled() + MessageSeconds;
}

void MessageLine::Clear() {
    _label->text.clear();
    _back->SetEnabled(false);
}

void MessageLine::Update() {
    // The deadline stays in the past afterwards, so this clears again on later frames, to no
    // effect.
    if (Time::Unscaled() > _until) Clear();
}

}  // namespace pelmora
