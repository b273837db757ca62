#pragma once

#include <string>
#include <vector>

#include "engine/canvas/ui_rect.h"

namespace pelmora {

class Spawner;
class UiText;

/// Floats a tag over each emptied spawner, which tells when its monsters come back.
class SpawnerTimers final : public Component {
public:
    static constexpr float Height = 1.2f;  ///< Metres above the spawner.
    static constexpr float TopBand = 330;  ///< Canvas units left to the bars and buttons.

    void Build(UiRect& root);

    /// The next daily reset on the device's clock: "01:00".
    static std::string ResetClock();

private:
    struct Tag {
        Handle<Spawner> spawner;
        Handle<UiRect> holder;
        Handle<UiText> caption;
        Handle<UiText> time;
    };

    void LateUpdate() override;

    /// Leaves one tag for each running spawner.
    void Sync();
    Tag MakeTag(Handle<Spawner> spawner);
    void Refresh(const Tag& tag) const;
    bool OnScreen(Vec2 position, Vec2 size) const;

    std::vector<Tag> _tags;  ///< In the order of `Spawner::All`.
    Handle<UiRect> _layer;
};

}  // namespace pelmora
