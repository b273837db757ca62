#pragma once

#include <span>

#include "core/zones/ground_point.h"
#include "engine/geometry/mesh.h"

/// Cuts a mesh, with all its channels, to a region of the ground. The region is in world space and includes
/// its boundary; the new mesh keeps the source's own space, so it can take its place on the same object.
/// The result is null when the source is missing or unreadable, or when no triangle is left.
namespace pelmora::MeshClipper {

/// The result's name ends in "_zone".
Ref<Mesh> Clip(const Ref<Mesh>& source, const Mat4& localToWorld, const GroundBounds& rectangle);

/// `polygon` is convex and counter-clockwise seen from above. The result's name ends in "_ile".
Ref<Mesh> ClipConvex(const Ref<Mesh>& source, const Mat4& localToWorld, std::span<const GroundPoint> polygon);

}  // namespace pelmora::MeshClipper
