#pragma once

#include "game/ui/game_ui.h"
#include "tests/engine/support/test_ui.h"
#include "tests/game/support/arena.h"

namespace pelmora {

/// Distinct button keys, and generated icons in place of the authored ones.
UiTheme PlainTheme();

/// The interface, with no theme yet, which builds in the next frame. A chef without a model gets a plain one,
/// for the bag to show.
GameUi& AddInterface();

struct UiArenaSetup {
    std::optional<SaveData> save;
    Int2 screen = HeadlessScreenSize;
    bool draws = false;  ///< Whether there is a graphics device, which the title and pictures need.
    bool titleSeen = true;
    bool chefAttacks = true;
    std::function<UiTheme()> theme = PlainTheme;  ///< Null for none.
    std::function<void(Scene&)> furnish;
};

/// The arena with the whole interface built over it.
class UiArena : public Arena {
public:
    explicit UiArena(const UiArenaSetup& setup = {});

    UiRect& Root() const;

    /// One of the parts that the interface root has added.
    template <class T>
    T& Part() const {
        return *Root().Object().Get<T>();
    }

    /// By a path of names, as `TestUi::Named` takes.
    void Tap(std::string_view path) { TestUi::Tap(*this, TestUi::Named(path)); }

    /// For a person to look at: writes the screen to "<name>.png" in the folder that the environment variable
    /// PELMORA_PICTURES names. While that is set every arena draws; otherwise this does nothing.
    void Photograph(const std::string& name) const;
};

}  // namespace pelmora
