#pragma once

#include "content/kit/shape.h"

/// The woodwork and the produce that the Potager's props share.
namespace pelmora::Potager {

/// Each seed gives another board.
Paint Timber(int seed = 0);
Paint DarkTimber();

Shape Post(float height, float radius);

/// Lies along x, with its base on the origin.
Shape Plank(Vec3 size, int seed = 0);

/// A leaf cheap enough to use by the dozen.
Shape Sprig(float length, float width, float rise, const Paint& paint);

Shape PumpkinShape(float radius, int color, int lobes);

}  // namespace pelmora::Potager
