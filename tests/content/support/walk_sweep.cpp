#include "tests/content/support/walk_sweep.h"

#include <set>
#include <span>

#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "game/play/chef/player_vitals.h"
#include "game/play/monsters/spawner.h"
#include "game/play/session/game_session.h"

namespace pelmora {

namespace {

constexpr double FrameSeconds = 1.0 / 30;

/// Beyond his side, what is this near makes the point worth a walk.
constexpr float Nearby = 1;
constexpr float KneeHeight = 0.5f;
constexpr float HighestFloor = 0.4f;

/// A walk ends where he stops, or after this.
constexpr int MostWalkFrames = 24;
/// A frame in which he makes less than this share of his pace is a stop.
constexpr float StopShare = 0.05f;
/// Each way beside his heading is tried for this long, and is open if it takes him a quarter of his pace.
constexpr int SideFrames = 4;
constexpr float SideShare = 0.25f;
constexpr float SideDegrees[] = {-90, -45, 45, 90};

/// Nearer than this to his side, a thing touches him.
constexpr float Touching = 0.06f;

/// Pockets nearer than this are one.
constexpr float SamePlace = 0.5f;

PlayerVitals& Chef() {
    return *PlayerVitals::Instance();
}

Vec2 Flat(Vec3 point) {
    return {point.x, point.z};
}

/// Level, and with +y north as the stick has it.
Vec2 Heading(float degrees) {
    return {std::sin(Radians(degrees)), std::cos(Radians(degrees))};
}

std::optional<float> FloorAt(Vec2 point) {
    const auto hit = Physics::Raycast({point.x, 2.5f, point.y}, Axis::Down, 4);
    if (!hit || std::abs(hit->point.y) > HighestFloor) return std::nullopt;
    return hit->point.y;
}

struct Touch {
    const Collider* collider;
    float degrees;  ///< Towards its nearest point.
    float gap;
    std::string name;
};

/// What lies within `reach` of his side at his knees, each at its nearest, as rays every few degrees find it.
std::vector<Touch> TouchesAt(Vec3 feet, float reach) {
    constexpr float Step = 5;
    const float radius = Chef().Controller().Radius();
    std::vector<Touch> touches;
    for (float degrees = 0; degrees < 360; degrees += Step) {
        const Vec2 way = Heading(degrees);
        // A ray that starts in him passes through him.
        const auto hit = Physics::Raycast(feet + Vec3(0, KneeHeight, 0), {way.x, 0, way.y}, radius + reach);
        if (!hit) continue;
        const Collider* collider = hit->collider.Get();
        const float gap = hit->distance - radius;
        const auto known = std::ranges::find(touches, collider, &Touch::collider);
        if (known == touches.end()) {
            touches.push_back({collider, degrees, gap, collider->Object().Name()});
        } else if (gap < known->gap) {
            known->degrees = degrees;
            known->gap = gap;
        }
    }
    return touches;
}

/// Whether two things hold him from opposite sides, in a gap of about his own width.
bool IsSqueezed(std::span<const Touch> touches) {
    constexpr float Opposite = 140;
    for (const Touch& one : touches) {
        for (const Touch& other : touches) {
            if (std::abs(std::remainder(one.degrees - other.degrees, 360.0f)) >= Opposite) return true;
        }
    }
    return false;
}

std::vector<std::string> NamesOf(std::span<const Touch> touches) {
    std::vector<std::string> names;
    for (const Touch& touch : touches) {
        if (std::ranges::find(names, touch.name) == names.end()) names.push_back(touch.name);
    }
    return names;
}

class Walker {
public:
    explicit Walker(TestEngine& game)
        : _game(game),
          _pace(
              static_cast<float>(GameSession::Instance()->Stats().Get(StatType::MoveSpeed) * FrameSeconds)) {}

    void PutAt(Vec3 feet) { Chef().Teleport(feet, Chef().Rotation()); }

    /// Whether he stands there without being pushed out of anything.
    bool FitsAt(Vec3 feet) {
        PutAt(feet);
        Chef().Controller().Move({0, -0.05f, 0});
        constexpr float Overlap = -0.005f;
        return Distance(Flat(Chef().Position()), Flat(feet)) < 0.01f && TouchesAt(feet, Overlap).empty();
    }

    /// Steers one frame, and gives how far he went.
    float Steer(Vec2 tilt) {
        const Vec2 before = Flat(Chef().Position());
        Input::Send(StickEvent{.tilt = tilt});
        _game.Step();
        return Distance(Flat(Chef().Position()), before);
    }

    void LetGo() {
        Input::Send(StickEvent{});
        _game.Step();
    }

    /// Walks that way until he stops: where he stopped, or nothing if he did not.
    std::optional<Vec3> WalkUntilHeld(Vec2 way) {
        for (int frame = 0; frame < MostWalkFrames; ++frame) {
            if (Steer(way) < StopShare * _pace) return Chef().Position();
        }
        return std::nullopt;
    }

    bool IsOpen(Vec3 from, Vec2 way) {
        PutAt(from);
        float went = 0;
        for (int frame = 0; frame < SideFrames; ++frame) went += Steer(way);
        return went >= SideShare * SideFrames * _pace;
    }

private:
    TestEngine& _game;
    float _pace;  ///< Metres a frame at full tilt.
};

}  // namespace

void WalkSweep::Run(TestEngine& game) {
    game.Time().frameSeconds = FrameSeconds;
    for (const Handle<Spawner> spawner : std::vector(Spawner::All())) spawner->Object().SetActive(false);
    PlayerVitals::Invulnerable() = true;

    Walker walker(game);
    std::set<std::pair<int, int>> places;
    for (float x = area.min.x; x <= area.max.x; x += spacing) {
        for (float z = area.min.y; z <= area.max.y; z += spacing) {
            const Vec2 point{x, z};
            const std::optional<float> floor = FloorAt(point);
            if (!floor) continue;
            const Vec3 feet{x, *floor + 0.02f, z};
            if (!walker.FitsAt(feet) || TouchesAt(Chef().Position(), Nearby).empty()) continue;
            ++points;
            for (float degrees = 0; degrees < 360; degrees += 45) {
                ++walks;
                walker.PutAt(feet);
                const Vec2 way = Heading(degrees);
                const std::optional<Vec3> held = walker.WalkUntilHeld(way);
                if (!held) continue;
                const std::vector<Touch> touches = TouchesAt(*held, Touching);
                const bool stuck = IsSqueezed(touches) || std::ranges::none_of(SideDegrees, [&](float side) {
                                       return walker.IsOpen(*held, Heading(degrees + side));
                                   });
                const auto place = std::pair{static_cast<int>(std::floor(held->x / SamePlace)),
                                             static_cast<int>(std::floor(held->z / SamePlace))};
                if (stuck && places.insert(place).second)
                    pockets.push_back({Flat(*held), point, way, NamesOf(touches)});
            }
            walker.LetGo();
        }
    }
    PlayerVitals::Invulnerable() = false;
}

}  // namespace pelmora
