#pragma once

#include "engine/canvas/pointer/pointer_handlers.h"
#include "engine/canvas/ui_rect.h"

namespace pelmora {

/// Takes the taps on its object's graphic and on those below, even when it has nothing to do with them. It
/// has no look of its own.
class UiButton final : public UiElement, public ClickHandler {
public:
    bool interactive = true;

    static auto Authored() { return std::tuple{&UiButton::interactive}; }

    /// For a listener that may die before the button: `Listen(button.Clicked(), ...)`.
    const Signal<>& Clicked() const { return _clicked; }

    /// Listeners run in the order given. This one stays as long as the button does.
    void AddListener(std::function<void()> listener) { Listen(_clicked, std::move(listener)); }
    void RemoveAllListeners() { _clicked.DisconnectAll(); }

    /// Runs the listeners, if it is interactive.
    void Click() {
        if (interactive) _clicked.Raise();
    }

private:
    void OnClick(const UiPointer& /*pointer*/) override { Click(); }

    Signal<> _clicked;
};

}  // namespace pelmora
