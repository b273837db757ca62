#pragma once

namespace pelmora {

class Effects;
class SceneObject;

/// Adds `Effects` to an object of a scene that is being built, with its drop, spark, blade arc and puff.
Effects& AddEffects(SceneObject& object);

}  // namespace pelmora
