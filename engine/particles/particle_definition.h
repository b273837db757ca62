#pragma once

#include <vector>

#include "engine/maths/color.h"
#include "engine/maths/vectors.h"
#include "engine/scene/handle.h"

namespace pelmora {

class Material;

/// A constant, or a value drawn for each particle, evenly between two.
template <class T>
struct Between {
    constexpr Between(T constant = {}) : low(constant), high(constant) {}
    constexpr Between(T from, T to) : low(from), high(to) {}

    T low;
    T high;
};

/// A start rotation that may be any.
inline constexpr Between<float> AnyRotation{0, TwoPi};

/// Where particles are born, around the system's object and at its scale, and which way their speed takes
/// them.
struct EmitterShape {
    enum class Kind {
        Point,   ///< No shape. Along +z.
        Box,     ///< Anywhere inside. Along +z.
        Sphere,  ///< Anywhere inside. Outwards.
        Disc,    ///< Across +z. Outwards, in its plane.
        Cone,    ///< On a disc. Along +z in the middle, leaning out to `angle` at the rim.
    };

    /// Takes +z upwards.
    static constexpr Vec3 Upright{-90, 0, 0};

    static constexpr EmitterShape Box(Vec3 size) { return {.kind = Kind::Box, .size = size}; }
    static constexpr EmitterShape Sphere(float radius) { return {.kind = Kind::Sphere, .radius = radius}; }
    static constexpr EmitterShape FlatDisc(float radius) {
        return {.kind = Kind::Disc, .radius = radius, .turn = Upright};
    }
    static constexpr EmitterShape UpwardCone(float angle, float radius) {
        return {.kind = Kind::Cone, .radius = radius, .angle = angle, .turn = Upright};
    }

    Kind kind = Kind::Point;
    Vec3 size{1};  ///< Of a box, in full.
    float radius = 0;
    float angle = 0;  ///< Degrees.
    Vec3 turn;        ///< Euler degrees.
};

/// Particles born all at once, at one moment of every cycle.
struct ParticleBurst {
    float time = 0;  ///< Seconds.
    Between<int> count;
};

/// A steady velocity along the world's axes, drawn once for each particle and added to its motion.
struct ParticleDrift {
    Between<float> x;
    Between<float> y;
    Between<float> z;
};

/// Eddies in the air.
struct ParticleNoise {
    float strength = 0;      ///< Metres per second, at most.
    float frequency = 0.5f;  ///< Changes of direction per metre.
    float scroll = 0;        ///< Changes of direction per second, at one place.
};

/// A value at a fraction of a particle's life. Keys come in order, and the first and last hold to the ends.
template <class T>
struct LifeKey {
    float at = 0;
    T value{};
};

/// A factor over a particle's life; 1 when it has no keys.
struct LifeCurve {
    static LifeCurve Line(float from, float to) { return {{{0, from}, {1, to}}, false}; }
    static LifeCurve Ease(float from, float to) { return {{{0, from}, {1, to}}}; }

    float At(float life) const;
    float Highest() const;

    std::vector<LifeKey<float>> keys;
    bool eased = true;  ///< Level at each key, rather than straight between them.
};

/// A tint over a particle's life, straight between keys; white and opaque where it has none.
struct LifeGradient {
    Color At(float life) const;

    std::vector<LifeKey<Color>> colors;  ///< Their alpha is not used.
    std::vector<LifeKey<float>> alphas;
};

enum class ParticleFacing { Camera, Up };

/// All that makes one emitter, in metres, seconds and radians. What is left out is off.
///
///     object.Add<ParticleSystem>(ParticleDefinition{
///         .material = smoke, .maxCount = 90, .lifetime = {4, 5.5f}, .speed = {0.7f, 1}, .rotation =
///         AnyRotation, .rate = 6, .shape = EmitterShape::UpwardCone(12, 0.1f), .sizeOverLife =
///         LifeCurve::Line(1, 2.6f), .colorOverLife = {.alphas = {{0, 0}, {0.2f, 0.5f}, {1, 0}}}});
struct ParticleDefinition {
    Ref<Material> material;  ///< Without one nothing is drawn.
    ParticleFacing facing = ParticleFacing::Camera;
    int maxCount = 1000;  ///< Births beyond it are dropped.

    bool looping = true;
    bool prewarm = false;  ///< In full swing from its first frame.
    float cycle = 5;       ///< Above 0.
    float startDelay = 0;  ///< Before the first cycle.

    Between<float> lifetime = 5;
    Between<float> speed;
    Between<float> size = 1;  ///< The quad's full width.
    Between<float> rotation;  ///< Clockwise.
    Between<Color> color = Colors::White;
    float gravity = 0;  ///< A factor on the Earth's.

    float rate = 0;  ///< Particles per second.
    std::vector<ParticleBurst> bursts;
    EmitterShape shape;

    ParticleDrift drift;
    ParticleNoise noise;
    Between<float> spin;  ///< Per second.
    LifeCurve sizeOverLife;
    LifeGradient colorOverLife;

    /// Metres from the camera within which particles fade out, gone at half of it: specks that a close view
    /// would show as blots. 0 for none.
    float nearFade = 0;

    /// Shares of a particle's size by which its quad is drawn nearer the camera, as large on screen: haze
    /// that drifts low lets the ground before it hide none of it within that reach, where its plane would
    /// otherwise be cut by the ground along a hard line. 0 for none; it never comes nearer than half way.
    float drawnNearer = 0;
};

}  // namespace pelmora
