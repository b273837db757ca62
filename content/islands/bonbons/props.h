#pragma once

#include "content/world/prop.h"

namespace pelmora::Bonbons {

// What grows, or lies about
extern const Prop RedLollipop, BlueLollipop, RimRedLollipop, RimBlueLollipop, FlossTree, FarFloss, Cane,
    Gumdrops, Meringues, Dragees, Toffee, ToffeeHeap;
extern const Prop SugarFlowers, Doughnut, GiantCupcake, Macarons, Raft, Pudding, CakeCliff;

// What the confectioners built
extern const Prop House, Windmill, Bridge, WaferWall, Fountain, Fondue, Pouffe, Candle, GingerbreadMan;

}  // namespace pelmora::Bonbons
