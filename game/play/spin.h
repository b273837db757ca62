#pragma once

#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"

namespace pelmora {

/// Turns a piece of decor steadily about one of its own axes.
class Spin final : public Component {
public:
    static auto Authored() { return std::tuple{&Spin::axis, &Spin::degreesPerSecond}; }

    Vec3 axis = Axis::Forward;
    float degreesPerSecond = 30;

private:
    void Update() override {
        Object().SetLocalRotation(Object().LocalRotation() *
                                  AngleAxis(degreesPerSecond * Time::Delta(), axis));
    }
};

}  // namespace pelmora
