/*
 * Walks agents along Detour corridors, frame by frame. Crowd::Step first makes sure that an agent
 * is on a mesh; then its Step follows the corridor's corners, steers round other agents and moves
 * the object, or carries it straight across a link. The route holds the mesh instance and the
 * corridor, whose points are in the instance's space, while goal, linkExit and _standsAt are in
 * the world's. By _standsAt, IsOnMesh notices that something else has moved the object.
 */
#include "engine/navigation/navigation_agent.h"

#include <DetourPathCorridor.h>

#include "engine/navigation/navigation_link.h"
#include "engine/navigation/walkable_mesh.h"
#include "engine/runtime/time.h"

namespace pelmora {

namespace {

constexpr int MostPolygons = 256;
constexpr int MostCorners = 8;
constexpr float AttachRadius = 1.5f;
constexpr float DestinationRadius = 6;
constexpr float ReplanSeconds = 0.5f;
constexpr float SmallShift = 1;  ///< A destination that moves less than this drags the path along.
constexpr float Arrived = 0.02f;
constexpr float ShortcutRange = 12;
constexpr float AvoidanceGap = 1;  ///< Between two bodies, where they begin to steer apart.
constexpr float SlowestTurning = 0.15f;

}  // namespace

struct NavigationAgent::Route {
    Handle<NavigationInstance> instance;
    dtPathCorridor corridor;
    std::optional<Vec3> linkExit;  ///< When the corridor ends at a link.
    bool isCrossing = false;
    Vec3 goal;
    float untilReplan = 0;

    const WalkableMesh& Mesh() const { return *instance->data; }
    Vec3 Here() const { return {corridor.getPos()[0], corridor.getPos()[1], corridor.getPos()[2]}; }

    // An empty instance afterwards means that no mesh is near enough. The corridor starts again as
    // one polygon, and untilReplan at 0 makes the next UpdatePath plan.
    void Attach(Vec3 position) {
        instance = {};
        linkExit.reset();
        isCrossing = false;
        untilReplan = 0;
        const auto place = Navigation::NearestPlace(position, AttachRadius);
        const auto spot = place ? SpotOn(*place->instance, place->point) : std::nullopt;
        if (!spot) return;
        instance = place->instance;
        corridor.reset(spot->polygon, &spot->point.x);
    }

    static std::optional<WalkableMesh::Spot> SpotOn(const NavigationInstance& on, Vec3 point) {
        return on.data->Nearest(on.ToLocal(point), DestinationRadius);
    }

    /// Where to walk on this mesh: to the goal, or to the link that leads to the goal's mesh.
    Vec3 EndOfLeg() {
        linkExit.reset();
        const auto target = Navigation::NearestPlace(goal, DestinationRadius);
        if (!target || target->instance == instance) return goal;
        // Where meshes overlap, the goal may lie on this one too, and then no link is needed.
        const auto own = SpotOn(*instance, target->point);
        if (own && Distance(instance->ToWorld(own->point), target->point) < Arrived) return goal;
        for (const NavigationLink* link : Crowd::Get().links) {
            const auto [start, end] = link->WorldEnds();
            // A link serves both ways, so both orders are tried. The first that joins this mesh
            // directly to the goal's is taken, even if another is shorter. Without one, the agent
            // heads for the goal as far as its own mesh goes.
            for (const auto& [near, far] : {std::pair{start, end}, {end, start}}) {
                if (!instance->data->Nearest(instance->ToLocal(near), AttachRadius)) continue;
                if (!target->instance->data->Nearest(target->instance->ToLocal(far), AttachRadius)) continue;
                linkExit = target->instance->ToWorld(SpotOn(*target->instance, far)->point);
                return near;
            }
        }
        return goal;
    }

    void Plan() {
        untilReplan = ReplanSeconds;
        const Vec3 here = Here();
        auto end = SpotOn(*instance, EndOfLeg());
        if (!end) end = {corridor.getFirstPoly(), here};
        dtPolyRef path[MostPolygons];
        int count = 0;
        Mesh().Query()->findPath(corridor.getFirstPoly(), end->polygon, &here.x, &end->point.x,
                                 Mesh().Filter(), path, &count, MostPolygons - 1);
        if (count == 0) return;
        Vec3 reached;
        Mesh().Query()->closestPointOnPoly(path[count - 1], &end->point.x, &reached.x, nullptr);
        // A path that stops short does not come to the link, so a crossing must not begin at its
        // end.
        if (path[count - 1] != end->polygon) linkExit.reset();
        corridor.setCorridor(&reached.x, path, count);
    }
};

NavigationAgent::NavigationAgent() = default;
NavigationAgent::~NavigationAgent() = default;

void NavigationAgent::OnEnable() {
    _route = std::make_unique<Route>();
    if (!_route->corridor.init(MostPolygons)) throw std::bad_alloc();
    Crowd::Get().agents.push_back(this);
}

void NavigationAgent::OnDisable() {
    std::erase(Crowd::Get().agents, this);
    Halt();
}

void NavigationAgent::Halt() {
    _destination.reset();
    _velocity = {};
    _remaining = 0;
    _isPending = false;
}

void NavigationAgent::SetDestination(Vec3 destination) {
    _destination = destination;
    _isPending = true;
}

// Attaching drops the path, so it happens only when there is no instance or the object is not
// where the agent left it. Code here that moves the object along its way must set _standsAt
// afterwards.
bool NavigationAgent::IsOnMesh() {
    if (!IsRunning()) return false;
    if (!_route->instance || Position() != _standsAt) {
        _route->Attach(Position());
        _standsAt = Position();
    }
    return static_cast<bool>(_route->instance);
}

bool NavigationAgent::Warp(Vec3 position) {
    Halt();
    Object().SetPosition(position);
    // A new position differs from _standsAt, so this attaches the agent and then sets it on the
    // ground.
    Move({});
    return IsOnMesh();
}

void NavigationAgent::Move(Vec3 offset) {
    if (!IsOnMesh() || _route->isCrossing) return;
    const WalkableMesh& mesh = _route->Mesh();
    const Vec3 wanted = _route->instance->ToLocal(Position() + offset);
    _route->corridor.movePosition(&wanted.x, mesh.Query(), mesh.Filter());
    Object().SetPosition(_route->instance->ToWorld(mesh.OnGround(_route->Here())));
    _standsAt = Position();
}

void NavigationAgent::UpdatePath(float delta) {
    Route& route = *_route;
    const float shift = Distance(std::exchange(route.goal, *_destination), *_destination);
    route.untilReplan -= delta;
    _isPending = false;
    // A shift of 2 plans anew, and one of 0.3 only drags the corridor's end. With a link, that end
    // is the link and not the goal, so a small shift waits for the next plan.
    if (shift > SmallShift || route.untilReplan <= 0) {
        route.Plan();
    } else if (shift > 0 && !route.linkExit) {
        const Vec3 target = route.instance->ToLocal(route.goal);
        route.corridor.moveTargetPosition(&target.x, route.Mesh().Query(), route.Mesh().Filter());
    }
}

Vec3 NavigationAgent::WantedVelocity(float delta) {
    if (!_destination) return {};
    UpdatePath(delta);
    Route& route = *_route;
    const WalkableMesh& mesh = route.Mesh();
    float corners[MostCorners * 3];
    unsigned char flags[MostCorners];
    dtPolyRef polygons[MostCorners];
    const int count =
        route.corridor.findCorners(corners, flags, polygons, MostCorners, mesh.Query(), mesh.Filter());
    if (count > 1)
        route.corridor.optimizePathVisibility(corners + 3, ShortcutRange, mesh.Query(), mesh.Filter());
    // Index -1 is the agent's own position, where the sum below starts.
    const auto corner = [&](int i) {
        return i < 0 ? Position() : route.instance->ToWorld({corners[3 * i], 0, corners[3 * i + 2]});
    };
    _remaining = 0;
    for (int i = 0; i < count; ++i) _remaining += Distance(XZ(corner(i - 1)), XZ(corner(i)));
    if (route.linkExit) {
        route.isCrossing = _remaining < radius;
        _remaining += Distance(corner(count - 1) * Vec3(1, 0, 1), WithY(*route.linkExit, 0)) +
                      Distance(*route.linkExit, route.goal);
    }
    const float gap = _remaining - stoppingDistance;
    if (count == 0 || gap <= 0 || _remaining < Arrived) return {};
    // With the defaults, a gap of 1 gives sqrt(12 * 1.02), about 3.5, so braking starts about one
    // unit before the stop. The last limit, _remaining / delta, keeps a frame from overrunning the
    // end.
    const float arrivalSpeed = std::sqrt(acceleration * (gap + Arrived));
    return Normalized(WithY(corner(0) - Position(), 0)) * std::min({speed, arrivalSpeed, _remaining / delta});
}

void NavigationAgent::Step(float delta) {
    if (_route->isCrossing) {
        const Vec3 exit = *_route->linkExit;
        const Vec3 next = MoveTowards(Position(), exit, speed * delta);
        _velocity = Normalized(exit - Position()) * speed;
        Object().SetPosition(next);
        // Without this, IsOnMesh would attach the agent anew in the middle of the crossing.
        _standsAt = Position();
        if (next == exit) _route->Attach(exit);
    } else {
        Vec3 wanted = WantedVelocity(delta);
        const float pace = Length(wanted);
        Vec3 push;
        for (const NavigationAgent* other : Crowd::Get().agents) {
            const Vec3 away = WithY(_standsAt - other->_standsAt, 0);
            const float contact = radius + other->radius;
            if (other == this || !other->_route->instance ||
                SquaredLength(away) > Square(contact + AvoidanceGap))
                continue;
            const Vec3 outward = Length(away) > NegligibleLength ? Normalized(away) : Axis::Right;
            // Negative when the bodies overlap. With an overlap of 0.2 and radii of 0.5 and 1.5,
            // the smaller is pushed 0.15 and the larger 0.05.
            const float gap = Length(away) - contact;
            // The smaller body gives way. Speed towards the other turns into speed round it.
            if (gap < 0 && speed > 0) push -= outward * gap * other->radius / contact;
            // The part of wanted that heads into the other, from none at a gap of 1 to all of it
            // at contact. Heading straight on at 3.5 with a gap of 0.5 makes closing 1.75, so half
            // the speed turns sideways.
            const float closing = std::max(-Dot(wanted, outward), 0.0f) * Clamp01(1 - gap / AvoidanceGap);
            const Vec3 side = Cross(Axis::Up, outward);
            wanted += (outward + (Dot(wanted, side) < 0 ? -side : side)) * closing;
        }
        // Steering may change the direction, but the clamp keeps it from raising the speed above
        // pace.
        _velocity = MoveTowards(_velocity, ClampLength(wanted, pace), acceleration * delta);
        Move(_velocity * delta + push);
    }
    if (Length(_velocity) < SlowestTurning) return;
    Object().SetRotation(RotateTowards(Rotation(), Yaw(YawOf(_velocity)), turnSpeed * delta));
}

void Crowd::Step() {
    // WantedVelocity divides by the delta, so it must be above 0.
    if (Time::Delta() <= 0) return;
    for (NavigationAgent* agent : agents) {
        if (agent->IsOnMesh()) {
            agent->Step(Time::Delta());
        } else {
            // The destination stays, so the agent sets off again once a mesh lies under it.
            agent->_velocity = {};
        }
    }
}

}  // namespace pelmora
