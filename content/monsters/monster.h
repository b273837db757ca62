#pragma once

#include "content/kit/model.h"
#include "content/monsters/face.h"

namespace pelmora {

/// The limb on the +x side; its twin mirrors it.
struct Legs {
    Vec3 hip{0.2f, 0.3f, 0};  ///< Just inside the body. The leg reaches from here to the ground.
    float thickness = 0.06f;  ///< Radius. With 0 there are no legs.
    Color color;
    Color shoes;
};

struct Arms {
    float height = 0.6f;  ///< Of the shoulders, which find the body's side by themselves.
    float length = 0.3f;
    float thickness = 0.05f;  ///< Radius. With 0 there are no arms.
    float spread = 55;        ///< Degrees out from hanging straight down.
    float fist = 2;           ///< The hand's radius, in thicknesses.
    Color color;
    Color hands;
};

/// What a monster is made of. It stands on the origin and faces +z.
struct Monster {
    Shape body;      ///< Its bare skin, which the face and the shoulders are fitted to.
    Shape trimming;  ///< All else that moves with the body: leaves, stalk, hat.
    Face face;
    Legs legs;
    Arms arms;
    Shape held;              ///< In the right hand: the grip is at the origin, and the axes are the body's.
    float lean = 15;         ///< Degrees that the body leans back, which shows its mouth to the play camera.
    float occlusion = 0.6f;  ///< Less for a body that is wrapped in its trimming.
    float scale = 1;         ///< Of the whole, so that a giant can be drawn at the same size as the rest.
};

/// Adds face and limbs, and bakes the occlusion. The body is the root's mesh, and both legs, both arms and
/// both eyes are one mesh each: any number of one kind of monster cost four draws.
Model Assemble(const Monster& monster);

/// The rig moves the parts whose names begin with these, so a recipe may add more of each to its model.
/// Limbs alternate sides, and swing about their x axis; eyes close along their y axis.
namespace MonsterParts {
inline constexpr std::string_view Leg = "leg-";
inline constexpr std::string_view Arm = "arm-";
inline constexpr std::string_view Eyes = "eyes";
}  // namespace MonsterParts

}  // namespace pelmora
