/*
 * Builds the chef as a tree of named bones that carry painted shapes, and cuts his default cap and
 * apron. Body makes one skull and hands it to the builders of the face and eyes, which ask it for
 * points on its surface, so the features follow when its proportions change. Buttons and clothes
 * get their places from OnTrunk in the same way, directly or through Cloth. What belongs to the
 * torso is drawn in the model's space and moved back by Hips, while arms and legs are drawn about
 * their own pivots.
 */
#include "content/chef/figure.h"

#include "content/kit/kit.h"

namespace pelmora::ChefFigure {
namespace {

using namespace Kit;

// Skins replace the colour of the first two, so their shapes are painted in greys. The assistant's knife
// borrows the other two.
constexpr Surface Uniform{.name = "Chef_Blanc"};
constexpr Surface Scarf{.name = "Chef_Foulard", .color = Color::Hex(0xF0302A)};
constexpr Surface EyeWhite{.name = "Blanc", .emission = Color::Grey(0.3f)};
constexpr Surface Pupil{.name = "Pupille", .color = Color::Hex(0x2A1620)};

constexpr Color SkinTone = Color::Hex(0xFFC49A);
constexpr Color Rosy = Color::Hex(0xFF8672);
constexpr Color Hair = Color::Hex(0x56301C);
constexpr Color Brass = Color::Hex(0xF5B82E);

constexpr float Hem = 0.3f;
constexpr float Collar = 1.02f;
constexpr float TrunkDepth = 0.95f;  ///< As a share of its width.
constexpr Vec3 Neck{0, 1, 0.01f};
constexpr Vec3 Shoulder{0.37f, 0.87f, 0.02f};
constexpr Vec3 HeadMiddle{0, 0.33f, 0.02f};  ///< From the neck.
constexpr Vec2 Eye{0.14f, 0.41f};            ///< Likewise, as seen from the front.

/// The play camera looks steeply down: he lifts his chin to it. Any more, and from behind his hat would
/// hide him.
constexpr float ChinLift = 15;

/// Turns the weapon out from under his head.
constexpr float ArmSplay = 58;

Paint Linen() {
    return Plump(0xFFFFFF, 0.35f);
}

Shape Jacket() {
    // The trunk is a Cloth without lift that wraps the full 180 degrees to each side, so a garment
    // cut with a positive lift lies outside it. The hem ring repeats the first radius in Girth,
    // 0.37, and the same TrunkDepth; change one alone and the ring parts from the cloth.
    const Shape trunk = Cloth{.low = Hem, .high = Collar, .lift = 0, .rows = 7}.Cut().Smooth();
    const Shape hem = Torus(0.37f, 0.04f, 20, 4).Scaled({1, 1, TrunkDepth}).Moved(0, Hem, 0);
    return (trunk + hem).Painted(Linen()).Glossy(0.1f);
}

Shape ButtonsAndSeat() {
    // Rows 0 and 1 sit at heights 0.65 and 0.77, and Paired mirrors them into four buttons. The
    // seat is added afterwards, so it stays single; it fills the open bottom of the jacket.
    const Shape button = Dome({0.036f, 0.018f, 0.036f}, 8).Painted(Brass).Glossy(0.8f);
    const Shape buttons = Several(2, [&](int row) { return button.On(OnTrunk(18, 0.65f + 0.12f * row)); });
    return buttons.Paired() + Ellipsoid({0.35f, 0.13f, 0.32f}, 10).Moved(0, Hem, 0).Painted(0x39456E);
}

Shape Neckerchief() {
    const Shape roll = Torus(0.27f, 0.085f, 16, 6).Turned(10, 0, 0).Moved(0, 0.98f, 0.02f);
    const Vec3 knot{0, 0.9f, 0.37f};
    const Shape end = Tube({{0, 0, 0}, {0.1f, -0.04f, 0.03f}, {0.21f, -0.12f, 0.03f}},
                           {0.03f, 0.065f, 0.015f}, {.steps = 2});
    // The half angle grows from 1 degree at 0.78 to 50 at 0.99, which gives a triangle that points
    // down. Cloth is centred on the front, so the half turn brings it round to his back.
    const Shape point =
        Cloth{.low = 0.78f, .high = 0.99f, .halfAngle = {1, 50}, .lift = 0.06f, .columns = 4}.Cut().Turned(
            0, 180, 0);
    return (roll + point + (Sphere(0.065f, 8) + end.Paired()).Moved(knot))
        .Painted(Upward({0xD8D8D8, 0xFFFFFF}))
        .Glossy(0.3f);
}

Shape Skull() {
    return Ellipsoid({0.42f, 0.38f, 0.38f}, 22).Tapered({1.06f, 1.08f, 0.98f, 0.92f}).Moved(HeadMiddle);
}

Shape Moustache(const Shape& skull) {
    const Polyline curl{{0.03f, 0, 0.03f},
                        {0.14f, -0.045f, 0.02f},
                        {0.27f, -0.035f, -0.02f},
                        {0.37f, 0.04f, -0.05f},
                        {0.345f, 0.115f, -0.05f}};
    return Tube(curl, {0.045f, 0.075f, 0.055f, 0.03f, 0.014f}, {.sides = 8, .steps = 2})
        .Painted(Plump(Hair))
        .Glossy(0.45f)
        .Paired()
        .Moved(skull.Front(0, 0.235f).position);
}

Shape Smile(const Shape& skull) {
    // The tongue lies 0.006 in front of the mouth, and both stand 0.014 off the skull once draped,
    // which keeps the layers from flickering through one another.
    const Shape mouth =
        Polygon(SmoothLoop({{-0.11f, 0.04f}, {0.11f, 0.04f}, {0.07f, -0.05f}, {-0.07f, -0.05f}}, 3));
    const Shape tongue = Polygon(Ellipse({0.05f, 0.024f}, 8)).Moved(0, -0.032f, 0.006f);
    return (mouth.Painted(0x6A1622) + tongue.Painted(0xFF7088))
        .Moved(0, 0, 0.014f)
        .Draped(skull, skull.Front(0, 0.135f));
}

Shape Brows(const Shape& skull) {
    const Shape brow = Tube({skull.Front(0.07f, 0.545f).position, skull.Front(0.15f, 0.558f).position,
                             skull.Front(0.235f, 0.52f).position},
                            {0.028f, 0.036f, 0.02f}, {.sides = 5, .steps = 2});
    return brow.Paired().Painted(Plump(Hair)).Glossy(0.4f);
}

/// The lines of his closed eyes, which the open ones cover.
Shape Lashes(const Shape& skull) {
    const Shape lash =
        Tube(Arc(0.075f, 205, 335, 4), 0.013f, {.sides = 4, .steps = 1, .ends = TubeEnds::Open});
    return lash.Moved(0, 0.045f, 0).Draped(skull, skull.Front(Eye.x, Eye.y)).Paired().Painted(Hair);
}

Shape Head(const Shape& skull) {
    // Paint goes on in layers: skin, then cheeks, then hair over whatever lies beyond a plane that
    // leans up and back. The hair is a colour on the skull, with no shape of its own.
    Shape face = skull.Painted(Plump(SkinTone, 0.4f));
    for (const float side : {-1.0f, 1.0f})
        face = face.Painted(Blush(skull.Front(0.29f * side, 0.3f).position, 0.17f, Rosy));
    face =
        face.PaintedIn(Beyond(HeadMiddle + Vec3(0, 0, -0.09f), Normalized(Vec3(0, 0.55f, -1))), Sunlit(Hair));
    face += Ellipsoid({0.1f, 0.085f, 0.09f}, 12)
                .Painted(Upward({Rosy, Lerp(SkinTone, Rosy, 0.45f)}))
                .Glossy(0.55f)
                .Moved(skull.Front(0, 0.305f).Lifted(0.045f).position);
    face += Ellipsoid({0.08f, 0.095f, 0.055f}, 8)
                .Moved(0.46f, 0.33f, 0.03f)
                .Paired()
                .Painted(Lerp(SkinTone, Rosy, 0.3f));
    // Mouth and lashes join after the occlusion, so they neither shade the face nor are shaded by
    // it.
    return (face + Moustache(skull) + Brows(skull))
               .Occluded({.strength = 0.35f, .reach = 0.1f, .ground = false}) +
           Smile(skull) + Lashes(skull);
}

/// The eyes have a bone of their own within the head: scaled down, it draws them in and they close.
void AddEyes(Model& model, const Shape& skull) {
    // Takes width, height and depth. A dome bulges along y, so the depth goes in second, and the
    // quarter turn about x then points the bulge forwards.
    const auto lens = [](Vec3 radii, Vec3 at, int sides) {
        return Dome({radii.x, radii.z, radii.y}, sides).Turned(90, 0, 0).Moved(at);
    };
    // The eyes scale towards this point, at eye height but near the middle of the head. A small
    // scale in y flattens them, and one below 1 in z pulls them back into the skull.
    const Vec3 pivot = WithY(HeadMiddle, Eye.y);
    Shape whites, pupils;
    for (const float side : {-1.0f, 1.0f}) {
        const SurfacePoint socket = skull.Front(Eye.x * side, Eye.y).Lifted(-0.008f);
        // The sign turns both pupils 0.014 towards the nose. The small highlight below adds the
        // same x offset for either eye, so both glints fall on the same side, as from a single
        // light.
        const Vec3 gaze{-0.014f * side, 0, 0.03f};
        whites += (lens({0.092f, 0.108f, 0.045f}, {}, 14) +
                   lens({0.02f, 0.022f, 0.01f}, gaze + Vec3(0.018f, 0.028f, 0.019f), 6))
                      .Against(socket);
        pupils += lens({0.064f, 0.078f, 0.025f}, gaze, 12).Against(socket);
    }
    model.Add({.name = "eyes", .parent = "head", .pivot = pivot, .castsShadow = false}, whites.Moved(-pivot),
              EyeWhite);
    model.AddSurface("eyes", pupils.Moved(-pivot).Glossy(0.5f), Pupil);
}

void AddArms(Model& model) {
    const Vec3 elbow{0.11f, -0.15f, 0.07f};
    // With the elbow at z 0.07 and Fist at 0.27, the sleeve ends at z 0.18. Wrist, cuff and hand
    // all follow Fist if it moves.
    const Vec3 wrist = Lerp(elbow, Fist, 0.55f);
    const Shape sleeve =
        Tube({{-0.03f, 0, -0.03f}, elbow, wrist}, {0.12f, 0.115f, 0.095f}, {.sides = 8, .steps = 2}) +
        Torus(0.09f, 0.035f, 10, 4).On({wrist, Normalized(Fist - elbow)});
    const Shape hand = Sphere(0.112f, 10) + Sphere(0.05f, 6).Moved(-0.06f, 0.07f, 0.03f);
    const Vec3 pivot = Shoulder - Hips;
    model.Add({.name = "arm-right", .parent = "torso", .pivot = pivot, .rotation = Yaw(ArmSplay)},
              sleeve.Painted(Linen()).Glossy(0.1f), Uniform);
    model.AddSurface("arm-right", hand.Moved(Fist).Painted(Plump(SkinTone, 0.5f)), Surfaces::Standard);
    constexpr Vec3 Mirror{-1, 1, 1};
    // A scale of -1 in x mirrors the arm, thumb included, and the pivot is mirrored to match. The
    // copy refers to arm-right by name, after both of its surfaces have been added.
    model.AddCopy({.name = "arm-left",
                   .parent = "torso",
                   .pivot = pivot * Mirror,
                   .rotation = Euler(20, -40, 0),
                   .scale = Mirror},
                  "arm-right");
}

void AddLegs(Model& model) {
    constexpr Vec3 Hip{0.2f, 0.4f, 0.02f};
    const Shape leg =
        Tube({{0, 0, 0}, {0, -0.28f, 0}}, {0.135f, 0.105f}, {.sides = 8, .steps = 1, .ends = TubeEnds::Open})
            .Painted(0x39456E);
    // The clog's middle goes to 0.1 - 0.4 = -0.3 below the hip and its half height is 0.1, so the
    // sole is at -0.4, level with the ground.
    const Shape clog = Superellipsoid({0.145f, 0.1f, 0.26f}, 0.15f, 12)
                           .Painted(Plump(0x8E4A24))
                           .Glossy(0.7f)
                           .Moved(0, 0.1f - Hip.y, 0.17f);
    model.Add({.name = "leg-right", .parent = "root", .pivot = Hip, .rotation = Yaw(20)}, leg + clog);
    model.AddCopy(
        {.name = "leg-left", .parent = "root", .pivot = {-Hip.x, Hip.y, Hip.z}, .rotation = Yaw(-20)},
        "leg-right");
}

}  // namespace

SurfacePoint OnTrunk(float yaw, float height, float lift) {
    static const Varying Girth{0.37f, 0.455f, 0.47f, 0.435f, 0.36f, 0.2f};
    constexpr float Step = 0.02f;
    const auto radius = [](float y) { return Girth.At(InverseLerp(Hem, Collar, y)); };
    // The change of radius over 0.04 of height, centred on the point. Where the trunk narrows
    // upwards the slope is negative, and the normal tips up.
    const float slope = (radius(height + Step) - radius(height - Step)) / (2 * Step);
    const Vec3 normal = Normalized(Around(yaw, 1, -slope));
    // Flattening comes before the lift, so `lift` remains a true distance along the normal.
    return {Around(yaw, radius(height), height) * Vec3(1, 1, TrunkDepth) + normal * lift, normal};
}

Vec3 Cloth::At(Vec2 uv) const {
    // A `uv.x` of 0, 0.5 and 1 gives minus the half angle, the front, and plus the half angle. At
    // the default of 180 the two edges meet behind him.
    return OnTrunk((2 * uv.x - 1) * halfAngle.At(uv.y), Lerp(low, high, uv.y), lift.At(uv.y)).position;
}

Shape Cloth::Cut() const {
    return Sheet(columns, rows, [this](Vec2 uv) { return At(uv); });
}

Shape Sash(float height, float lift) {
    const Shape belt =
        Cloth{.low = height - 0.035f, .high = height + 0.035f, .lift = lift, .rows = 1}.Cut().TwoSided();
    const Shape loop = Ellipsoid({0.14f, 0.075f, 0.06f}, 6).Moved(0.14f, 0, 0);
    const Shape bow =
        (loop.Turned(0, 0, 15) + loop.Scaled({1, 0.6f, 1}).Turned(0, 0, -55)).Paired() + Sphere(0.045f, 6);
    return belt + bow.Against(OnTrunk(180, height, lift + 0.02f));
}

Model Body() {
    const Shape skull = Skull();
    const Shape scarf = Neckerchief();
    const Occlusion soft{.strength = 0.4f, .reach = 0.15f, .ground = false};
    Model model;
    model.Add({.name = "root"});
    // The scarf shades the jacket while both are in the model's space; moving one of them back
    // first would misplace the shadow.
    model.Add({.name = "torso", .parent = "root", .pivot = Hips},
              Jacket().OccludedBy(scarf, soft).Moved(-Hips), Uniform);
    model.AddSurface("torso", scarf.Occluded(soft).Moved(-Hips), Scarf);
    model.AddSurface("torso", ButtonsAndSeat().Moved(-Hips), Surfaces::Standard);
    // Pivots are measured from the parent bone: the neck at height 1 becomes 0.64 above the hips.
    model.Add({.name = "head", .parent = "torso", .pivot = Neck - Hips, .rotation = Euler(-ChinLift, 0, 0)},
              Head(skull));
    // A bone without a shape. Its tilt and its scale of 0.92 apply to whatever hat is hung on it.
    model.Add({.name = "hat",
               .parent = "head",
               .pivot = {0, 0.62f, -0.01f},
               .rotation = Euler(1, 0, -5),
               .scale = Vec3(0.92f)});
    AddEyes(model, skull);
    AddArms(model);
    AddLegs(model);
    return model;
}

Model Cap() {
    // The crown starts at radius 0.31, inside the band of 0.34, which hides its lower edge.
    const Shape crown =
        Lathe({{HatSize - 0.02f, 0.12f}, {0.39f, 0.2f}, {0.34f, 0.3f}, {0, 0.34f}}, {.sides = 24})
            .Ribbed(6, 0.14f)
            .Painted(Plump(Stripes(0xFFFFFF, 0xD9DCEE, 6), 0.3f));
    Model cap((crown + Sphere(0.05f, 6).Moved(0, 0.34f, 0)).Glossy(0.1f), Uniform);
    return cap.AddSurface("", Cylinder(HatSize + 0.01f, 0.16f, 0.025f, 18).Moved(0, -0.02f, 0), Scarf);
}

Model Apron() {
    // The skirt flares from a lift of 0.02 at the waist to 0.09 below. The sash, at 0.03 and
    // centred on the skirt's top, covers that edge from outside.
    const Cloth skirt{.low = 0.27f,
                      .high = 0.57f,
                      .halfAngle = {50, 62, 62},
                      .lift = {0.09f, 0.025f, 0.02f},
                      .columns = 10,
                      .rows = 3};
    return (skirt.Cut().Painted(Plump(0x8CC8F5, 0.6f)) + Sash(0.57f, 0.03f).Painted(0x5EA6E8)).Glossy(0.1f);
}

}  // namespace pelmora::ChefFigure
