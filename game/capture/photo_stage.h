#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/maths/color.h"
#include "engine/maths/vectors.h"
#include "engine/render/environment.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace pelmora {

class EnemyBrain;
class PlayerVitals;
class Material;
class ReflectionProbe;
class SceneObject;
struct EnemyDefinition;

/// The light of one tour's photographs, by day unless it is marked dusk.
struct StageLook {
    Color fog;
    Vec3 sunEuler;
    Color sunColor;
    float sunIntensity;
    float fill;
    float rim;
    SkyBands day;  ///< The ambient palette.
    SkyBands dusk;
    std::string_view logPrefix;  ///< Before the name of each photo written.
    std::string_view logSuffix = " écrite";
    bool logsEachPhotoWhole = false;  ///< Its start and its end, with the frame and the time.
    bool healsChef = false;           ///< While a photo waits, so that he is whole in it.
};

/// A lens: the focus distance in metres, the aperture (the f-number) and the focal length in millimetres.
struct Focus {
    float distance, aperture, focalLength;
};

/// A live monster summoned round a centre: its display name, the angle from north in degrees, the distance.
struct Summoning {
    std::string_view name;
    float angle, distance;
};

/// A still model for a photo: a monster's display name, its place from the view's stage point, its yaw.
struct Posed {
    std::string_view name;
    Vec3 offset;
    float yaw;
};

/// A fight staged round the chef for the first view of a tour.
struct StagedFight {
    Vec3 center;
    float clearRadius;  ///< Monsters nearer than this go first, bosses with them unless they are spared.
    bool sparesBosses;
    std::span<const Summoning> summons;
    float chefYaw;
    Vec3 followOffset{0, 22, -13.5f};  ///< Of the camera, which goes on framing the chef.
    float settleSeconds = 1.5f;        ///< Real seconds between the chef's arrival and the monsters'.
};

/// Where a view's camera stands, what it looks at and its vertical field of view in degrees.
struct CameraShot {
    Vec3 from;
    Vec3 at;
    float fov;
};

/// A monster sent out of a view, and what it goes back to: the place it stood on, whether its brain was on
/// and whether its agent was.
struct SteppedAside {
    Handle<EnemyBrain> monster;
    Vec3 place;
    bool acting = false;
    bool walking = false;
};

/// The shadow distance and the fog's reach when a tour starts, for the views that change them for a while.
struct KeptRenderSettings {
    float shadowDistance;
    float fogStart;
    float fogEnd;

    static KeptRenderSettings Now();
    void RestoreFog() const;
    void Restore() const;  ///< The fog and the shadows.
};

/// The staging of scripted photo tours: portrait photos drawn off screen and written as PNG, the scene's
/// light for one view, depth of field, the chef moved onto the ground, monsters cleared, posed or summoned by
/// their display name, the camera aimed, overrides of the cameras read from a file, and views picked by
/// "-only".
class PhotoStage {
public:
    static constexpr Int2 PhotoSize{1080, 1920};

    PhotoStage(const StageLook& look, std::string folder, Ref<Material> skyDay, Ref<Material> skyDusk,
               Handle<ReflectionProbe> probe);

    /// Draws the main camera into a photo for `wait` real seconds, calling `each` every frame, then writes
    /// it. An error in writing it is thrown.
    Routine Photo(std::string name, float wait, std::function<void()> each, float fov);

    /// Photos in a row with no action of their own, named by `pattern` from their number.
    Routine Photos(std::string_view pattern, int count, float wait, float fov);

    void SetLights(Vec3 sunEuler, Color sunColor, float sunIntensity, float fill, float rim, Color fog,
                   bool dusk);

    /// The island's painted sky behind the views, by day or at dusk, with the reflections drawn again under
    /// it when it changes. Without the skies the camera still clears to the sky that the scene has.
    void ShowSky(bool dusk);
    void DefaultLights();

    /// Only the sun, the fill and the rim: the lights named "Soleil", "Remplissage" and "ContreJour".
    static void SetNamedLights(Vec3 sunEuler, Color sunColor, float sunIntensity, float fill, float rim);
    static void DepthOfField(bool on, float focus, float aperture, float focalLength);

    /// On with the lens, or off when there is none.
    static void DepthOfField(std::optional<Focus> focus);

    static void Aim(SceneObject& camera, Vec3 position, Vec3 target);

    /// A photo's action that aims the main camera on every frame, over whatever else moves it.
    static std::function<void()> Aiming(Vec3 position, Vec3 target);
    static std::function<void()> Aiming(CameraShot camera) { return Aiming(camera.from, camera.at); }

    /// Reads the camera overrides from the file that follows `overrideSwitch`, when there is one. A number
    /// that does not parse is thrown.
    void ReadCameraFile(std::string_view overrideSwitch);
    CameraShot Cam(const std::string& id, CameraShot builtIn) const;

    /// Puts the chef on whatever lies below the point, or at its height when nothing does.
    static void Teleport(Vec3 position);

    /// Kills the monsters nearer the point than `radius`, through their own deaths.
    static void Clear(Vec3 center, float radius, bool keepBoss);

    /// The kind of a spawner of the loaded scenes, by display name. Throws when none carries it.
    static Ref<const EnemyDefinition> Def(std::string_view displayName);

    /// A still model of a monster, which `made` holds until the view has been taken.
    static SceneObject& Make(std::vector<Handle<SceneObject>>& made, std::string_view displayName, Vec3 at,
                             float yaw);

    /// Still models of each, round the stage point.
    static void MakeAll(std::vector<Handle<SceneObject>>& made, std::span<const Posed> models, Vec3 stage);

    /// Every interface canvas drawn over the screen is switched off, for the rest of the run.
    static void HideTheInterface();

    /// Destroys the still models of a view.
    static void Forget(std::vector<Handle<SceneObject>>& made);

    /// A live monster at `distance` from the centre along `angle` degrees, turned towards it.
    static Handle<EnemyBrain> Summon(std::string_view displayName, Vec3 center, float angle, float distance);

    /// Clears round the centre, puts the chef there and, a moment later, the monsters round him, facing him.
    /// Throws without a follow camera.
    static Routine StageFight(StagedFight fight);

    /// The first live monster of the boss's rank, or none.
    static Handle<EnemyBrain> FirstBoss();

    /// Takes the monster out of the fight and parks it in its arena.
    static void Freeze(Handle<EnemyBrain> boss);

    /// Stops the monster, its agent with it, and sends it far behind the arena, out of every close-up.
    static SteppedAside StepAside(Handle<EnemyBrain> monster);

    /// Puts it back on its place, its brain and its agent as they were.
    static void StepBack(const SteppedAside& aside);

    /// Whether "-only" leaves the view in: every view when it is absent or empty.
    static bool Wanted(std::string_view id);

    /// The living chef and the main camera's object; a run without them cannot go on, and throws.
    static PlayerVitals& Chef();
    static SceneObject& CameraObject();

private:
    const StageLook& _look;
    std::string _folder;
    Ref<Material> _skyDay;
    Ref<Material> _skyDusk;
    Handle<ReflectionProbe> _probe;
    std::map<std::string, CameraShot, std::less<>> _cams;
};

}  // namespace pelmora
