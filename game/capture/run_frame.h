#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/zones/zone_id.h"
#include "engine/maths/vectors.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace pelmora {

class Material;
class ReflectionProbe;

/// How a run names the pictures that it writes.
enum class ShotNaming {
    TagDashName,  ///< "apres-raccord-nord-foret.png"
    PrefixName,   ///< "raccord-potager.png", after an optional prefix
    Exact,        ///< the name is the whole file name
};

/// What sets one developer run apart from the others. Runs are unattended: each ends by itself, with status 0
/// only if it wrote everything, and never touches the player's own save.
struct RunFrame {
    std::string_view name;          ///< Of the run's object.
    std::string_view folderSwitch;  ///< Followed by the output folder.
    std::string_view tagSwitch;     ///< Empty when the run has no tag.
    std::string_view defaultTag;
    ShotNaming naming = ShotNaming::TagDashName;
    std::string_view logPrefix;   ///< Before each line that the run logs.
    float pauseAfterShot = 0.5f;  ///< Real seconds, so that the picture is on disk before the scene changes.
};

/// The steps that every run is made of. A run is a component on an object of its own that outlives scene
/// loads; a step that fails logs why and quits with status 1, keeping whatever was written.
class CaptureRun : public Component {
public:
    /// For a start-up hook. Reads the folder switch, creates the folder, points the game at a new save inside
    /// it and adds the run on an object named after it. Null when the switch is absent. A run that cannot be
    /// made, or that would write outside its folder or into the player's, throws: the program stops at once.
    template <class Run>
    static Run* Boot(const RunFrame& frame) {
        const std::optional<RunFolder> folder = Prepare(frame);
        return folder ? &Add<Run>(MakeHolder(frame), frame, *folder) : nullptr;
    }

    struct RunFolder {
        std::string folder;
        std::string tag;
    };

    /// The first half of `Boot`, for a run that its host adds later. None when the switch is absent.
    static std::optional<RunFolder> Prepare(const RunFrame& frame);

    /// The same, but without the fresh save: the folder is only checked and created.
    static std::optional<RunFolder> PrepareFolder(const RunFrame& frame);

    template <class Run>
    static Run& Add(SceneObject& holder, const RunFrame& frame, const RunFolder& folder) {
        Run& run = holder.template Add<Run>();
        run.Configure(frame, folder);
        return run;
    }

    const std::string& Folder() const { return _folder; }
    std::string PathOf(std::string_view file) const;

    /// Starts the tour, once; by default the run starts with its component.
    void Begin();

    /// The zone's day and dusk skies and its reflection probe, for the photos that change the sky.
    void TakeSkies(Ref<Material> day, Ref<Material> dusk, Handle<ReflectionProbe> probe) {
        _skyDay = std::move(day);
        _skyDusk = std::move(dusk);
        _probe = probe;
    }
    const Ref<Material>& SkyDay() const { return _skyDay; }
    const Ref<Material>& SkyDusk() const { return _skyDusk; }
    Handle<ReflectionProbe> Probe() const { return _probe; }

protected:
    void Start() override;

    /// The run's own story, which may throw. The run quits when it ends.
    virtual Routine Tour() = 0;

    /// Until the world stands with these zones loaded, in order, and a moment more.
    Routine WaitForWorld(std::vector<ZoneId> firstZones, float settleSeconds = 1);
    Routine DismissTitle();
    void OpenEveryFrontier();

    /// Protects the chef until the process ends: healed every frame, and never hurt.
    void ProtectChef();

    /// Moves the chef at once to a world position, and turns him to a heading in degrees (0 faces north).
    static void PlaceChef(Vec3 position);
    static void TurnChef(float yaw);

    /// A capture of the screen at twice its size, `wait` real seconds from now, then the run's pause.
    Routine Shot(std::string_view name, float wait);

    /// A capture of the screen at its own size, interface included, without a log line; the wait is in real
    /// or in game seconds.
    Routine Snap(std::string_view file, float wait, bool realTime);

    /// Logs, and makes the run's exit status 1.
    void Fail(std::string_view why);

    void Say(std::string_view line) const;

    /// Walks the chef to a point with his own controller, so that he collides, climbs and crosses zones as in
    /// play, for at most 25 s of game time. `turns` also faces him the way he goes, running.
    Routine Walk(Vec3 to, float speed, bool turns = true, std::function<void()> afterEachStep = nullptr);

    void Configure(const RunFrame& frame, const RunFolder& folder);

    /// Stops the program at once when the folder is the player's own, whose save a run would delete.
    static void RefusePlayersFolder(const RunFrame& frame, const std::string& folder);

    /// Makes the folder, parents included, or stops the program.
    static void CreateFolder(const RunFrame& frame, const std::string& folder);

    /// A fresh save in the folder: the game starts a new one there.
    static void FreshSave(const RunFrame& frame, const std::string& folder);

    /// Absent until the zone has painted them.
    Ref<Material> _skyDay;
    Ref<Material> _skyDusk;
    Handle<ReflectionProbe> _probe;

private:
    static SceneObject& MakeHolder(const RunFrame& frame);

    Routine Guarded();
    std::string FileName(std::string_view name) const;

    const RunFrame* _frame = nullptr;
    bool _begun = false;
    std::string _folder;
    std::string _tag;
};

}  // namespace pelmora
