/*
 * Models a face in eye radii round the origin and then fits it to a head. MakeFace asks OnFace for
 * a spot on the skin for each eye and for the mouth, scales the part by the eye radius and sets it
 * there. Brows differ: they are traced straight on the head, already at full size. Eyes stay apart
 * from the other features, with the point between them, so that they can move on their own. Thin
 * parts that overlap are kept in order by small offsets along z.
 */
#include "content/monsters/face.h"

#include "content/kit/kit.h"

namespace pelmora {
namespace {

using namespace Kit;

// Eyes and mouths are drawn in the xy plane, facing +z, in eye radii.
constexpr Vec3 Eyeball{0.9f, 1.05f, 0.55f};
constexpr Color Ink = Color::Hex(0x20101A);
constexpr Color Ivory = Color::Hex(0xFFFBEE);
constexpr Color TonguePink = Color::Hex(0xF2637E);

/// Keeps the whites bright on the shaded side of a head.
constexpr float LeastEyeGlow = 0.07f;

Shape EyeShell(int sides) {
    // The dome's height becomes the depth once it is turned to face +z, hence y and z change
    // places.
    return Dome({Eyeball.x, Eyeball.z, Eyeball.y}, sides).Turned(90, 0, 0);
}

/// A round patch that lies on the eyeball, `layer` coats up.
Shape EyeSpot(Vec2 center, float radius, int layer, int sides, const Paint& paint) {
    const Shape disc = Disc(radius, sides).Turned(90, 0, 0).Painted(paint).Moved(Vec3(center, 0));
    return disc.Warped([=](Vec3 p) {
        // Beyond the eyeball's outline the root would be of a negative number, so such points stay
        // at height 0.
        const float height = std::sqrt(std::max(0.0f, 1 - Square(p.x / Eyeball.x) - Square(p.y / Eyeball.y)));
        // Layers 1, 2 and 3 float 0.045, 0.07 and 0.095 above the eyeball, so iris, pupil and
        // glint never share a surface.
        return Vec3(p.x, p.y, Eyeball.z * height + 0.025f * layer + 0.02f);
    });
}

Shape Lid(const Face& face, float side) {
    constexpr float LashWidth = 0.09f;
    const Vec3 up = Euler(0, 0, side * face.temper.frown) * Axis::Up;
    // Lids of 0 put the edge at the top of the eye, 0.5 across its middle and 1 at the bottom.
    const Vec3 edge{0, Eyeball.y * (1 - 2 * face.temper.lids), 0};
    // Cut a lash's width below the edge: the strip between the cut and the edge stays dark when
    // the rest is painted as skin. At its middle the shell is 0.69 deep, enough to cover the glint
    // at 0.645.
    const Shape shell =
        EyeShell(face.sides).Scaled({1.09f, 1.09f, 1.26f}).Clipped(Beyond(edge - up * LashWidth, up));
    return shell.Painted(Ink).PaintedIn(Beyond(edge, up),
                                        Upward({Shade(face.skin, 0.5f), Sunlit(face.skin, 0.6f)}));
}

/// `side` is 1 for the eye on +x and -1 for the other.
Shape Eye(const Face& face, float side) {
    const Temper& temper = face.temper;
    // Both pupils shift a little towards the nose.
    const Vec2 look = temper.gaze + Vec2(-0.13f * side, 0);
    // The dark rim runs back into the head, so that no gap shows where the skin curves away.
    Shape eye = Lathe({{0.8f, -0.7f}, {1.07f, 0}, {0.9f, 0.12f}}, {.sides = face.sides, .steps = 1})
                    .Scaled({Eyeball.x, 1, Eyeball.y})
                    .Turned(90, 0, 0)
                    .Painted(Lerp(face.skin, Ink, 0.75f));
    eye += EyeShell(face.sides).Painted(face.whites).Glowing(std::max(face.glow / 2, LeastEyeGlow));
    eye += EyeSpot(look, temper.pupils, 1, face.sides, Upward({Sunlit(face.iris), Shade(face.iris)}));
    eye += EyeSpot(look, temper.pupils * 0.68f, 2, face.sides, Ink);
    // The offset is not mirrored, so both glints sit on the same side, as from one light. Lower
    // lids push them down.
    eye += EyeSpot(look + Vec2(0.42f, 0.3f - temper.lids) * temper.pupils, 0.17f, 3, face.sides / 2,
                   Colors::White)
               .Glowing(0.25f);
    return temper.lids > 0 ? eye + Lid(face, side) : eye;
}

Shape Brow(const Face& face, const Shape& head, float side) {
    const Temper& temper = face.temper;
    // A cocked brow is the one on +x whatever the sign, which matters only to the mouth.
    const float height =
        1.3f - 0.4f * temper.lids + temper.browLift + (side > 0 ? std::abs(temper.cocked) : 0);
    const float slope = std::tan(Radians(temper.frown));
    Polyline line;
    for (const float along : {-0.8f, 0.0f, 0.85f}) {
        // `along` runs from the nose outwards. For Furious the height is 1.2, and the slope and
        // the arch put the inner end at about 0.65 and the outer one at 1.44.
        const Vec2 offset{side * (face.eyeSpacing + along), height + slope * along - 0.25f * Square(along)};
        // Heavier lids stand out from the eye, so the brow is lifted further to clear them.
        line.push_back(
            OnFace(face, head, offset).Lifted(face.eyeRadius * (0.14f + temper.lids * 0.6f)).position);
    }
    const float thickness = 0.21f * face.eyeRadius;
    return Tube(line, {thickness, thickness, thickness * 0.5f},
                {.sides = face.sides / 3, .steps = face.sides / 8})
        .Painted(face.brows);
}

/// The edges of a mouth, for `across` from -1 to 1.
struct Lips {
    // Only a reference: the Temper must outlive the Lips.
    const Temper& temper;

    Vec3 Upper(float across) const {
        // The middle stays at the origin and the corners move. With a smile of 0.4 and cocked at
        // 0.3 they rise by 0.61 on +x and 0.19 on -x.
        return {across * temper.mouthWidth / 2, temper.smile * Square(across) + 0.7f * temper.cocked * across,
                0};
    }
    Vec3 Lower(float across) const {
        // Meets the upper lip at both corners. A tooth may ask for a point past a corner, where
        // the limit keeps the lips together.
        return Upper(across) - Vec3(0, temper.gape * std::sqrt(std::max(0.0f, 1 - Square(across))), 0);
    }

    /// A stretch of the opening, between two shares of the way from the lower lip to the upper.
    Shape Patch(float halfWidth, float low, float high, int columns) const {
        return Sheet(columns, 2, [&](Vec2 uv) {
            // The cosine crowds the columns towards the corners, where the lower lip is steepest.
            const float across = -std::cos(uv.x * Pi) * halfWidth;
            return Lerp(Lower(across), Upper(across), Lerp(low, high, uv.y));
        });
    }

    Shape Tongue(int columns) const {
        return Sheet(columns, 1, [&](Vec2 uv) {
            const float across = -0.6f * std::cos(uv.x * Pi);
            // The sine brings the tongue down to the lower lip at both ends; its middle fills 45%
            // of the opening.
            return Lerp(Lower(across), Upper(across), 0.45f * std::sin(uv.x * Pi) * uv.y);
        });
    }

    Shape Rim(int pointsPerLip) const {
        Polyline loop;
        for (int i = 0; i <= 2 * pointsPerLip; ++i) {
            // Goes out along the upper lip and back along the lower one. The last point falls on
            // the first, so the tube needs no ends.
            const float across = -std::cos(Pi * i / pointsPerLip);
            loop.push_back(i <= pointsPerLip ? Upper(across) : Lower(across));
        }
        return Tube(loop, 0.085f, {.sides = 4, .steps = 1, .ends = TubeEnds::Open});
    }
};

/// Hangs from the origin; a negative length stands on it.
Shape Tooth(float width, float length, float bluntness) {
    const float root = width / 2, tip = root * bluntness;
    return Extrusion({{-root, 0}, {-tip, -length}, {tip, -length}, {root, 0}}, 0.14f, 0.03f);
}

Shape TeethOf(const Lips& lips) {
    const float gape = lips.temper.gape;
    Shape teeth;
    // A tooth's root follows the slope of its lip.
    const auto set = [&](Vec3 (Lips::*lip)(float) const, float across, const Shape& tooth) {
        teeth += tooth.Warped([&](Vec3 p) {
            // Turns the tooth's x from eye radii into a share of the half-width, so the tooth
            // keeps its width on any mouth.
            return (lips.*lip)(across + 2 * p.x / lips.temper.mouthWidth) + Vec3(0, p.y, p.z);
        });
    };
    const auto above = [&](float across, const Shape& tooth) { set(&Lips::Upper, across, tooth); };
    const auto below = [&](float across, const Shape& tooth) { set(&Lips::Lower, across, tooth); };
    for (const float side : {-1.0f, 1.0f}) {
        switch (lips.temper.teeth) {
            case Teeth::None: return {};
            // About 0.36 high in the middle, but at most 70% of the opening: a gape of 1.1 gives
            // the upper 33%. The patch spans both sides, so it returns at once.
            case Teeth::Row: return lips.Patch(0.92f, 1 - std::min(0.7f, 0.36f / gape), 1, 6);
            case Teeth::Fangs: above(0.5f * side, Tooth(0.5f, 0.55f, 0.2f)); break;
            // Dividing by the width cancels it out: the teeth stand at x = ±0.25, side by side,
            // however wide the mouth is.
            case Teeth::Buck: above(0.5f * side / lips.temper.mouthWidth, Tooth(0.48f, 0.6f, 0.9f)); break;
            case Teeth::Underbite: below(0.55f * side, Tooth(0.48f, -0.62f, 0.4f).Moved(0, 0, 0.08f)); break;
            case Teeth::Jagged:
                for (const float across : {0.2f, 0.62f})
                    above(across * side, Tooth(0.66f, 0.56f - 0.15f * across, 0.15f));
                below(0.42f * side, Tooth(0.6f, -0.48f, 0.15f));
                break;
        }
    }
    return teeth;
}

Shape Mouth(const Face& face) {
    constexpr float Coat = 0.06f, GapeThatShowsTongue = 0.7f;
    const Lips lips{face.temper};
    const int columns = face.temper.mouthWidth > 3 ? face.sides : face.sides / 2;
    Shape mouth =
        lips.Patch(1, 0, 1, columns).Painted(face.throat).Glossy(0).Glowing(face.glow).Moved(0, 0, Coat);
    // A glowing throat shows no tongue. From back to front come the throat at 0.06, the rim at
    // 0.09, the tongue at 0.108 and the teeth at 0.12.
    if (face.temper.gape >= GapeThatShowsTongue && face.glow == 0) {
        mouth += lips.Tongue(columns).Painted(TonguePink).Moved(0, 0, 1.8f * Coat);
    }
    mouth += TeethOf(lips).Painted(Ivory).Moved(0, 0, 2 * Coat);
    return mouth + lips.Rim(columns).Painted(Shade(face.skin)).Moved(0, 0, 1.5f * Coat);
}

Quat Facing(const Face& face) {
    // A positive turn about x lowers +z, hence the minus sign.
    return Euler(-face.tilt, 0, 0);
}

}  // namespace

SurfacePoint OnFace(const Face& face, const Shape& head, Vec2 offset) {
    // Rays fan out from behind the head, so that features wrap round it rather than slide off its edge.
    const Vec3 forward = Facing(face) * Axis::Forward;
    const Vec3 middle = head.Skin(face.from, forward).position;
    // Steps back by 30% of the distance from `from` to the skin. An offset of zero still lands on
    // `middle`.
    const Vec3 source = face.from - (middle - face.from) * 0.3f;
    const SurfacePoint skin =
        head.Skin(source, middle + Facing(face) * Vec3(offset * face.eyeRadius, 0) - source);
    // Leaning the normal forward keeps features on the side of the head looking ahead.
    return {skin.position, Normalized(skin.normal + forward * 0.7f)};
}

FaceShapes MakeFace(const Face& face, const Shape& head) {
    FaceShapes shapes{.bridge = {.normal = Facing(face) * Axis::Forward}};
    for (const float side : {-1.0f, 1.0f}) {
        const SurfacePoint socket =
            OnFace(face, head, {side * face.eyeSpacing, 0}).Lifted(0.12f * face.eyeRadius);
        shapes.eyes += Eye(face, side).Scaled(face.eyeRadius).Against(socket);
        // Two halves add up to the midpoint.
        shapes.bridge.position += socket.position * 0.5f;
        shapes.features += Brow(face, head, side);
    }
    const SurfacePoint lip = OnFace(face, head, {0, -face.mouthDrop});
    // The mouth's origin is the middle of its upper lip, so that is the point set here; draping
    // bends the rest to the head.
    shapes.features += Mouth(face).Scaled(face.eyeRadius).Draped(head, lip);
    return shapes;
}

}  // namespace pelmora
