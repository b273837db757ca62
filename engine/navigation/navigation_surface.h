#pragma once

#include "engine/navigation/navigation.h"
#include "engine/scene/scene_object.h"

namespace pelmora {

/// A scene's walkable ground, added wherever its object stands each time it is enabled.
class NavigationSurface final : public Component {
public:
    static constexpr int ExecutionOrder = EngineExecutionOrder;
    static auto Authored() {
        return std::tuple{&NavigationSurface::settings, &NavigationSurface::bounds,
                          &NavigationSurface::_data};
    }

    NavigationSettings settings;
    Bounds bounds = Bounds::Around({0, 8, 0}, {66, 60, 66});  ///< Around the object.

    /// Builds the data from the scene's colliders, characters aside. A scene builder awaits this last.
    Routine Bake();

private:
    void OnEnable() override { _instance = Navigation::Add(_data, Position(), Rotation()); }
    void OnDisable() override { Navigation::Remove(_instance); }

    NavigationData _data;
    Handle<NavigationInstance> _instance;
};

}  // namespace pelmora
