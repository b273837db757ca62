#pragma once

#include <string_view>

#include "engine/maths/vectors.h"
#include "engine/scene/handle.h"

namespace pelmora {

class Camera;
class Renderer;
class SceneObject;

/// Dark spots on the ground, which stand in for real shadows on the light presets. Each goes with its owner.
namespace BlobShadows {

/// The named material that they are drawn with, on texture coordinates 0..1.
inline constexpr std::string_view MaterialName = "BlobShadow";

/// A spot that stays under its owner. A second call adds a second one: ask `IsRegistered` first.
void Follow(SceneObject& owner, float diameter);
bool IsRegistered(SceneObject& owner);

/// A spot that stays where it is put, for the decor that `owner` draws: it shows only while that is drawn,
/// and is gone once the world switches it off or takes it away. An owner's object keeps its first.
void Pin(Renderer& owner, Vec3 worldPosition, float diameter);
void ClearPins();

std::size_t Count();

/// For this frame, and that camera only. Nothing without one.
void Draw(Handle<Camera> camera);

}  // namespace BlobShadows

}  // namespace pelmora
