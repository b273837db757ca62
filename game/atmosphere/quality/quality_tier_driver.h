#pragma once

#include "engine/scene/scene_object.h"
#include "game/atmosphere/quality/distance_switch.h"

namespace pelmora {

class Camera;

/// Puts the quality tier into effect in the single world: the frame rate, real and blob shadows, the culling
/// of small decor, and far lights and particles.
class QualityTierDriver final : public Component {
public:
    static constexpr int SmallDecorLayer = 30;
    static constexpr int MobileFrameRate = 60;
    static constexpr int FallbackFrameRate = 30;

    /// Gives up 60 frames a second for a steady 30, for the rest of the run.
    static void FallBackTo30();
    static bool CadenceFallback();

private:
    void OnEnable() override;
    void OnDisable() override { _zoneLoaded = {}; }
    void LateUpdate() override;

    void ApplyTier();
    void ApplyCullDistances();
    void DrawBlobs();
    void StartZonePass(ZoneRoot& root);
    Routine DressDecor(Handle<ZoneRoot> root);

    float _next = 0;  ///< Unscaled time of the next distance check.
    int _version = -1;
    Handle<Camera> _camera;
    DistanceSwitch _distanceSwitch;
    std::vector<Handle<ZoneRoot>> _readyRoots;  ///< Kept between the distance checks.
    std::unordered_set<Handle<ZoneRoot>> _processing;
    Connection _zoneLoaded;
};

}  // namespace pelmora
