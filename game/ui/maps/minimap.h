#pragma once

#include <optional>

#include "game/ui/maps/map_markers.h"

namespace pelmora {

class UiText;

/// The round map in the top right corner: a still photograph of the ground, with the chef at its centre, the
/// monsters near him, and a countdown for each boss that is yet to come back.
class Minimap final : public Component {
public:
    static constexpr float ZoomIn = 2;
    static constexpr float ZoomOut = 1.2f;
    static constexpr float VisibleRadius = 16;  ///< Metres from the chef within which a monster has a dot.

    /// Called when the disc is tapped.
    std::function<void()> Tapped;

    void Build(UiRect& root);
    void Tap() const;
    void ToggleZoom() { _zoom = _zoom == ZoomIn ? ZoomOut : ZoomIn; }

    /// Where a point of the world is on the photograph, from (0, 0) in the south-west to (1, 1).
    Vec2 Normalized(Vec3 world) const;

    float CurrentZoom() const { return _zoom; }
    const Ref<Texture>& Photo() const { return _map->texture; }  ///< Null until the first one is taken.
    int ActiveDotCount() const { return _dots.Count(); }
    int BossTimerCount() const { return static_cast<int>(_activeTimers); }

private:
    struct BossTimer {
        Handle<UiRect> rect;
        Handle<UiText> label;
    };

    void LateUpdate() override;

    UiRect& BuildDisc(UiRect& root);
    void BuildLoupe(UiRect& root);
    void WatchZones();

    bool NeedsRetake(Vec3 chef) const;
    Routine TakePhoto();

    void ShowMonsters(Vec3 focus);
    void CenterOn(Vec3 chef);
    void ShowBossTimers(Vec3 focus);
    BossTimer& NextBossTimer();

    float _zoom = ZoomIn;
    Handle<UiRect> _content;
    Handle<UiImage> _map;
    Handle<UiRect> _markers;
    Handle<UiRect> _player;
    MonsterDots _dots;
    std::vector<BossTimer> _bossTimers;
    std::size_t _activeTimers = 0;

    Vec2 _center{0};  ///< Of the photograph: world x and z.
    RoutineHandle _snapshot;
    std::optional<float> _dirtyAt;  ///< Game time from which a change of the loaded zones calls for a retake.
};

}  // namespace pelmora
