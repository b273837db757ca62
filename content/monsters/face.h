#pragma once

#include "content/kit/shape.h"

namespace pelmora {

enum class Teeth { None, Row, Fangs, Buck, Underbite, Jagged };

/// An expression. Lengths are in eye radii.
struct Temper {
    float lids = 0;        ///< How much of each eye they cover, 0..1.
    float frown = 0;       ///< Degrees that brows and lids dip towards the nose; negative looks worried.
    float browLift = 0;    ///< Above their usual place.
    float cocked = 0;      ///< One brow raised, and the mouth pulled up on that side, or if negative down.
    float pupils = 0.58f;  ///< Their radius: small is wild, large is sweet.
    Vec2 gaze;
    float mouthWidth = 2.2f;
    float smile = 0.4f;  ///< How far the mouth's corners rise; negative sulks.
    float gape = 0.8f;   ///< How far it is open.
    Teeth teeth = Teeth::None;
};

/// Starting points: copy one and change what makes the monster its own.
namespace Tempers {
inline constexpr Temper Cheerful{
    .frown = -8, .browLift = 0.2f, .pupils = 0.62f, .gape = 1.1f, .teeth = Teeth::Row};
inline constexpr Temper Furious{.lids = 0.24f,
                                .frown = 26,
                                .pupils = 0.56f,
                                .mouthWidth = 2.5f,
                                .smile = -0.3f,
                                .gape = 0.95f,
                                .teeth = Teeth::Fangs};
inline constexpr Temper Sly{
    .lids = 0.36f, .frown = 8, .cocked = 0.3f, .gaze = {0.2f, -0.12f}, .gape = 0.6f, .teeth = Teeth::Row};
inline constexpr Temper Sleepy{.lids = 0.48f,
                               .frown = -12,
                               .browLift = 0.1f,
                               .gaze = {0, -0.25f},
                               .mouthWidth = 1.1f,
                               .smile = -0.25f,
                               .gape = 0.75f};
inline constexpr Temper Manic{.frown = 12,
                              .browLift = 0.25f,
                              .cocked = 0.15f,
                              .pupils = 0.48f,
                              .smile = 0.5f,
                              .gape = 1.15f,
                              .teeth = Teeth::Buck};
inline constexpr Temper Grumpy{
    .lids = 0.3f, .frown = 15, .mouthWidth = 2.6f, .smile = -0.4f, .gape = 0.3f, .teeth = Teeth::Underbite};
inline constexpr Temper Haughty{.lids = 0.38f,
                                .frown = -6,
                                .browLift = 0.15f,
                                .cocked = -0.22f,
                                .gaze = {0, -0.1f},
                                .mouthWidth = 1.3f,
                                .smile = -0.15f,
                                .gape = 0.4f};
inline constexpr Temper Wicked{.lids = 0.26f,
                               .frown = 24,
                               .pupils = 0.54f,
                               .gaze = {0, -0.14f},
                               .mouthWidth = 4.6f,
                               .smile = 0.7f,
                               .gape = 1.25f,
                               .teeth = Teeth::Jagged};
}  // namespace Tempers

struct Face {
    Temper temper = Tempers::Cheerful;
    Vec3 from{0, 0.7f, 0};  ///< A point inside the head, from which the face looks out through the skin.
    float tilt = 27;        ///< Degrees above level. With the body's lean, about 42 suits the play camera.
    float eyeRadius = 0.15f;
    float eyeSpacing = 1.08f;  ///< From the nose to the middle of each eye, in eye radii.
    float mouthDrop = 1.45f;   ///< From the eyes down to the upper lip, in eye radii.
    Color skin;                ///< For the lids and lips.
    Color iris = Color::Hex(0x6B3A1E);
    Color whites = Color::Hex(0xFFFDF6);
    Color brows = Color::Hex(0x3A1C1C);
    Color throat = Color::Hex(0x4A0F1E);
    int sides = 16;  ///< Round each eye; lips, hands and shoes follow. A giant needs about 24.
    float glow = 0;  ///< Lights the eyes and the throat from within, 0..1.
};

struct FaceShapes {
    Shape eyes;           ///< Both, in the same space as the head.
    SurfacePoint bridge;  ///< Midway between them, and the way they look: they blink about this.
    Shape features;       ///< Brows and mouth.
};

/// Throws std::invalid_argument when the face does not fit on the head.
FaceShapes MakeFace(const Face& face, const Shape& head);

/// The skin at an offset from between the eyes, in eye radii: where a nose or a moustache goes.
SurfacePoint OnFace(const Face& face, const Shape& head, Vec2 offset);

}  // namespace pelmora
