#pragma once

#include "content/kit/shape.h"

/// Pieces that Glace's props and its monsters share.
namespace pelmora::Glace {

/// A ball of sorbet with a ruffled foot, which lies at y = 0.
Shape Scoop(float radius, Color flavour, int sides = 12);

/// A chequered cone that stands on its base.
Shape WaferCone(float radius, float height);

Shape Cherry(float radius);

/// One five-sided spike, from `root` at its foot to pale ice at its tip.
Shape Crystal(float height, Color root);

}  // namespace pelmora::Glace
