#pragma once

#include "content/monsters/face.h"
#include "content/monsters/monster_look.h"

/// The short way to a monster: a body and its trimming, to which face and limbs fit themselves.
namespace pelmora::Ville {

/// Drawn about a metre across, upright round the y axis, from `Hips` up.
struct Food {
    Shape body;
    Shape trimming;
    Temper temper = Tempers::Cheerful;
    float faceHeight = 0.62f;  ///< Of a point inside the body.
};

inline constexpr float Hips = 0.2f;

Model BringToLife(const Food& food, float height);

template <Food (*Make)()>
constexpr MonsterLook Normal(std::string_view record, std::string_view model) {
    return {record, {model, [] { return BringToLife(Make(), 1.5f); }}, 0.5f, 1.5f};
}

template <Food (*Make)()>
constexpr MonsterLook Elite(std::string_view record, std::string_view model) {
    return {record, {model, [] { return BringToLife(Make(), 2.7f); }}, 0.85f, 2.7f};
}

template <Food (*Make)()>
constexpr MonsterLook Boss(std::string_view record, std::string_view model) {
    return {record, {model, [] { return BringToLife(Make(), 7.5f); }}, 2, 7.5f};
}

// Bodies, which stand on the hips.
Shape Boxy(Vec3 radii, const Paint& paint);
Shape Spun(const Outline& profile, const Paint& paint);  ///< The profile starts at y 0.

// Trimmings, at a height on the y axis.
Shape Lump(float y, Vec3 radii, const Paint& paint);
Shape Hoop(float y, float radius, float thickness, const Paint& paint);

// Details on a body, clear of its face and its underside.
Shape Dots(const Shape& body, int count, float radius, const Paint& paint);

}  // namespace pelmora::Ville
