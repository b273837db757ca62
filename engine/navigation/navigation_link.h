#pragma once

#include "engine/navigation/crowd.h"
#include "engine/scene/scene_object.h"

namespace pelmora {

/// A straight way, in both directions, between whichever two meshes lie under its ends.
class NavigationLink final : public Component {
public:
    static constexpr int ExecutionOrder = EngineExecutionOrder;
    static auto Authored() { return std::tuple{&NavigationLink::start, &NavigationLink::end}; }

    /// In the object's own space.
    Vec3 start{0, 0, -3};
    Vec3 end{0, 0, 3};

    /// Takes in a change of the ends or of the object's pose.
    void Refresh() { _worldEnds = {Object().PointToWorld(start), Object().PointToWorld(end)}; }
    std::pair<Vec3, Vec3> WorldEnds() const { return _worldEnds; }

private:
    void OnEnable() override {
        Refresh();
        Crowd::Get().links.push_back(this);
    }
    void OnDisable() override { std::erase(Crowd::Get().links, this); }

    std::pair<Vec3, Vec3> _worldEnds;
};

}  // namespace pelmora
