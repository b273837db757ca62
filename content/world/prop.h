#pragma once

#include "content/kit/model.h"

namespace pelmora {

class SceneObject;

/// A kind of decor. Layouts point to it, so it is a constant of the program.
struct Prop {
    ModelRecipe model;

    // The ground that it takes: a disc, or if `size` is given a rectangle (x, z) that turns with it.
    float radius = 0.3f;
    Vec2 size;

    bool solid = false;        ///< Whether that ground gets a collider.
    float shade = 0.35f;       ///< How dark the soft ring painted under it is, 0..1.
    float shadeSpread = 0.5f;  ///< Metres that the ring reaches beyond it: under a tree, about its crown.
    float tintSpread = 0.06f;  ///< How much its copies differ in colour.

    std::string_view name;  ///< Of its objects, where a rule goes by name. By default the model's.

    /// Adds to each copy whatever it needs: a motion, a light.
    void (*equip)(SceneObject& copy) = nullptr;
};

}  // namespace pelmora
