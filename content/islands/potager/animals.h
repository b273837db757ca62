#pragma once

#include "content/world/prop.h"

namespace pelmora::Potager {

extern const Prop WhiteHen, BrownHen, Chick, Sheep;
extern const Prop Duck;  ///< Swims round the place where it is put.

}  // namespace pelmora::Potager
