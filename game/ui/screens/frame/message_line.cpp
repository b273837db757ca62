#include "game/ui/screens/frame/message_line.h"

#include "engine/runtime/time.h"
#include "game/ui/toolkit/ui_factory.h"

namespace pelmora {

MessageLine& MessageLine::Create(UiRect& plank) {
    UiRect& area = UiFactory::Rect(plank, "Message", UiArea::AlongBottom({30, 14}, {-30, 80}));
    auto& line = area.Add<MessageLine>();
    line._label = UiFactory::Label(area, "", {.size = 40, .color = UiTheme::Cream});
    return line;
}

void MessageLine::Say(std::string text) {
    _label->text = std::move(text);
    _until = Time::Unscaled() + MessageSeconds;
}

void MessageLine::Clear() {
    _label->text.clear();
}

void MessageLine::Update() {
    if (Time::Unscaled() > _until) Clear();
}

}  // namespace pelmora
