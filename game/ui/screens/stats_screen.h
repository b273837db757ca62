#pragma once

#include <vector>

#include "game/ui/screens/frame/menu_screen.h"

namespace pelmora {

class UiText;

/// The chef's numbers: three headlines, and a row for each stat. Built after the bag, it opens over it.
class StatsScreen final : public MenuScreen {
public:
    /// Needs the session.
    void Build(UiRect& root);

    /// The screen below stays open, and keeps its own hold on the pause.
    void ShowOverScreen() { Show(); }

private:
    void OnShow() override { Refresh(); }
    void Refresh();

    Handle<UiText> _dps;
    Handle<UiText> _health;
    Handle<UiText> _regen;
    std::vector<Handle<UiText>> _values;  ///< One for each row, from the top.
};

}  // namespace pelmora
