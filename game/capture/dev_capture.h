#pragma once

#include <memory>
#include <vector>

#include "game/capture/photo_stage.h"
#include "game/capture/run_frame.h"

namespace pelmora {

/// The capture director of a zone scene, dormant unless "-capture" names a folder (letter case counts).
/// Armed, it points the game at a fresh save there and, once started, plays one scripted run of screenshots:
/// by default the title, the update dialog, play, the menus, loot, the bag, a death and the gallery; or the
/// reel that a further switch asks for ("-gallery", "-heroes", "-anim", "-sound"). Then it quits.
class DevCapture final : public CaptureRun {
public:
    // It must point the game at its save before the session wakes and reads one.
    static constexpr int ExecutionOrder = -200;

    static auto Authored() { return std::tuple{&DevCapture::heroDesigns}; }

    /// Start-up hook: makes the folder and the fresh save in it, before any save is read. A folder that is
    /// the player's own, or that cannot be made, stops the program.
    static void PrepareTheFolder();

    /// What sets one staged photo run apart, and the light of one of its views.
    struct StagedRun;
    struct LightSet;

    std::vector<Handle<SceneObject>> heroDesigns;  ///< Photographed with "-heroes".

private:
    void OnCreate() override;
    Routine Tour() override;

    Routine TitleAndUpdate();
    Routine ScreenRun();
    Routine Gallery();
    Routine Heroes();
    Routine Pose(std::string_view name, Vec3 spot);
    Routine AnimationReel();
    /// Each effect alone, the music alone for a whole pass, then busy fights over it, with "son.txt" saying
    /// when each was, for the measures of the mix.
    Routine SoundReel();
    void StageReel();

    // The staged photo runs, each a fixed list of views written as portrait photos.
    Routine Showcase();
    Routine World();
    Routine ChefAndTrees();
    void BeginStagedRun(const StagedRun& run);
    bool Wanted(std::string_view id) const;
    Routine CombatOpening();
    Routine Overview(std::string_view file);
    Routine DuskView(std::string_view file);
    void Light(const LightSet& light);
    void PoseTrio(Vec3 spot);
    void ClearMade();
    void RestoreFog();

    const StagedRun* _run = nullptr;
    std::unique_ptr<PhotoStage> _stage;
    std::vector<Handle<SceneObject>> _made;
    float _savedShadowDistance = 0;
    float _savedFogStart = 0, _savedFogEnd = 0;
};

}  // namespace pelmora
