#pragma once

// All that a file of recipes needs. `using namespace Kit;` then brings the whole vocabulary into scope.

#include "content/kit/model.h"
#include "content/kit/shapes.h"
#include "engine/maths/random.h"

namespace pelmora::Kit {
using namespace Curves;
using namespace Paints;
using namespace Regions;
using namespace Shapes;
}  // namespace pelmora::Kit
